/*
 * Converts the remote configuration and its related documents between JSON and the structs. Most
 * models only list their fields in a macro; StoreCategory and RemoteConfig have conversions
 * written by hand, because one derives a field and the other takes note of null sections. The
 * conversions keep no state between calls. GetCategory is the one lookup on the finished data.
 */
#include "data/remote/remote_config.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>

#include "data/remote/user_info.h"
#include "engine/core/numbers.h"
#include "engine/platform/json_model.h"

namespace kelvario {

// The names in each list serve as JSON keys, so renaming a field also changes the document.
// AdBoosterMixRewardRemoteModel repeats the fields of its base, which has no list of its own.
KV_DEFINE_JSON_MODEL(AdBoosterDoubleIncomeRemoteModel, adBoosterType, duration, maxDuration)
KV_DEFINE_JSON_MODEL(AdBoosterMixRewardRemoteModel, adBoosterType, firstInterval, cancelInterval, claimInterval,
                     maxTimes, cashCount, bullionCount, bullionRange, bullionMaxTimes, bullionPercentage)
KV_DEFINE_JSON_MODEL(DonationRemoteModel, normal_percent, special_percent, normal_reward, special_reward, interval,
                     duration, multiple)
KV_DEFINE_JSON_MODEL(PigBankRemoteModel, plan_name, sku, buy_available, buy_full, upgrade_times, upgrade_reward,
                     force_close)
KV_DEFINE_JSON_MODEL(ActivityCommonConfig, activity_type, group_id, level_limit, force_close)
KV_DEFINE_JSON_MODEL(AFCustomCpeModel, event_name, stay_time, ecpm, video_times_life)
KV_DEFINE_JSON_MODEL(IntRangeConfig, min, max)
KV_DEFINE_JSON_MODEL(GameConfig, ad_booster_idle_model, ad_booster_tap_model, ad_booster_mix_model,
                     event_ad_booster_mix_model, donation_model, pig_bank_model, collection_booster_upgrade,
                     activity_config, offline_max_time, offline_reward_percent, unlimited_energy_ad_duration,
                     fly_money_time_config, fly_money_instant_time_config, guide_switches, af_custom_cpe_model,
                     auto_popup_level_limit)
KV_DEFINE_JSON_MODEL(SwitchersConfig, unlimited_energy_ad_enable, vips, rate_us_enable)
KV_DEFINE_JSON_MODEL(MiscConfig, test_user_type)
KV_DEFINE_JSON_MODEL(ShopBullion, sku, count, iconId, bgId, discount)

namespace {

// A category is named in exact case, or given by its number: "1" is the gold packs as much as "Bullion" is.
StoreCategoryType CategoryTypeOf(std::string_view text) {
    constexpr std::pair<std::string_view, StoreCategoryType> kNames[] = {
        {"Unknown", StoreCategoryType::Unknown},
        {"Bullion", StoreCategoryType::Bullion},
        {"Ad", StoreCategoryType::Ad},
    };
    const std::optional<int> number = Numbers::Parse<int>(text);
    for (const auto& [name, type] : kNames) {
        // Text that is not a number leaves the optional empty, and an empty optional equals no
        // int, so such text can match by name only. "Ad" and "2" both give Ad, while "ad" and "7"
        // match nothing and end as Unknown.
        if (text == name || number == static_cast<int>(type)) {
            return type;
        }
    }
    return StoreCategoryType::Unknown;
}

}  // namespace

// CategoryType is written out too, but from_json does not read it back; it works the type out from
// the category text.
void to_json(Json& json, const StoreCategory& value) {
    json = {{"CategoryType", value.CategoryType}, {"category", value.category}, {"bullion_items", value.bullion_items}};
}

void from_json(const Json& json, StoreCategory& value) {
    JsonModel::RequireObject(json);
    JsonModel::Read(json, "category", value.category);
    JsonModel::Read(json, "bullion_items", value.bullion_items);
    // This has to follow the read of the category text, since the type is derived from it.
    value.CategoryType = CategoryTypeOf(value.category);
}

// ShopOfferConfig holds StoreCategory values, so it stands after the conversions written by hand
// above, and ShopConfig in turn stands after ShopOfferConfig.
KV_DEFINE_JSON_MODEL(ShopOfferConfig, categories)
KV_DEFINE_JSON_MODEL(ShopConfig, shop_offer_config)
KV_DEFINE_JSON_MODEL(IAPInfo, product_id, iap_type, sku, price)
KV_DEFINE_JSON_MODEL(IAPConfig, iap_list)

template <class Config, class Visit>
static void ForEachSection(Config& config, Visit visit) {
    // Reading and writing share this one list, so a new section needs a single line here and the
    // two directions cannot drift apart. Config is a template parameter because writing passes a
    // const object and reading a mutable one. hasNullSection is not a section, so it never reaches
    // the document.
    visit("shop_config", config.shop_config);
    visit("iap_config", config.iap_config);
    visit("switchers_config", config.switchers_config);
    visit("game_config", config.game_config);
    visit("misc_config", config.misc_config);
}

void to_json(Json& json, const RemoteConfig& value) {
    ForEachSection(value, [&](const char* key, const auto& section) { json[key] = section; });
}

void from_json(const Json& json, RemoteConfig& value) {
    JsonModel::RequireObject(json);
    ForEachSection(value, [&](const char* key, auto& section) {
        // The test for the key comes first, because a const document must not be indexed with a
        // key it lacks. Using |= keeps a null found in an earlier section when later ones are
        // fine. The flag is only recorded here; RemoteConfigCache decides what to do about it.
        value.hasNullSection |= json.contains(key) && json[key].is_null();
        JsonModel::Read(json, key, section);
    });
}

// The first four models run from the inner to the outer one: a placement holds reward items, a
// list holds placements, and the display configuration holds that list.
KV_DEFINE_JSON_MODEL(ShopPackageSub, itemid, count)
KV_DEFINE_JSON_MODEL(AdsShowConfig, enable, name, open_level, interval, limit, count, items, refresh_time)
KV_DEFINE_JSON_MODEL(AdsShowPlacementsConfig, placements)
KV_DEFINE_JSON_MODEL(AdDisplayConfig, placements_config)
KV_DEFINE_JSON_MODEL(NativeAdsConfig, rewarded_video_id, interstitial_id, banner_id)
KV_DEFINE_JSON_MODEL(UserInfo, user_id, user_name, country_code, device_model, client_country_code, created_time,
                     updated_time, ut)
KV_DEFINE_JSON_MODEL(LoginAPIOutput, remote_config, user)

const StoreCategory* ShopOfferConfig::GetCategory(StoreCategoryType type) const {
    // Searching from the back finds the last match: with Bullion, Ad, Bullion in the list, asking
    // for Bullion gives the third entry. The pointer refers to an element of the vector, so it is
    // valid only while the list lives and is not changed.
    const auto found = std::ranges::find(categories.rbegin(), categories.rend(), type, &StoreCategory::CategoryType);
    return found == categories.rend() ? nullptr : &*found;
}

}  // namespace kelvario
