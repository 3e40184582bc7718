/*
 * Ties the player's concerns together over the life of the application: the first setup, the
 * ticks, leaving and coming back, the user group and the stored versions. InitUserGameData fills
 * the parts and then raises m_IsLoadAllData, which lets Update tick the idle time and lets a map
 * change begin. Pause and focus callbacks stamp the moment of leaving and save the tool times only
 * while income is being calculated, so a map change that has stopped the income leaves no stamp.
 */
#include "data/player/user_game_data_component.h"

#include "data/parse_document.h"
#include "data/player/player_support.h"
#include "engine/core/clocks.h"
#include "engine/core/product.h"
#include "engine/core/random.h"
#include "engine/engine.h"
#include "engine/platform/device.h"
#include "events/activity_controller.h"
#include "events/service_time_controller.h"

namespace kelvario {

KV_REGISTER_COMPONENT(UserGameDataComponent);

namespace {

bool IsUserGroup(int group) {
    return group >= 0 && group < kUserGroupCount;
}

}  // namespace

void UserGameDataComponent::InitUserGameData() {
    InitDoubleIncomeFlags();
    InitUpgradeInfo(false);
    InitToolsRemainTime();
    InitCollection();
    InitStories();
    InitBox();
    InitSpaces();
    InitAvatars();
    ChangeIdleMoneyCache(false);
    m_IsLoadAllData = true;
    InitBattery();
    SetFansAdditionCache();
}

void UserGameDataComponent::Update() {
    if (m_IsLoadAllData) {
        TickIdleTime(Time::Delta());
    }
    // This stands outside the check above, so it also runs while a map change is reloading the
    // tables.
    KeepUnfocusedStampFresh();
}

void UserGameDataComponent::FixedUpdate() {
    if (IsCalculatingIncome()) {
        TickIncome(Time::kFixedDelta);
    }
}

void UserGameDataComponent::OnApplicationPause(bool pauseStatus) {
    if (!HasInit()) {
        return;
    }
    // StartLeaveCurrentWorld and AfterEnterNewWorld call this method too, so a switch of worlds is
    // handled as a pause and a return.
    if (!pauseStatus) {
        NoteResume();
        BackToGameAndSyncTime();
        CheckOfflineReward();
    } else if (IsCalculatingIncome()) {
        StampPause();
        SaveToolRemainTime();
    }
}

void UserGameDataComponent::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) {
        NoteFocusReturn();
    } else if (IsCalculatingIncome()) {
        StampFocusLoss();
        ActivityController::Instance().SaveData();
        SaveToolRemainTime();
    } else if (HasInit()) {
        // A quit in the middle of a map change must not cost the event's score.
        ActivityController::Instance().SaveData();
    }
}

void UserGameDataComponent::BackToGameAndSyncTime() {
    ServiceTimeController::Instance().SyncTime();
    Events().Fire(this, BackToGameEventArgs::Create());
}

void UserGameDataComponent::InitUserGroup() {
    // The group is drawn only if none is stored, and it is saved at once, so later starts read the
    // same one.
    if (!Settings().HasSetting(GROUP_DATA_PATH)) {
        Settings().SetInt(GROUP_DATA_PATH, ConvertIdToGroup(Device::UniqueId()));
        Settings().Save();
    }
    m_UserGroup = Settings().GetInt(GROUP_DATA_PATH, 0);
    // Only the member falls back to 0. The stored number is left alone, so the error is logged
    // again at the next start.
    if (!IsUserGroup(m_UserGroup)) {
        Log::Error("There is no user group {}, so group 0 is used.", m_UserGroup);
        m_UserGroup = 0;
    }
}

// Adds up each character's distance from '0', leaving out dashes, and takes the remainder by the
// number of groups, so the same id leads to the same group each time. For "12-3" the sum is 1 + 2
// + 3 = 6. Letters count as well: 'a' adds 49. An empty id has nothing to add up and gets a random
// group.
int UserGameDataComponent::ConvertIdToGroup(std::string_view id) {
    if (id.empty()) {
        return Random::Range(0, kUserGroupCount);
    }
    // Unsigned, so that a character below '0' still leads to a group.
    unsigned sum = 0;
    for (const char character : id) {
        sum += character == '-' ? 0 : static_cast<unsigned>(character - '0');
    }
    return static_cast<int>(sum % kUserGroupCount);
}

void UserGameDataComponent::ChangeUserGroup(int typeIndex) {
    if (!IsUserGroup(typeIndex)) {
        Log::Error("There is no user group {}.", typeIndex);
        return;
    }
    // m_UserGroup keeps its old value for the rest of this run, so it still matches the tables
    // that are loaded.
    Settings().SetInt(GROUP_DATA_PATH, typeIndex);
    Settings().Save();
    Engine::RequestQuit();
}

std::string UserGameDataComponent::Version() const {
    return Settings().GetString(Keys::UserVersion);
}

void UserGameDataComponent::SetVersion(const std::string& version) {
    Settings().SetString(Keys::UserVersion, version);
}

bool UserGameDataComponent::IsDifferentVersion() const {
    return Version() != Product::kVersion;
}

const std::optional<DataTableUpdateClientModel>& UserGameDataComponent::DataTableVersionInfo() const {
    // The saved text is parsed at the first call and the result is kept. If parsing gives nothing,
    // the next call tries again.
    if (!m_ClientModel) {
        m_ClientModel = ParseDocument<DataTableUpdateClientModel>(Settings().GetString(Keys::UserDataTableVersionInfo),
                                                                  "The saved list of tables is damaged: ");
    }
    return m_ClientModel;
}

void UserGameDataComponent::SetDataTableVersionInfo(const DataTableUpdateClientModel& info) {
    // The copy in memory is replaced together with the saved one, because the getter does not look
    // at the settings again once it has a value.
    m_ClientModel = info;
    Settings().SetObject(Keys::UserDataTableVersionInfo, info);
}

}  // namespace kelvario
