#pragma once

#include "data/player/player_cards.h"
#include "data/player/player_chests.h"
#include "data/player/player_counters.h"
#include "data/player/player_fans.h"
#include "data/player/player_income.h"
#include "data/player/player_offline.h"
#include "data/player/player_pig_bank.h"
#include "data/player/player_profile.h"
#include "data/player/player_room.h"
#include "data/player/player_tools.h"
#include "data/player/player_upgrades.h"
#include "data/player/player_wallet.h"
#include "data/update/data_table_versions.h"
#include "engine/core/routine.h"
#include "framework/base/framework_component.h"
#include "game/game_component_center.h"

namespace kelvario {

// The player's whole state and the economy; the rest of the game reads and changes them only through here. Each
// concern is a class of its own, with its own private state, that this one is put together from. What is declared
// here ties them together: the start, leaving and coming back, and the change of map and world.
//
// There are two worlds. The normal one walks through the career's maps; a live event has a world of its own, with its
// own map, money, fans, chests, cards and tools. Every run begins in the normal world.
class UserGameDataComponent final : public FrameworkComponent,
                                    public PlayerWallet,
                                    public PlayerIncome,
                                    public PlayerUpgrades,
                                    public PlayerFans,
                                    public PlayerOffline,
                                    public PlayerCounters,
                                    public PlayerPigBank,
                                    public PlayerTools,
                                    public PlayerChests,
                                    public PlayerCards,
                                    public PlayerRoom,
                                    public PlayerProfile {
public:
    static constexpr char GROUP_DATA_PATH[] = "GROUP_DATA_PATH";
    static constexpr int kNextMap = -1;

    // Once, after the data modules have loaded.
    void InitUserGameData();
    bool IsLoadAllData() const { return m_IsLoadAllData; }
    void BackToGameAndSyncTime();

    // The A/B group, which picks the set of tables. It is fixed at the first start.
    int UserGroup() const { return m_UserGroup; }
    void InitUserGroup();
    static int ConvertIdToGroup(std::string_view id);
    // Stores another group and quits, so that the next start loads its tables.
    void ChangeUserGroup(int typeIndex);

    // The application version whose packaged tables were last copied, and the record of the table files.
    std::string Version() const;
    void SetVersion(const std::string& version);
    bool IsDifferentVersion() const;
    const std::optional<DataTableUpdateClientModel>& DataTableVersionInfo() const;
    void SetDataTableVersionInfo(const DataTableUpdateClientModel& info);

    // The loaded map: in the event world, the event's.
    int CurrentMapId() const;
    void SetCurrentMapId(int mapId);
    int CurrentNormalMapId() const;
    bool IsInEvent() const { return m_IsInEvent; }
    bool IsEventSwitch() const { return m_HasChangedWorld; }

    // Each of these reloads the tables over the next frames. It does nothing while another change is running, or if
    // the map has no tables.
    void InitNextMapUpgradeInfo(int mapId, TypeOfMapUpgradeInfo type);
    void ChangeToEvent(int eventId);
    void ChangeToNormal();
    // For the screen that covers the change: it is ready for MapChangedEventArgs, and it has finished.
    void CheckToFireMapChangedEvent();
    void AfterEnterNewWorld();

    void OnApplicationPause(bool pauseStatus) override;
    void OnApplicationFocus(bool hasFocus) override;

protected:
    void Update() override;
    void FixedUpdate() override;

private:
    bool HasTablesForMap(int mapId, bool inEvent) const;
    bool CanChangeMap(int mapId, bool inEvent) const;
    void ChangeWorld(int mapId, TypeOfMapUpgradeInfo type);
    void StartLeaveCurrentWorld();
    void RefreshInitValue();
    void StartMapChange(int mapId, TypeOfMapUpgradeInfo type);
    Routine RunMapChange(TypeOfMapUpgradeInfo type);
    Routine ReloadTables();
    void EnterLoadedMap();

    int m_UserGroup = 0;
    mutable int m_CurrentMapId = 0;  // 0 until first read
    mutable std::optional<std::pair<int, int>> m_SavedAndPlayableMapId;
    mutable std::optional<DataTableUpdateClientModel> m_ClientModel;
    bool m_IsLoadAllData = false;
    bool m_IsInEvent = false;
    bool m_HasChangedWorld = false;
    bool m_FireEventAfterLoad = false;
};

// Short for *GameComponentCenter::UserGameData.
inline UserGameDataComponent& Player() {
    return *GameComponentCenter::UserGameData;
}

}  // namespace kelvario
