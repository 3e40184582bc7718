#include "data/remote/remote_config.h"

#include <algorithm>

#include "data/json_fields.h"
#include "data/remote/user_info.h"

namespace kelvario {

KV_JSON_FIELDS(AdBoosterDoubleIncomeRemoteModel, adBoosterType, duration, maxDuration);
KV_JSON_FIELDS(AdBoosterMixRewardRemoteModel, adBoosterType, firstInterval, cancelInterval, claimInterval, maxTimes, cashCount, bullionCount, bullionRange, bullionMaxTimes, bullionPercentage);
KV_JSON_FIELDS(DonationRemoteModel, normal_percent, special_percent, normal_reward, special_reward, interval, duration, multiple);
KV_JSON_FIELDS(PigBankRemoteModel, plan_name, sku, buy_available, buy_full, upgrade_times, upgrade_reward, force_close);
KV_JSON_FIELDS(ActivityCommonConfig, activity_type, group_id, level_limit, force_close);
KV_JSON_FIELDS(AFCustomCpeModel, event_name, stay_time, ecpm, video_times_life);
KV_JSON_FIELDS(IntRangeConfig, min, max);
KV_JSON_FIELDS(GameConfig, ad_booster_idle_model, ad_booster_tap_model, ad_booster_mix_model, event_ad_booster_mix_model, donation_model, pig_bank_model, collection_booster_upgrade, activity_config, offline_max_time, offline_reward_percent, unlimited_energy_ad_duration, fly_money_time_config, fly_money_instant_time_config, guide_switches, af_custom_cpe_model, auto_popup_level_limit);
KV_JSON_FIELDS(SwitchersConfig, unlimited_energy_ad_enable, vips, rate_us_enable);
KV_JSON_FIELDS(MiscConfig, test_user_type);
KV_JSON_FIELDS(ShopBullion, sku, count, iconId, bgId, discount);

void to_json(Json& json, const StoreCategory& value) {
    KV_JSON_WRITE(CategoryType, category, bullion_items)
}

void from_json(const Json& json, StoreCategory& value) {
    KV_JSON_READ(category, bullion_items)
    value.CategoryType = StoreCategoryType::Unknown;
    if (value.category == "Bullion") {
        value.CategoryType = StoreCategoryType::Bullion;
    } else if (value.category == "Ad") {
        value.CategoryType = StoreCategoryType::Ad;
    }
}

KV_JSON_FIELDS(ShopOfferConfig, categories);
KV_JSON_FIELDS(ShopConfig, shop_offer_config);
KV_JSON_FIELDS(IAPInfo, product_id, iap_type, sku, price);
KV_JSON_FIELDS(IAPConfig, iap_list);

void to_json(Json& json, const RemoteConfig& value) {
    KV_JSON_WRITE(shop_config, iap_config, switchers_config, game_config, misc_config)
}

void from_json(const Json& json, RemoteConfig& value) {
    KV_JSON_READ(shop_config, iap_config, switchers_config, game_config, misc_config)
    constexpr std::array kSections{"shop_config", "iap_config", "switchers_config", "game_config", "misc_config"};
    value.hasNullSection =
        std::ranges::any_of(kSections, [&](const char* key) { return json.contains(key) && json[key].is_null(); });
}

KV_JSON_FIELDS(ShopPackageSub, itemid, count);
KV_JSON_FIELDS(UserInfo, user_id, user_name, country_code, device_model, client_country_code, created_time, updated_time, ut);
KV_JSON_FIELDS(LoginAPIOutput, remote_config, user);

const StoreCategory* ShopOfferConfig::GetCategory(StoreCategoryType type) const {
    const auto found = std::ranges::find(categories.rbegin(), categories.rend(), type, &StoreCategory::CategoryType);
    return found == categories.rend() ? nullptr : &*found;
}

} // namespace kelvario
