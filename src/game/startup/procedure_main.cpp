#include <utility>

#include "data/player/user_game_data_component.h"
#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/scene/object_template.h"
#include "events/activity_controller.h"
#include "events/service_time_controller.h"
#include "framework/event/event_component.h"
#include "framework/guide/guide_component.h"
#include "framework/setting/setting_component.h"
#include "framework/ui/ui_events.h"
#include "game/boosters/ad_booster_component.h"
#include "game/game_component_center.h"
#include "game/startup/procedures.h"
#include "game/tasks/reward_task_component.h"
#include "game/user_log_data_component.h"
#include "services/offers/iap_component.h"
#include "ui/ui_extension.h"
#include "util/sound/enum_sound.h"
#include "util/sound/sound_extension.h"
#include "util/time/timer.h"

namespace kelvario {
namespace {

constexpr float kHousekeepingSeconds = 60;

void KeepHouse() {
    ServiceTimeController::Instance().SyncTime();
    ActivityController::Instance().CheckActivity();
    ActivityController::Instance().SaveData();
    GameComponentCenter::Setting->Save();
}

// An intro that cannot be shown is left out.
bool TryStartIntro() {
    try {
        Instantiate(*Assets::LoadNamed<ObjectTemplate>(ProcedureMain::kIntroTemplate));
        return true;
    } catch (const ContentError& error) {
        Log::Error("{}", error.what());
        return false;
    }
}

}  // namespace

void ProcedureMain::OnEnter() {
    GameComponentCenter::Log->Init();
    GameComponentCenter::IAP->InitConfig();
    GameComponentCenter::Task->InitTasks();
    GameComponentCenter::Guide->InitGuide();
    Timer::LoopAction(kHousekeepingSeconds, KeepHouse, {}, false, true, this);

    if (!Player().IsWatchedFirstVideo() && TryStartIntro()) {
        OpenMainView({});
        return;
    }
    // The view opens in a later frame, so the income runs by the time it looks for offline earnings.
    constexpr bool kHideLoadingView = true;
    OpenMainView(kHideLoadingView);
    OnShowMainView();
}

void ProcedureMain::OpenMainView(std::any userData) {
    const auto serialId = UIExtension::OpenUIForm(EnumUIForm::MainView, std::move(userData), true, true);
    const auto onFailure = [serialId](const OpenUIFormFailureEventArgs& event) {
        if (event.SerialId == serialId) {
            AbortStart("its main screen is missing or damaged.");
        }
    };
    GameComponentCenter::Event->Subscribe<OpenUIFormFailureEventArgs>(this, onFailure);
}

void ProcedureMain::OnShowMainView() {
    GameComponentCenter::AdBooster->Init();
    if (Player().IsMusicOn()) {
        SoundExtension::PlayMusic(EnumSound::GameBGM1);
    }
    Player().StartCalculatingIncome();
}

}  // namespace kelvario
