#pragma once

#include "engine/platform/json_fwd.h"

#include <cstdint>
#include <string>
#include <vector>

// Gifts that the publisher can send to a player. Fields are named as their JSON keys.
namespace kelvario {

struct BonusItem {
    int item_id = 0;
    int count = 0;
};

struct BonusFeed {
    std::string tip{};
    std::vector<BonusItem> items{};
};

struct BonusFeedItem {
    std::int64_t timestamp = 0;
    // The JSON text of a BonusFeed.
    std::string reward{};
};

struct BonusFeedResponse {
    std::string user_id{};
    std::vector<BonusFeedItem> bonus_feed{};
};

KV_DECLARE_JSON_MODEL(BonusItem);
KV_DECLARE_JSON_MODEL(BonusFeed);
KV_DECLARE_JSON_MODEL(BonusFeedItem);
KV_DECLARE_JSON_MODEL(BonusFeedResponse);

}  // namespace kelvario
