/*
 * Turns the activity records into JSON and keeps the end times of opened and closed activities in
 * the settings store. A map of end times is stored as a list of types plus one number per type, so
 * loading and saving must agree on the keys that TimeKey builds.
 */
#include "events/activity_records.h"

#include "data/constant.h"
#include "engine/platform/json_model.h"
#include "framework/setting/list_model.h"
#include "framework/setting/setting_component.h"
#include "game/game_component_center.h"

namespace kelvario {
namespace {

namespace Keys = Constant::UserGameData;

// Used when a listed type has no saved time. It lies before any valid season's end, so CanOpen
// refuses nothing because of it.
constexpr std::int64_t kNoEndTime = -1;

std::string TimeKey(std::string_view prefix, TypeOfActivity type) {
    // The type's name is part of the key, so changing what ToString returns would orphan the saved
    // times.
    return std::string(prefix).append(ToString(type));
}

UserActivityData::EndTimes LoadEndTimes(std::string_view listKey, std::string_view timePrefix) {
    const SettingComponent& settings = *GameComponentCenter::Setting;
    UserActivityData::EndTimes endTimes;
    for (const TypeOfActivity type : settings.GetObject(listKey, ListModel<TypeOfActivity>()).model) {
        endTimes[type] = settings.GetLong(TimeKey(timePrefix, type), kNoEndTime);
    }
    return endTimes;
}

void SaveEndTimes(std::string_view listKey, std::string_view timePrefix, const UserActivityData::EndTimes& endTimes) {
    SettingComponent& settings = *GameComponentCenter::Setting;
    ListModel<TypeOfActivity> types;
    for (const auto& [type, endTime] : endTimes) {
        types.model.push_back(type);
        settings.SetLong(TimeKey(timePrefix, type), endTime);
    }
    // The list is replaced as a whole. The number of a type that has left it stays in the store,
    // but loading goes by the list and does not read it.
    settings.SetObject(listKey, types);
}

}  // namespace

KV_DEFINE_JSON_MODEL(ActivityBaseModel, ActivityLastStates, ActivityDeadline, GroupId, ActivityId, RewardConfig,
                     Description, Period, HasPopEndView)
KV_DEFINE_JSON_MODEL(UserSportActivityDataModel, GroupId, ActivityId, Period, Score, Rank, IsGotReward, IsChangeScore,
                     IsFetchEnd, UploadScore, PlayerInfo)
KV_DEFINE_JSON_MODEL(UserEventActivityDataModel, isParticipate, isUnlockRank, hasUploadScore, startTimestamp, eventId,
                     milestoneProgress, rewardProgress, eventName, warmUp)

UserActivityData UserActivityData::Load() {
    // The order follows the fields of the struct; both maps have the same type, so a swap would
    // still compile.
    return {LoadEndTimes(Keys::UserOpenedActivities, Keys::UserOpenedActivityTime),
            LoadEndTimes(Keys::UserLastOpenedActivities, Keys::UserLastOpenedActivityTime)};
}

void UserActivityData::Save() const {
    SaveEndTimes(Keys::UserOpenedActivities, Keys::UserOpenedActivityTime, openedActivities);
    SaveEndTimes(Keys::UserLastOpenedActivities, Keys::UserLastOpenedActivityTime, lastOpenedActivities);
}

}  // namespace kelvario
