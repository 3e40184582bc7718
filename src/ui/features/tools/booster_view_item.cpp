/*
 * Shows one tool with its price and carries out its purchase. Init stores the tool and the
 * callback and writes the texts and picture; a click then goes through TryToBuy, which takes the
 * payment, applies the tool and shows the result. Timed and cash tools part ways twice: in how the
 * duration is worked out and worded, and in what follows a purchase. Price serves both the label
 * and the payment.
 */
#include "ui/features/tools/booster_view_item.h"

#include "data/collection_util.h"
#include "data/player/user_game_data_component.h"
#include "data/rows/reward_rows.h"
#include "engine/core/numbers.h"
#include "engine/render/image.h"
#include "engine/scene/fields.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "game/effects/animation_extension.h"
#include "ui/features/shop/bullion_payment.h"
#include "ui/ui_extension.h"
#include "util/loading/sprite_loader.h"
#include "util/sound/enum_sound.h"
#include "util/sound/sound_extension.h"
#include "util/time/time_utils.h"

namespace kelvario {
namespace {

constexpr double kSecondsPerMinute = 60;

// Replaces the first {0} and returns a text without one unchanged. The formatter is given seconds,
// so 30 minutes are passed on as 1800.
std::string WithDuration(std::string text, double minutes) {
    constexpr std::string_view kPlaceholder = "{0}";
    if (const std::size_t at = text.find(kPlaceholder); at != std::string::npos) {
        text.replace(at, kPlaceholder.size(), TimeUtils::GetTimeSingleDHMString(minutes * kSecondsPerMinute));
    }
    return text;
}

// The cash tools' pictures are numbered by size, and a bigger one throws more notes.
int BurstLevel(const DRTools& tool) {
    constexpr int kSmall = 3;
    constexpr int kMedium = 4;
    constexpr int kLarge = 5;
    // The first match wins: a name with a 1 in it gives 3 even if it also holds a 2, and a name
    // with neither digit gives 5.
    if (tool.ImageName.find('1') != std::string::npos) {
        return kSmall;
    }
    return tool.ImageName.find('2') != std::string::npos ? kMedium : kLarge;
}

}  // namespace

KV_REGISTER_COMPONENT(BoosterViewItem);

void BoosterViewItem::Bind(Fields& fields) {
    KV_FIELD(fields, nameTxt);
    KV_FIELD(fields, desTxt);
    KV_FIELD(fields, priceTxt);
    KV_FIELD(fields, buyBtn);
    KV_FIELD(fields, iconImg);
}

void BoosterViewItem::OnStart() {
    // BoosterView runs Init again on the same row at each opening. The click is connected here, so
    // those repeats add no further connections.
    buyBtn->onClick.Connect(this, &BoosterViewItem::TryToBuy);
}

void BoosterViewItem::Init(std::shared_ptr<const DRTools> toolInfo, BuyCallback buySuccess) {
    _info = std::move(toolInfo);
    _buySuccess = std::move(buySuccess);
    Object().SetName(_info->EnumName);

    // Just the timed tools gain from the duration cards. A cash tool keeps its plain Param, and
    // its minutes also go into the name, while a timed tool's name is shown as it stands.
    const double minutes = _info->IsTimeTool
                               ? CollectionUtil::BuffValue(_info->Param, TypeOfCollection::BoosterDurationUp)
                               : static_cast<float>(_info->Param);
    nameTxt->SetText(_info->IsTimeTool ? _info->Name : WithDuration(_info->Name, minutes));
    desTxt->SetText(WithDuration(_info->Des, minutes));
    priceTxt->SetText(std::to_string(Price()));
    SpriteLoader::SetSprite(iconImg, "Shop", "Booster_" + _info->ImageName);
}

int BoosterViewItem::Price() const {
    // Rounds down in the player's favour: a discounted price of 89.1 becomes 89. The value is
    // worked out anew at each call, whereas the label keeps the one from the last Init.
    return Numbers::ToInt(std::floor(CollectionUtil::BuffValue(_info->Price, TypeOfCollection::BoosterPriceDown)));
}

void BoosterViewItem::TryToBuy() {
    SoundExtension::PlaySound(EnumSound::BtnBuyTool);
    // Payment comes first, and a refused one leaves before the tool is applied or anything is
    // reported.
    if (!TryPayBullion(Price(), _info->EnumName)) {
        return;
    }
    const double cash = Player().UseTool(*_info);
    if (!_info->IsTimeTool) {
        // The shop is told to close before the notes are thrown, because they fly on the main
        // view's layer.
        UIExtension::CloseUIForm(EnumUIForm::ShopView);
        AnimationExtension::GetCashAnimation(cash, BurstLevel(*_info), EffectLayer::kMainView);
    } else if (_buySuccess) {
        _buySuccess(*_info);
    }
}

}  // namespace kelvario
