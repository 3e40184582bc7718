/*
 * Builds the path and body of each activity request and hands them to ClientHttp along with the
 * owner. Replies that carry data pass through Reading, which parses the text and picks the
 * callback, while score uploads use IgnoringReply and look only at whether the request succeeded.
 * Nothing is kept between calls, so the callbacks carry all that a caller needs.
 */
#include "events/protocol/activity_util.h"

#include "data/remote/user_info_cache.h"
#include "engine/core/log.h"
#include "engine/platform/codecs.h"
#include "engine/platform/json_model.h"
#include "services/user/client_http.h"

namespace kelvario {
namespace {

using ActivityUtil::Failed;
using ActivityUtil::Success;

// Of all that describes a single activity, the game reads only this.
struct ActivityDetails {
    // Typed as a model here, whereas GroupActivityModel holds its reward_config as a string.
    ActivityRewardModel reward_config;
};

void from_json(const Json& json, ActivityDetails& details) {
    JsonModel::Read(json, "reward_config", details.reward_config);
}

// Joins both callbacks into the one handler that ClientHttp calls with the reply text, so a
// transfer that worked can still end in failed when the text does not parse.
template <typename Model>
ClientHttp::Success Reading(Success<Model> success, Failed failed) {
    return [success = std::move(success), failed = std::move(failed)](const std::string& text) {
        const std::optional<Model> model = JsonModel::Parse<Model>(text);
        if (!model) {
            Log::Warning("A reply of the activity service cannot be read.");
        }
        // Both branches test the model again, so that a good reply with an empty success callback
        // does not fall through to failed.
        if (model && success) {
            success(*model);
        } else if (!model && failed) {
            failed(ClientHttp::kTransferFailed);
        }
    };
}

// The text is not parsed, so a reply with any content counts as a success.
ClientHttp::Success IgnoringReply(Success<> success) {
    return [success = std::move(success)](const std::string&) {
        if (success) {
            success();
        }
    };
}

// Escaping keeps an id that contains a slash or a question mark within its own path segment.
std::string PathOfActivity(const std::string& activityId) {
    return "/activity-api/activity/" + Url::Escape(activityId);
}

}  // namespace

void ActivityUtil::FetchGroupConfig(Owner owner, const std::string& groupId, const std::string& userId, int timeZone,
                                    const std::string& originActivityId, Success<GroupResultModel> success,
                                    Failed failed) {
    std::string path = fmt::format("/activity-api/group/{}?user_id={}&time_zone={}", Url::Escape(groupId),
                                   Url::Escape(userId), timeZone);
    // Without an origin id the parameter is left off altogether instead of being sent empty.
    if (!originActivityId.empty()) {
        path += "&origin_activity_id=" + Url::Escape(originActivityId);
    }
    // The failed callback is copied, not moved, because it is needed twice: by Reading for an
    // unreadable reply and by HttpGet for a failed request.
    ClientHttp::HttpGet(owner, path, Reading<GroupResultModel>(std::move(success), failed), failed);
}

void ActivityUtil::UploadActivitiesScores(Owner owner, const UpdateActivitiesScoreModel& model, Success<> success,
                                          Failed failed) {
    ClientHttp::HttpPost(owner, "/activity-api/leaderboard/update_scores", model, IgnoringReply(std::move(success)),
                         std::move(failed));
}

void ActivityUtil::FetchGroupActivityRankInfo(Owner owner, const std::string& groupId, const std::string& activityId,
                                              int period, const std::string& userId,
                                              Success<ActivityPlayerInfoModel> success, Failed failed) {
    const std::string path = fmt::format("/activity-api/leaderboard?group_id={}&activity_id={}&period={}&user_id={}",
                                         Url::Escape(groupId), Url::Escape(activityId), period, Url::Escape(userId));
    ClientHttp::HttpGet(owner, path, Reading<ActivityPlayerInfoModel>(std::move(success), failed), failed);
}

void ActivityUtil::FetchActivityRewardConfig(Owner owner, const std::string& activityId,
                                             Success<ActivityRewardModel> success, Failed failed) {
    // This wrapper is never empty itself, so the test in Reading always passes and the caller's
    // callback has to be checked here.
    const auto onDetails = [success = std::move(success)](const ActivityDetails& details) {
        if (success) {
            success(details.reward_config);
        }
    };
    ClientHttp::HttpGet(owner, PathOfActivity(activityId), Reading<ActivityDetails>(onDetails, failed), failed);
}

void ActivityUtil::FetchActivityInfo(Owner owner, const std::string& activityId, const ActivityInfoRequestModel& model,
                                     Success<ActivityPlayerInfoModel> success, Failed failed) {
    ClientHttp::HttpPost(owner, PathOfActivity(activityId) + "/leaderboard", model,
                         Reading<ActivityPlayerInfoModel>(std::move(success), failed), failed);
}

void ActivityUtil::UploadTeamActivityScore(Owner owner, const UploadScoreModel& model, Success<> success,
                                           Failed failed) {
    ClientHttp::HttpPost(owner, "/team-api/activity/update_scores", model, IgnoringReply(std::move(success)),
                         std::move(failed));
}

// Returns a copy, so the id a caller holds does not change if another user is cached later.
std::string ActivityUtil::CachedUserId() {
    const std::optional<UserInfo>& user = UserInfoCache::Instance().User();
    return user ? user->user_id : "";
}

}  // namespace kelvario
