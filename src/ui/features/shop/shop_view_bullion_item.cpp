/*
 * Fills one bullion cell of the shop from its config row and runs its purchase. Init stores the
 * row and the store record found by its sku, then draws both. A click goes through Purchase, and a
 * good result sets off the coin burst, the owner's callback and the sound. Without a store record
 * the price stays blank and a click does nothing.
 */
#include "ui/features/shop/shop_view_bullion_item.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/numbers.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "engine/scene/fields.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "game/effects/animation_extension.h"
#include "game/game_component_center.h"
#include "services/offers/iap_component.h"
#include "util/sound/enum_sound.h"
#include "util/sound/sound_extension.h"

namespace kelvario {

KV_REGISTER_COMPONENT(ShopViewBullionItem);

void ShopViewBullionItem::Bind(Fields& fields) {
    KV_FIELD(fields, pictures);
    KV_FIELD(fields, iconContent);
    KV_FIELD(fields, tipObj);
    KV_FIELD(fields, clickBtn);
    KV_FIELD(fields, tipTxt);
    KV_FIELD(fields, countTxt);
    KV_FIELD(fields, priceTxt);
    // Init clamps the picture number into 1..size, which needs at least one picture: with none the
    // upper bound would be 0, below the lower.
    if (pictures.empty()) {
        fields.Element().FailOn("pictures");
    }
}

void ShopViewBullionItem::OnStart() {
    clickBtn->onClick.Connect(this, &ShopViewBullionItem::Purchase);
}

void ShopViewBullionItem::Init(const ShopBullion& info, std::function<void()> onPurchaseSuccess) {
    _iapInfo = GameComponentCenter::IAP->GetIapInfo(info.sku);
    _shopInfo = info;
    Object().SetName(info.sku);
    _onPurchaseSuccess = std::move(onPurchaseSuccess);

    countTxt->SetText(FormatCount(info.count));
    priceTxt->SetText(_iapInfo ? "$ " + Numbers::General(_iapInfo->price) : "");
    // With five pictures, iconId 0 shows the first and 9 the fifth.
    const int picture = std::clamp(info.iconId, 1, static_cast<int>(pictures.size()));
    iconContent->SetSprite(pictures[static_cast<std::size_t>(picture - 1)]);
    tipObj->SetActive(info.discount > 0);
    tipTxt->SetText(fmt::format("{}<size=30>%\nMore</size>", info.discount));
}

void ShopViewBullionItem::Purchase() {
    if (!_iapInfo) {
        return;
    }
    // The pack is copied and the cell held by handle, because the result may come after the cell
    // is gone.
    const auto onResult = [cell = Handle<ShopViewBullionItem>(this), pack = _shopInfo](bool ok, const std::string&) {
        if (!ok) {
            return;
        }
        AnimationExtension::GetBullionAnimation(pack.count, BurstLevel(pack.iconId), EffectLayer::kForms, true);
        if (cell && cell->_onPurchaseSuccess) {
            cell->_onPurchaseSuccess();
        }
        SoundExtension::PlaySound(EnumSound::IapBuy);
    };
    GameComponentCenter::IAP->Purchase("ShopView", *_iapInfo, onResult);
}

// Pictures 1 to 3 are raised by one, so 3 and 4 both give 4; 5 and above give 5.
int ShopViewBullionItem::BurstLevel(int iconId) {
    constexpr int kFirstUnraised = 4;
    constexpr int kBiggest = 5;
    return std::min(iconId < kFirstUnraised ? iconId + 1 : iconId, kBiggest);
}

std::string ShopViewBullionItem::FormatCount(int count) {
    constexpr int kGroup = 1000;
    if (count <= 0) {
        return {};
    }
    if (count < kGroup) {
        return std::to_string(count);
    }
    // The higher groups come from the recursion, and the padding keeps inner zeros: 1005000
    // becomes 1, 005 and 000.
    return fmt::format("{}<size=25> </size>{:03}", FormatCount(count / kGroup), count % kGroup);
}

}  // namespace kelvario
