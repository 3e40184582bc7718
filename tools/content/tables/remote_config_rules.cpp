/*
 * Tests that the remote configuration is complete and that its shop offers match the list of
 * products. CheckRemoteConfig first goes through a table of required parts and reports each one
 * that is absent, then CheckProducts compares the skus. Nothing here belongs to a table row, so
 * all reports name the origin of the configuration.
 */
#include <algorithm>

#include "content/tables/table_rules.h"

namespace kelvario {
namespace {

// An absent model fails in the same way as one of the wrong type, so callers need no separate test
// for it.
template <class Model>
bool Drives(const std::optional<Model>& model, EnumAdBooster booster) {
    return model && model->adBoosterType == booster;
}

void CheckProducts(RuleCheck& check) {
    const auto requireProduct = [&](const std::string& sku) {
        // Exactly one is required, so a sku listed twice fails as well as a missing one.
        check.Require(std::ranges::count(check.config.iap_config.iap_list, sku, &IAPInfo::sku) == 1, check.configOrigin,
                      fmt::format("iap_list has one product for '{}'", sku));
    };
    const StoreCategory* bullion = check.config.shop_config.shop_offer_config.GetCategory(StoreCategoryType::Bullion);
    if (!check.Require(bullion != nullptr, check.configOrigin, "the shop has a category Bullion")) {
        // Both loops below read this category.
        return;
    }
    for (const ShopBullion& pack : bullion->bullion_items) {
        requireProduct(pack.sku);
    }
    // An absent pig_bank_model has already been reported by the caller, so the default model's sku
    // is used here and the other offers still get checked.
    const std::string bank = check.config.game_config.pig_bank_model.value_or(PigBankRemoteModel()).sku;
    for (const std::string& offer :
         std::vector<std::string>{"goldgun", "goldgun_event", "alpaca", "alpaca_event", bank}) {
        requireProduct(offer);
        // These offers must be products, yet a listing among the bullion packs is an error.
        check.Require(std::ranges::count(bullion->bullion_items, offer, &ShopBullion::sku) == 0, check.configOrigin,
                      fmt::format("'{}' is not in the category Bullion", offer));
    }
}

}  // namespace

// A login replaces the whole configuration, so this one document has to be complete.
void CheckRemoteConfig(RuleCheck& check) {
    const GameConfig& game = check.config.game_config;
    const std::pair<bool, std::string_view> parts[] = {
        {!check.config.hasNullSection, "all five sections"},
        {Drives(game.ad_booster_idle_model, EnumAdBooster::DoubleIdleIncome), "ad_booster_idle_model of type 1"},
        {Drives(game.ad_booster_tap_model, EnumAdBooster::DoubleTapIncome), "ad_booster_tap_model of type 2"},
        {Drives(game.ad_booster_mix_model, EnumAdBooster::MixMoneyBullion), "ad_booster_mix_model of type 5"},
        {Drives(game.event_ad_booster_mix_model, EnumAdBooster::MixMoneyBullion),
         "event_ad_booster_mix_model of type 5"},
        {game.donation_model.has_value(), "donation_model"},
        {game.pig_bank_model.has_value(), "pig_bank_model"},
        {!game.collection_booster_upgrade.empty(), "collection_booster_upgrade"},
        {std::ranges::count(game.activity_config, "Event", &ActivityCommonConfig::activity_type) == 1,
         "one activity of type Event"},
        {game.offline_max_time > 0 && game.offline_reward_percent > 0, "both offline values"},
        {game.unlimited_energy_ad_duration > 0, "unlimited_energy_ad_duration"},
        {game.fly_money_time_config && game.fly_money_instant_time_config, "both fly-money ranges"},
    };
    // The table is gone through to its end, so one run names everything that is absent.
    for (const auto& [isThere, part] : parts) {
        check.Require(isThere, check.configOrigin, fmt::format("the configuration needs {}", part));
    }
    CheckProducts(check);
}

}  // namespace kelvario
