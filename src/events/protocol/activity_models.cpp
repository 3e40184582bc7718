/*
 * Lists the fields by which each model of the activity service is converted from and to JSON. A
 * member added to a struct in the header has to be added to its list here as well, or it is left
 * out of the conversion.
 */
#include "events/protocol/activity_models.h"

#include "engine/platform/json_model.h"

namespace kelvario {

// Here reward_config is a string that itself holds JSON, so its content needs a second parse.
KV_DEFINE_JSON_MODEL(GroupActivityModel, activity_id, activity_name, description, duration, start_timestamp,
                     end_timestamp, deadline, cur_timestamp, period, top_list_count, reward_config, required_members)
KV_DEFINE_JSON_MODEL(GroupResultModel, origin_activity, current_activity)
KV_DEFINE_JSON_MODEL(RankRewardItem, itemid, count)
KV_DEFINE_JSON_MODEL(SingleRewardConfig, rank_upper, rank_floor, reward_list)
KV_DEFINE_JSON_MODEL(ActivityRewardModel, single_reward_config)
KV_DEFINE_JSON_MODEL(SingleMilestoneRewardModel, id, count, require)
KV_DEFINE_JSON_MODEL(EventMilestoneRewardModel, milestoneReward)
KV_DEFINE_JSON_MODEL(UserInfoModel, user_name, user_level, picture_url)
KV_DEFINE_JSON_MODEL(UploadScoreModel, group_id, activity_id, period, score, user_id, team_id, user_info)
KV_DEFINE_JSON_MODEL(UpdateActivitiesScoreModel, user_id, scores)
KV_DEFINE_JSON_MODEL(ActivityInfoRequestModel, user_id, score, user_info)
KV_DEFINE_JSON_MODEL(TopListModel, user_id, rank, score, user_info)
KV_DEFINE_JSON_MODEL(ActivityPlayerInfoModel, top_list, nearby_list, user_id, rank)

}  // namespace kelvario
