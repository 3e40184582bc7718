/*
 * Moves the player to another map, either within a world or between the normal and the event
 * world. A request is checked, the map number is set, and RunMapChange reloads the tables over
 * several frames before EnterLoadedMap rebuilds what depends on them. Two flags guard this:
 * m_IsLoadAllData is false while tables are being reloaded, and m_HasChangedWorld is true from a
 * switch of worlds until AfterEnterNewWorld. Either state makes CanChangeMap refuse another
 * change.
 */
#include "data/player/user_game_data_component.h"

#include <algorithm>
#include <functional>

#include "data/modules/data_base.h"
#include "data/player/player_support.h"
#include "data/rows/data_table_extension.h"
#include "engine/engine.h"
#include "events/activity_controller.h"
#include "game/boosters/ad_booster_component.h"
#include "game/tasks/reward_task_component.h"
#include "game/user_log_data_component.h"
#include "ui/ui_extension.h"
#include "util/time/time_utils.h"

namespace kelvario {

namespace {

// Modules that do not derive from DataBase cannot report a failure and are passed over.
bool HasAnyPreloadFailed() {
    return std::ranges::any_of(GameComponentCenter::Data->GetAllData(), [](const Data* data) {
        const auto* module = dynamic_cast<const DataBase*>(data);
        return module != nullptr && module->HasPreloadFailed();
    });
}

// Runs one pass over the data component and turns an exception into a logged false. A broken table
// then leads to the second attempt in RunMapChange instead of ending the routine.
template <class Pass>
bool Succeeds(Pass pass) {
    try {
        pass(*GameComponentCenter::Data);
        return true;
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return false;
    }
}

// Only a step to a new map clears the two map counters. Going to an event and back leaves them
// running.
void TrackArrival(TypeOfMapUpgradeInfo type) {
    switch (type) {
        case TypeOfMapUpgradeInfo::EnterNormal:
            BehaviorTrackerUtil::TrackBackNormalStory();
            break;
        case TypeOfMapUpgradeInfo::EnterEvent:
            BehaviorTrackerUtil::TrackEnterEventStory();
            break;
        case TypeOfMapUpgradeInfo::UpgradeMap:
            BehaviorTrackerUtil::TrackEnterNewMapEvent();
            GameComponentCenter::Log->MapUseTime.Set(0);
            GameComponentCenter::Log->VideoTimesMap.Set(0);
            break;
    }
}

}  // namespace

int UserGameDataComponent::CurrentMapId() const {
    if (m_CurrentMapId == 0) {
        m_CurrentMapId = CurrentNormalMapId();
    }
    return m_CurrentMapId;
}

void UserGameDataComponent::SetCurrentMapId(int mapId) {
    m_CurrentMapId = mapId;
    // An event's map is kept in memory only, so the settings still hold the normal map to return
    // to.
    if (!m_IsInEvent) {
        Settings().SetInt(Keys::CurrentMapId, mapId);
        Settings().Save();
    }
}

// A saved map that this version of the game lacks must not stop the start: the last map before it stands in.
int UserGameDataComponent::CurrentNormalMapId() const {
    const int saved = Settings().GetInt(Keys::CurrentMapId, 1);
    // The search runs again only when the saved number differs from the one last looked up. With 7
    // saved and tables for maps 1 to 5, it stops at 5, and with map 4 missing it would stop at 3.
    // Map 1 is taken without a check. The settings keep the 7.
    if (!m_SavedAndPlayableMapId || m_SavedAndPlayableMapId->first != saved) {
        int playable = 1;
        while (playable < saved && HasTablesForMap(playable + 1, false)) {
            ++playable;
        }
        if (playable != saved) {
            Log::Error("The saved map {} has no tables, so map {} is played.", saved, playable);
        }
        m_SavedAndPlayableMapId = {saved, playable};
    }
    return m_SavedAndPlayableMapId->second;
}

bool UserGameDataComponent::HasTablesForMap(int mapId, bool inEvent) const {
    const auto has = [mapId](std::string_view table) {
        return DataTableExtension::HasTableFile(fmt::format("{}_{}", table, mapId));
    };
    // Three extra tables together mark an event map. A map that has them is refused in the normal
    // world, and one that lacks any of them is refused in the event world.
    const bool isEventMap = has("TaskBox") && has("Box") && has("Collection");
    return has("UpgradeInfoMap") && has("MapTask") && isEventMap == inEvent;
}

bool UserGameDataComponent::CanChangeMap(int mapId, bool inEvent) const {
    if (!m_IsLoadAllData || m_HasChangedWorld) {
        Log::Warning("The change to map {} is ignored, because another change is running.", mapId);
        return false;
    }
    if (!HasTablesForMap(mapId, inEvent)) {
        Log::Error("Map {} has no tables, so the player stays on map {}.", mapId, CurrentMapId());
        return false;
    }
    return true;
}

void UserGameDataComponent::InitNextMapUpgradeInfo(int mapId, TypeOfMapUpgradeInfo type) {
    // kNextMap stands for the map after the current one: on map 4 the target is 5.
    const int target = mapId == kNextMap ? CurrentMapId() + 1 : mapId;
    if (CanChangeMap(target, m_IsInEvent)) {
        StartMapChange(target, type);
    }
}

void UserGameDataComponent::ChangeToEvent(int eventId) {
    ChangeWorld(eventId, TypeOfMapUpgradeInfo::EnterEvent);
}

void UserGameDataComponent::ChangeToNormal() {
    ChangeWorld(CurrentNormalMapId(), TypeOfMapUpgradeInfo::EnterNormal);
}

void UserGameDataComponent::ChangeWorld(int mapId, TypeOfMapUpgradeInfo type) {
    const bool toEvent = type == TypeOfMapUpgradeInfo::EnterEvent;
    // The income stands still for as long as the screen of a map change is up.
    const bool isCovered = HasInit() && !IsCalculatingIncome();
    // CanChangeMap comes last, so a request for the world the player is already in, or one made
    // under the covering screen, is dropped without a log entry.
    if (toEvent == m_IsInEvent || isCovered || !CanChangeMap(mapId, toEvent)) {
        return;
    }
    // This closes the open forms. Some pay out as they close, and that belongs to the world that is being left.
    UIExtension::OpenUIForm(EnumUIForm::MapChangedView);
    StartLeaveCurrentWorld();
    // The order matters here. The old world has to be saved before the flag flips, and the flag
    // has to flip before StartMapChange, or SetCurrentMapId would store the event's map as the
    // normal one.
    m_IsInEvent = toEvent;
    RefreshInitValue();
    m_HasChangedWorld = true;
    // This has to come after StartLeaveCurrentWorld, because OnApplicationPause stamps and saves
    // only while income is being calculated.
    StopCalculatingIncome();
    StartMapChange(mapId, type);
}

void UserGameDataComponent::StartLeaveCurrentWorld() {
    GameComponentCenter::Task->CloseTask();
    OnApplicationPause(true);
    // They are saved now. Should one end later, it would remove the other world's key.
    CancelToolTimers();
}

void UserGameDataComponent::RefreshInitValue() {
    ForgetMoney();
    ForgetFans();
}

void UserGameDataComponent::StartMapChange(int mapId, TypeOfMapUpgradeInfo type) {
    if (type == TypeOfMapUpgradeInfo::EnterNormal) {
        m_CurrentMapId = mapId;
    } else {
        SetCurrentMapId(mapId);
    }
    StartRoutine(RunMapChange(type));
}

// Makes up to two attempts. If the tables do not load, the local ones are copied again and the
// reload is repeated, and if that fails too, the game quits with a message. ReloadTables reports
// its result through m_IsLoadAllData, which therefore has to be false before the first attempt.
Routine UserGameDataComponent::RunMapChange(TypeOfMapUpgradeInfo type) {
    m_FireEventAfterLoad = false;
    m_IsLoadAllData = false;
    co_await ReloadTables();
    if (!m_IsLoadAllData) {
        bool isCopied = false;
        GameComponentCenter::DataTable->CopyAllLocalDataTable([&isCopied] { isCopied = true; });
        // The callback writes to a local variable of this routine, so the routine must not go on
        // or end before the copy has reported back.
        co_await WaitUntil([&isCopied] { return isCopied; });
        co_await ReloadTables();
    }
    if (!m_IsLoadAllData) {
        Engine::RequestQuit(
            1, fmt::format("The tables of map {} cannot be read. Please install the game again.", CurrentMapId()));
        co_return;
    }

    EnterLoadedMap();
    // The covering screen may be ready before or after the tables. If it was early,
    // CheckToFireMapChangedEvent left a request that is met here. If it is late, that method fires
    // the event itself.
    if (std::exchange(m_FireEventAfterLoad, false)) {
        Events().FireNow(this, MapChangedEventArgs::Create());
    }
    ActivityController::Instance().CheckActivity();
    TrackArrival(type);
}

// Sets m_IsLoadAllData if every table has arrived and loaded.
Routine UserGameDataComponent::ReloadTables() {
    GameComponentCenter::Data->UnLoadAllData();
    if (Succeeds(std::mem_fn(&DataComponent::PreLoadAllData))) {
        // Waiting for readiness alone could go on forever after a failed preload, so a failure
        // ends the wait as well.
        co_await WaitUntil([] { return GameComponentCenter::Data->IsAllPreloadReady() || HasAnyPreloadFailed(); });
        m_IsLoadAllData = !HasAnyPreloadFailed() && Succeeds(std::mem_fn(&DataComponent::LoadAllData));
    }
}

void UserGameDataComponent::EnterLoadedMap() {
    // The argument is true only for a new map within the same world. A switch of worlds passes
    // false, as the first setup does.
    InitUpgradeInfo(!m_HasChangedWorld);
    RestartIncomeOnNewMap();
    // A switch of worlds takes up the other world's collection, boxes, tools and tasks and leaves
    // its money alone. A new map in the same world starts with no money and only refreshes the
    // task.
    if (m_HasChangedWorld) {
        InitCollection();
        InitBox();
        InitToolsRemainTime();
        RefreshCacheValue();
        SetFansAdditionCache();
        SetCurrentFansCount(CurrentFansCount());
        GameComponentCenter::Task->InitTasks();
    } else {
        SetFansAdditionCache();
        SetCurrentMoney(0);
        GameComponentCenter::Task->RefreshTask();
    }
    GameComponentCenter::AdBooster->InitDoubleIncome(TimeUtils::GetCurrentUTSeconds());
}

void UserGameDataComponent::CheckToFireMapChangedEvent() {
    if (m_IsLoadAllData) {
        Events().FireNow(this, MapChangedEventArgs::Create());
    } else {
        m_FireEventAfterLoad = true;
    }
}

void UserGameDataComponent::AfterEnterNewWorld() {
    // This completes the pause begun in StartLeaveCurrentWorld. After a change within one world
    // there is nothing to complete.
    if (m_HasChangedWorld) {
        OnApplicationPause(false);
        m_HasChangedWorld = false;
    }
}

}  // namespace kelvario
