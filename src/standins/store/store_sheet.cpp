/*
 * Fills the purchase sheet from the game's own shop configuration and passes on the player's
 * choice. ShowProduct decides between a gold pack and a gift by the amount of bullion that the sku
 * brings. Either button leads to Answer, which reports the choice and removes the sheet.
 */
#include "standins/store/store_sheet.h"

#include "engine/scene/fields.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "game/game_component_center.h"
#include "services/offers/iap_component.h"

#include <fmt/core.h>

namespace kelvario {
namespace {

// By how their skus begin.
constexpr std::pair<std::string_view, std::string_view> kOfferNames[] = {
    {"goldgun", "Golden gun"},
    {"alpaca", "Alpaca"},
    {"piggy_bank", "Piggy bank"},
};

std::string OfferName(const std::string& sku) {
    // The first matching start wins, and a sku that fits none is shown as it is. For example,
    // "alpaca_1" becomes "Alpaca".
    for (const auto& [start, name] : kOfferNames) {
        if (sku.starts_with(start)) {
            return std::string(name);
        }
    }
    return sku;
}

// Gives 0 for a sku that is no bullion pack or when the category is missing, which ShowProduct
// takes as the sign of a gift. Packs that share a sku add up: 100 and 50 give 150.
int BullionOf(const std::string& sku) {
    const auto shop = GameComponentCenter::IAP->ShopConfig();
    int count = 0;
    if (const StoreCategory* category = shop->shop_offer_config.GetCategory(StoreCategoryType::Bullion)) {
        for (const ShopBullion& pack : category->bullion_items) {
            count += pack.sku == sku ? pack.count : 0;
        }
    }
    return count;
}

}  // namespace

KV_REGISTER_COMPONENT(StoreSheet);

void StoreSheet::Bind(Fields& fields) {
    fields("confirm", m_Confirm);
    fields("cancel", m_Cancel);
    fields("product", m_Name);
    fields("price", m_Price);
    fields("bullion-picture", m_BullionPicture);
    fields("gift-picture", m_GiftPicture);
}

void StoreSheet::OnCreate() {
    m_Confirm->onClick.Connect(this, [this] { Answer(true); });
    m_Cancel->onClick.Connect(this, [this] { Answer(false); });
}

void StoreSheet::ShowProduct(const std::string& sku) {
    const int bullion = BullionOf(sku);
    // The two conditions are opposites, so exactly one picture is on.
    m_BullionPicture->SetActive(bullion > 0);
    m_GiftPicture->SetActive(bullion <= 0);
    m_Name->SetText(bullion > 0 ? fmt::format("{} gold", bullion) : OfferName(sku));
    // Without price information the text stays as it was. A price of 5 reads "$ 5.00 on a phone,
    // free here".
    if (const auto info = GameComponentCenter::IAP->GetIapInfo(sku)) {
        m_Price->SetText(fmt::format("$ {:.2f} on a phone, free here", info->price));
    }
}

void StoreSheet::Answer(bool isConfirmed) {
    // Emits first, so that listeners run before the destruction of the sheet is requested.
    onAnswered.Emit(isConfirmed);
    Object().Destroy();
}

}  // namespace kelvario
