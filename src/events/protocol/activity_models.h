#pragma once

#include "engine/platform/json_fwd.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What the game and the activity service say to each other. Fields are named as their JSON keys, and times are Unix
// milliseconds. Reading keeps the default of a field that is missing or null and throws for one of the wrong type.
namespace kelvario {

inline constexpr std::int64_t kMillisecondsPerSecond = 1000;

// Reply codes with a meaning of their own.
inline constexpr int kActivityGoneCode = 40000;
inline constexpr int kScoreMissingCode = 40007;

// One season.
struct GroupActivityModel {
    std::string activity_id{};
    // "empty" when there is none.
    std::string activity_name{};
    std::string description{};
    std::int64_t duration = 0;
    std::int64_t start_timestamp = 0;
    std::int64_t end_timestamp = 0;
    // The span before the end in which nobody may join any more.
    std::int64_t deadline = 0;
    std::int64_t cur_timestamp = 0;
    int period = 0;
    int top_list_count = 0;
    // The JSON text of an ActivityRewardModel and an EventMilestoneRewardModel in one object.
    std::string reward_config{};
    int required_members = 0;
};

struct GroupResultModel {
    std::optional<GroupActivityModel> origin_activity{};
    std::optional<GroupActivityModel> current_activity{};
};

struct RankRewardItem {
    int itemid = 0;
    int count = 0;
};

// The rewards of the ranks from rank_upper (the best) to rank_floor.
struct SingleRewardConfig {
    int rank_upper = 0;
    int rank_floor = 0;
    std::vector<RankRewardItem> reward_list{};
};

struct ActivityRewardModel {
    std::vector<SingleRewardConfig> single_reward_config{};
};

struct SingleMilestoneRewardModel {
    // An EnumRewardItem.
    int id = 0;
    int count = 0;
    // Stars on top of those of the milestones before.
    int require = 0;
};

struct EventMilestoneRewardModel {
    std::vector<SingleMilestoneRewardModel> milestoneReward{};
};

// A player's card. It is whatever that player's game sent, so check it before it names an asset.
struct UserInfoModel {
    std::string user_name{};
    int user_level = 0;
    // An avatar id.
    std::string picture_url = "1";
};

struct UploadScoreModel {
    std::string group_id{};
    std::string activity_id{};
    int period = 0;
    double score = 0;
    std::string user_id{};
    std::optional<std::string> team_id{};
    UserInfoModel user_info{};
};

struct UpdateActivitiesScoreModel {
    std::string user_id{};
    std::vector<UploadScoreModel> scores{};
};

struct ActivityInfoRequestModel {
    std::string user_id{};
    double score = 0;
    UserInfoModel user_info{};
};

struct TopListModel {
    std::string user_id{};
    int rank = 0;
    double score = 0;
    UserInfoModel user_info{};
};
using NearbyListModel = TopListModel;

// The leaderboard as one player sees it.
struct ActivityPlayerInfoModel {
    std::vector<TopListModel> top_list{};
    std::vector<NearbyListModel> nearby_list{};
    std::string user_id{};
    // 0 for none.
    int rank = 0;
};

KV_DECLARE_JSON_MODEL(GroupActivityModel);
KV_DECLARE_JSON_MODEL(GroupResultModel);
KV_DECLARE_JSON_MODEL(RankRewardItem);
KV_DECLARE_JSON_MODEL(SingleRewardConfig);
KV_DECLARE_JSON_MODEL(ActivityRewardModel);
KV_DECLARE_JSON_MODEL(SingleMilestoneRewardModel);
KV_DECLARE_JSON_MODEL(EventMilestoneRewardModel);
KV_DECLARE_JSON_MODEL(UserInfoModel);
KV_DECLARE_JSON_MODEL(UploadScoreModel);
KV_DECLARE_JSON_MODEL(UpdateActivitiesScoreModel);
KV_DECLARE_JSON_MODEL(ActivityInfoRequestModel);
KV_DECLARE_JSON_MODEL(TopListModel);
KV_DECLARE_JSON_MODEL(ActivityPlayerInfoModel);

}  // namespace kelvario
