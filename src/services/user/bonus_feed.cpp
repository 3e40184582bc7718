/*
 * Defines the JSON conversions of the gift structs, listing for each the members it reads and
 * writes.
 */
#include "services/user/bonus_feed.h"

#include "engine/platform/json_model.h"

namespace kelvario {

KV_DEFINE_JSON_MODEL(BonusItem, item_id, count)
KV_DEFINE_JSON_MODEL(BonusFeed, tip, items)
KV_DEFINE_JSON_MODEL(BonusFeedItem, timestamp, reward)
KV_DEFINE_JSON_MODEL(BonusFeedResponse, user_id, bonus_feed)

}  // namespace kelvario
