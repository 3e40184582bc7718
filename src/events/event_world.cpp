#include "events/event_world.h"

#include "data/constant.h"
#include "data/modules/data_tools.h"
#include "data/player/user_game_data_component.h"
#include "engine/platform/json.h"
#include "events/event_activity.h"
#include "framework/setting/list_model.h"
#include "framework/setting/setting_component.h"
#include "game/tasks/reward_task_component.h"

#include <set>

namespace kelvario {
namespace {

using namespace Constant::UserGameData;

constexpr int kFirstStage = 1;
constexpr int kDailyChests = 3;

void WipeProgress(SettingComponent& settings) {
    for (const WorldKey& key : {UserCurrentMoney, UserCurrentFansCount}) {
        settings.SetDouble(key.InEvent(), 0);
    }
    for (const WorldKey& key :
         {UserFansRewardStage, UserTaskTutorialId, UserTaskCompleteNumInMap, UserTaskHasStore, UserBoxMinimum}) {
        settings.SetInt(key.InEvent(), 0);
    }
    // A season's tasks go with it, and so does all that each of them saved.
    RewardTaskComponent::ForgetSavedTasks(UserCurrentTaskUniqueIds.InEvent());
    settings.SetString(UserTaskExcludeInfo.InEvent(), "");
    for (const WorldKey& key : {UserAlpaca, UserGoldenGun, UserGoldenGunPopup, UserAlpacaPopup, UserAdEnergy}) {
        settings.SetBool(key.InEvent(), false);
    }
    settings.SetInt(UserCurrentStage.InEvent(), kFirstStage);
    settings.SetObject(UserBox.InEvent(), ListModel<int>());
    settings.SetInt(UserDailyChest.InEvent(), kDailyChests);
    settings.SetLong(UserDailyChestRefreshTimestamp.InEvent(), 0);
    settings.SetBool(UserEventFirstGuide, false);
}

void WipeBoosters(SettingComponent& settings) {
    for (const EnumAdBooster booster : kAdBoosters) {
        const std::string key = UserAdBooster.InEvent().append(ToString(booster));
        settings.SetDouble(key + "_time", 0);
        settings.SetInt(key, 0);
        settings.SetInt(key + "BullionTimes", 0);
    }
}

void WipeTools(SettingComponent& settings) {
    // The table alone would not do: it is unloaded while the player is on the way back from the event world.
    std::set<int> toolIds;
    for (int id = static_cast<int>(EnumTools::EnergyDrink); id <= static_cast<int>(EnumTools::CashHours5); ++id) {
        toolIds.insert(id);
    }
    for (const RowPtr<DRTools>& tool : DataOf<DataTools>().GetAllToolData()) {
        toolIds.insert(tool->Id);
    }
    for (const int id : toolIds) {
        settings.SetDouble(Constant::KeyWithId(UserInUseTool.InEvent(), id), 0);
    }
}

}  // namespace

void WipeEventWorld(int eventId) {
    SettingComponent& settings = *GameComponentCenter::Setting;
    Player().ClearEventOfflineData();
    WipeProgress(settings);
    WipeBoosters(settings);
    WipeTools(settings);
    // These two keys are shared with the career's maps, and the id may come from a damaged save.
    if (eventId >= EventActivity::kFirstEventId) {
        settings.SetString(Constant::KeyWithId(UserUpgradeInfoId, eventId), "");
        settings.SetString(Constant::KeyWithId(UserUpgradeInfo, eventId), "");
    }
}

}  // namespace kelvario
