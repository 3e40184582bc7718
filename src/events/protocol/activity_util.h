#pragma once

#include "engine/core/handle.h"
#include "events/protocol/activity_models.h"

#include <functional>

// The requests of the activity service. Each ends in one of its callbacks, which may be empty, unless the owner has
// gone. A reply that cannot be read is a failure with the code 0.
namespace kelvario::ActivityUtil {

template <typename... Model>
using Success = std::function<void(const Model&...)>;
using Failed = std::function<void(int code)>;

// With an origin id the reply also holds that season.
void FetchGroupConfig(Owner owner, const std::string& groupId, const std::string& userId, int timeZone,
                      const std::string& originActivityId, Success<GroupResultModel> success, Failed failed);
void UploadActivitiesScores(Owner owner, const UpdateActivitiesScoreModel& model, Success<> success, Failed failed);
void FetchGroupActivityRankInfo(Owner owner, const std::string& groupId, const std::string& activityId, int period,
                                const std::string& userId, Success<ActivityPlayerInfoModel> success, Failed failed);

// For kinds of activity that are not played in groups.
void FetchActivityRewardConfig(Owner owner, const std::string& activityId, Success<ActivityRewardModel> success,
                               Failed failed);
void FetchActivityInfo(Owner owner, const std::string& activityId, const ActivityInfoRequestModel& model,
                       Success<ActivityPlayerInfoModel> success, Failed failed);
void UploadTeamActivityScore(Owner owner, const UploadScoreModel& model, Success<> success, Failed failed);

// The id that the requests carry; empty until the player's first login.
std::string CachedUserId();

}  // namespace kelvario::ActivityUtil
