#pragma once

#include "events/activity_types.h"
#include "events/protocol/activity_models.h"

#include <map>

// What the live events keep in the save. Fields are named as their JSON keys.
namespace kelvario {

// Of every kind of activity.
struct ActivityBaseModel {
    TypeOfActivityStates ActivityLastStates = TypeOfActivityStates::None;
    // In seconds.
    int ActivityDeadline = 0;
    std::string GroupId{};
    std::string ActivityId{};
    std::string RewardConfig{};
    std::string Description{};
    int Period = 0;
    bool HasPopEndView = false;
};

// Of an activity with a leaderboard.
struct UserSportActivityDataModel {
    // The season to fall back on when the base record names none.
    std::optional<std::string> GroupId{};
    std::optional<std::string> ActivityId{};
    int Period = 0;

    double Score = 0;
    // 0 or less for none.
    int Rank = 0;
    bool IsGotReward = false;
    // The score has changed since the last upload.
    bool IsChangeScore = true;
    // PlayerInfo holds the final standings.
    bool IsFetchEnd = false;
    double UploadScore = 0;
    std::optional<ActivityPlayerInfoModel> PlayerInfo{};
};

// Of the seasonal event.
struct UserEventActivityDataModel {
    // The player has been in the event world this season.
    bool isParticipate = false;
    bool isUnlockRank = false;
    bool hasUploadScore = false;
    // In Unix seconds.
    std::int64_t startTimestamp = 0;
    // Also the id of the event's map.
    int eventId = 0;
    // The two as they were last worked out in the event world.
    int milestoneProgress = 0;
    int rewardProgress = 0;
    std::string eventName{};
    // In hours.
    float warmUp = 0;
};

KV_DECLARE_JSON_MODEL(ActivityBaseModel);
KV_DECLARE_JSON_MODEL(UserSportActivityDataModel);
KV_DECLARE_JSON_MODEL(UserEventActivityDataModel);

// The end times, in Unix seconds, of the activities that are open and of the last closed one of each type.
struct UserActivityData {
    using EndTimes = std::map<TypeOfActivity, std::int64_t>;

    EndTimes openedActivities;
    EndTimes lastOpenedActivities;

    static UserActivityData Load();
    void Save() const;
};

}  // namespace kelvario
