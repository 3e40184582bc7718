#pragma once

#include "data/data_enums.h"
#include "engine/platform/json_fwd.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The remote configuration: the game's tunable values, as the user service sends them. Fields are named as their JSON
// keys. A missing key keeps the default here, an unknown one is ignored, and a value of the wrong type throws.
namespace kelvario {

struct AdBoosterDoubleIncomeRemoteModel {
    EnumAdBooster adBoosterType = EnumAdBooster::None;
    int duration = 3600;
    int maxDuration = 21600;
};

struct AdBoosterRewardRemoteModelBase {
    EnumAdBooster adBoosterType = EnumAdBooster::None;
    int firstInterval = 30;
    int cancelInterval = 30;
    int claimInterval = 300;
    int maxTimes = 20;
};

struct AdBoosterMixRewardRemoteModel : AdBoosterRewardRemoteModelBase {
    int cashCount = 10;
    int bullionCount = 6;
    std::vector<std::string> bullionRange{"6_7", "8_9", "10_11"};
    float bullionMaxTimes = 5;
    float bullionPercentage = 0.2F;
};

struct DonationRemoteModel {
    float normal_percent = 0;
    float special_percent = 0;
    int normal_reward = 0;
    int special_reward = 0;
    int interval = 0;
    int duration = 0;
    int multiple = 0;
};

struct PigBankRemoteModel {
    std::string plan_name;
    std::string sku;  // empty marks an empty plan
    int buy_available = 0;
    int buy_full = 0;
    int upgrade_times = 0;
    int upgrade_reward = 0;
    bool force_close = false;
};

struct ActivityCommonConfig {
    std::string activity_type;
    std::string group_id;
    int level_limit = 0;
    bool force_close = false;
};

struct AFCustomCpeModel {
    std::string event_name;
    std::int64_t stay_time = 0;
    double ecpm = 0;
    int video_times_life = 0;
};

struct IntRangeConfig {
    int min = 0;
    int max = 0;
};

struct GameConfig {
    std::optional<AdBoosterDoubleIncomeRemoteModel> ad_booster_idle_model;
    std::optional<AdBoosterDoubleIncomeRemoteModel> ad_booster_tap_model;
    std::optional<AdBoosterMixRewardRemoteModel> ad_booster_mix_model;
    std::optional<AdBoosterMixRewardRemoteModel> event_ad_booster_mix_model;
    std::optional<DonationRemoteModel> donation_model;
    std::optional<PigBankRemoteModel> pig_bank_model;
    std::vector<int> collection_booster_upgrade;
    std::vector<ActivityCommonConfig> activity_config;
    std::int64_t offline_max_time = 0;
    float offline_reward_percent = 0;
    int unlimited_energy_ad_duration = 0;
    std::optional<IntRangeConfig> fly_money_time_config;
    std::optional<IntRangeConfig> fly_money_instant_time_config;
    std::vector<bool> guide_switches;
    std::vector<AFCustomCpeModel> af_custom_cpe_model;
    int auto_popup_level_limit = 0;
};

struct SwitchersConfig {
    bool unlimited_energy_ad_enable = false;
    std::vector<std::string> vips;
    bool rate_us_enable = false;
};

struct MiscConfig {
    std::string test_user_type;
};

enum class StoreCategoryType { Unknown = 0, Bullion = 1, Ad = 2 };

struct ShopBullion {
    std::string sku;
    int count = 0;
    int iconId = 0;
    int bgId = 0;
    int discount = 0;
};

struct StoreCategory {
    StoreCategoryType CategoryType = StoreCategoryType::Unknown;  // follows `category` when the document is read
    std::string category;
    std::vector<ShopBullion> bullion_items;
};

struct ShopOfferConfig {
    std::vector<StoreCategory> categories;

    // The last category of that type, or null.
    const StoreCategory* GetCategory(StoreCategoryType type) const;
};

struct ShopConfig {
    ShopOfferConfig shop_offer_config;
};

struct IAPInfo {
    std::string product_id;
    std::string iap_type = "Consumable";
    std::string sku;
    double price = 0;
};

struct IAPConfig {
    std::vector<IAPInfo> iap_list;
};

struct RemoteConfig {
    ShopConfig shop_config;
    IAPConfig iap_config;
    SwitchersConfig switchers_config;
    GameConfig game_config;
    MiscConfig misc_config;

    // The document set a section to null. Such a configuration is never kept.
    bool hasNullSection = false;
};

// One entry of a live event's reward list.
struct ShopPackageSub {
    int itemid = 0;  // an EnumRewardItem
    int count = 0;
};

// Further documents of the user service. The game reads none of them so far.
struct AdsShowConfig {
    bool enable = false;
    std::string name;
    int open_level = 0;
    int interval = 0;
    int limit = 0;
    int count = 0;
    std::vector<ShopPackageSub> items;
    int refresh_time = 0;
};

struct AdsShowPlacementsConfig {
    std::vector<AdsShowConfig> placements;
};

struct AdDisplayConfig {
    AdsShowPlacementsConfig placements_config;
};

struct NativeAdsConfig {
    std::string rewarded_video_id;
    std::string interstitial_id;
    std::string banner_id;
};

KV_DECLARE_JSON_MODEL(AdDisplayConfig);
KV_DECLARE_JSON_MODEL(NativeAdsConfig);
KV_DECLARE_JSON_MODEL(RemoteConfig);
KV_DECLARE_JSON_MODEL(PigBankRemoteModel);
KV_DECLARE_JSON_MODEL(ShopPackageSub);

}  // namespace kelvario
