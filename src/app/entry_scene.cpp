/*
 * Builds the one object that carries the component registry, the framework and the game's own
 * components, added in that order. Before the last group, PlugGameIntoFramework hands the
 * framework what it cannot know itself: the names of helpers, the procedures, a sound lookup and a
 * way to open forms. ServiceSettings must have its origin by then, because whether there is a
 * server is read once, here.
 */
#include "app/entry_scene.h"

#include "data/modules/data_modules.h"
#include "data/modules/data_sound.h"
#include "data/player/user_game_data_component.h"
#include "engine/scene/scene_object.h"
#include "framework/animation/animation_component.h"
#include "framework/base/framework.h"
#include "framework/base/framework_error.h"
#include "framework/base/framework_scene.h"
#include "framework/data/data_component.h"
#include "framework/data_table/data_table_component.h"
#include "framework/guide/guide_component.h"
#include "framework/procedure/procedure_component.h"
#include "framework/ui/ui_component.h"
#include "framework/web/network_component.h"
#include "game/boosters/ad_booster_component.h"
#include "game/game_component_center.h"
#include "game/startup/build_info_data_component.h"
#include "game/startup/procedures.h"
#include "game/startup/update_procedures.h"
#include "game/tasks/reward_task_component.h"
#include "game/user_log_data_component.h"
#include "services/ads/ads_show_component.h"
#include "services/offers/iap_component.h"
#include "services/sdk/game_sdk_init_component.h"
#include "services/service_settings.h"
#include "ui/ui_extension.h"
#include "util/loading/awaitable_extension.h"
#include "util/sound/sound_extension.h"

namespace kelvario {
namespace {

// Turns a row of the sound table into the entry that the sound code asks for. An empty table gives
// no entry, while an id that is missing from a filled table throws, so a wrong id does not pass
// for silence.
std::optional<SoundEntry> FindSound(int soundId) {
    const DataSound& table = DataOf<DataSound>();
    if (table.GetAllSoundData().empty()) {
        return std::nullopt;
    }
    const auto sound = table.GetSoundDataBySoundId(soundId);
    if (!sound) {
        throw FrameworkError("The sound table has no sound {}.", soundId);
    }
    const SoundPlayParamData& row = *sound->SoundPlayParam;
    // The play parameters are filled in by position, so their order here must match the order of
    // the fields in SoundEntry.
    return SoundEntry{sound->AssetPath,
                      sound->Group->Name,
                      {row.Time, row.Mute, row.Loop, row.Priority, row.Volume, row.FadeInSeconds, row.Pitch,
                       row.PanStereo, row.SpatialBlend, row.MaxDistance, row.DopplerLevel}};
}

// What the framework and the utilities need from the game above them.
void PlugGameIntoFramework() {
    // Both helpers are chosen by the name of their type, given as text, so the compiler does not
    // notice when a type is renamed.
    Framework::Require<DataTableComponent>().m_DataTableUpdateHelperTypeName = "DefaultDataTableUpdateHelper";
    Framework::Require<UIComponent>().m_UIGroupHelperTypeName = "FormGroupHelper";
    // Without a service there is nothing to reach, even before a request has found that out.
    Framework::Require<NetworkComponent>().SetHasServer(ServiceSettings::IsConfigured());

    ProcedureComponent& procedures = Framework::Require<ProcedureComponent>();
    procedures.AddProcedures<ProcedureSplash, ProcedureInitResources, ProcedurePreload, ProcedureMain>();
    procedures.AddProcedures<ProcedureCheckVersion, ProcedureUpdateVersion, ProcedureVerifyResources,
                             ProcedureCheckResources, ProcedureUpdateResources>();
    // The entrance must be one of the procedures added above.
    procedures.SetEntranceProcedure<ProcedureSplash>();

    // The sound and loading utilities lie below the game and cannot name its tables or forms, so
    // they are given functions to call.
    SoundExtension::SetSoundTable(FindSound);
    // The form arrives as a plain number, so callers have to pass a value of EnumUIForm.
    AwaitableExtension::SetFormOpener([](int uiFormId, const std::any& userData) {
        return UIExtension::OpenUIForm(static_cast<EnumUIForm>(uiFormId), userData);
    });
}

void AddGameComponents(SceneObject& entry) {
    AddGameDataModules(entry.AddComponent<DataComponent>());
    entry.AddComponent<UserGameDataComponent>();
    entry.AddComponent<RewardTaskComponent>();
    entry.AddComponent<AdBoosterComponent>();
    entry.AddComponent<IAPComponent>();
    entry.AddComponent<AnimationComponent>();
    entry.AddComponent<GuideComponent>();
    entry.AddComponent<UserLogDataComponent>();
    entry.AddComponent<AdsShowComponent>();
    // The loading view is built at once, while the scene is being put together, and does not wait
    // for a frame.
    entry.AddComponent<GameSdkInitComponent>().BuildLoadingView();
    entry.AddComponent<BuildInfoDataComponent>();
}

}  // namespace

void BuildEntryScene() {
    SceneObject& entry = SceneObject::Create("Game");
    entry.Stretch();
    // First, because the settings store logs from its creation and every other start hook reads the registry.
    entry.AddComponent<GameComponentCenter>();
    // These components must be there before PlugGameIntoFramework asks for them by type.
    AddFrameworkComponents(entry);
    PlugGameIntoFramework();
    AddGameComponents(entry);
}

}  // namespace kelvario
