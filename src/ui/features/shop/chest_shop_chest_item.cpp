/*
 * Shows one shop chest and hands it out, for bullion or, if it is the daily chest, for a rewarded
 * ad. Init can be called again with another id, and picks the free or the bought look by the
 * chest's type. The free look depends on the day's count: while some are left the button works,
 * otherwise a countdown to local midnight takes its place. Both ways of getting a chest end in
 * GiveAndOpen, which adds it to the player's boxes and opens the chest view.
 */
#include "ui/features/shop/chest_shop_chest_item.h"

#include <fmt/core.h>

#include "data/modules/data_box.h"
#include "data/player/user_game_data_component.h"
#include "engine/render/image.h"
#include "engine/scene/fields.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "game/game_component_center.h"
#include "services/ads/ads_show_component.h"
#include "services/analytics/behavior_tracker_util.h"
#include "ui/features/chest/chest_pictures.h"
#include "ui/features/chest/chest_shop_tip_view.h"
#include "ui/features/shop/bullion_payment.h"
#include "ui/ui_extension.h"
#include "util/loading/sprite_loader.h"
#include "util/time/time_utils.h"

namespace kelvario {
namespace {

constexpr std::string_view kPictures = "Shop";
constexpr Color kTitleColor{36 / 255.0f, 42 / 255.0f, 83 / 255.0f, 1};
constexpr Color kBigChestTitleColor{103 / 255.0f, 56 / 255.0f, 27 / 255.0f, 1};
constexpr Vec2 kBubbleOffset{0, -0.2f};

// 35 becomes three sprites named "3", "5" and "%", so the text's sprite set must hold the ten
// digits and the percent sign.
std::string PercentAsSprites(int percent) {
    std::string text;
    for (const char character : fmt::format("{}%", percent)) {
        text += fmt::format("<sprite name=\"{}\">", character);
    }
    return text;
}

// The shop stays open underneath.
void GiveAndOpen(EnumBox type, const std::string& reason) {
    UIExtension::OpenUIForm(EnumUIForm::OpenChestView, Player().AddBox(type, 1, reason), false, false);
}

}  // namespace

KV_REGISTER_COMPONENT(ChestShopChestItem);

void ChestShopChestItem::Bind(Fields& fields) {
    KV_FIELD(fields, objFree);
    KV_FIELD(fields, objTip);
    KV_FIELD(fields, objAdLoading);
    KV_FIELD(fields, txtFree);
    KV_FIELD(fields, txtCountdown);
    KV_FIELD(fields, txtCardCount);
    KV_FIELD(fields, _txtTitle);
    KV_FIELD(fields, _txtGoldCardRate);
    KV_FIELD(fields, txtPrice);
    KV_FIELD(fields, btnTip);
    KV_FIELD(fields, btnFree);
    KV_FIELD(fields, btnPurchase);
    KV_FIELD(fields, _imgBox);
    KV_FIELD(fields, _imgBg);
    KV_FIELD(fields, _imgCardCountBg);
}

void ChestShopChestItem::OnStart() {
    btnTip->onClick.Connect(this, &ChestShopChestItem::ShowTip);
    btnFree->onClick.Connect(this, &ChestShopChestItem::WatchAd);
    btnPurchase->onClick.Connect(this, &ChestShopChestItem::Purchase);
}

// The countdown stands still while the game is away, and midnight does not wait for it.
void ChestShopChestItem::OnApplicationPause(bool paused) {
    if (!paused && m_Timer) {
        // ShowFreeState starts a countdown only if there is none, so the stale one has to go first
        // for the seconds to be taken from the clock again.
        m_Timer.reset();
        ShowFreeState();
    }
}

void ChestShopChestItem::Init(int boxId) {
    // A reused cell may still be counting down for the daily chest it showed before. Left alone,
    // that timer would later draw the free state over another chest.
    m_Timer.reset();
    _boxData = DataOf<DataBox>().GetBoxDataById(boxId);
    if (!_boxData) {
        // Nothing in Init switches the cell on again, so the caller has to activate it before
        // giving it a new id.
        Object().SetActive(false);
        return;
    }
    Object().SetName(std::string(ToString(Type())));
    ShowChest();

    const bool isFree = Type() == EnumBox::DailyBox;
    btnFree->Object().SetActive(isFree);
    btnPurchase->Object().SetActive(!isFree);
    if (isFree) {
        ShowFreeState();
    } else {
        ShowBoughtState();
    }
}

void ChestShopChestItem::ShowChest() {
    const bool isBig = Type() == EnumBox::BigBox;
    SpriteLoader::SetSprite(_imgBox, ChestPictures::kFolder, ChestPictures::Closed(Type()));
    SpriteLoader::SetSprite(_imgBg, kPictures, fmt::format("Bg_Chest_{}", _boxData->Id));
    objTip->SetActive(isBig);
    _txtTitle->SetText(_boxData->BoxName);
    _txtTitle->SetColor(isBig ? kBigChestTitleColor : kTitleColor);
    txtCardCount->SetText(std::to_string(_boxData->RewardCount));
    // The rate shown is the last entry of the list: 60, 30, 10 shows 10%, and an empty list shows
    // 0%.
    _txtGoldCardRate->SetText(PercentAsSprites(_boxData->Percent.empty() ? 0 : _boxData->Percent.back()));
    // The width of the text changes with the number of digits, so its parent is laid out again at
    // once.
    Layout::RebuildNow(*_txtGoldCardRate->Object().Parent());
}

void ChestShopChestItem::ShowBoughtState() {
    txtPrice->SetText(std::to_string(_boxData->Price));
    SpriteLoader::SetSprite(_imgCardCountBg, kPictures, "Bg_Card Numbers_2");
}

void ChestShopChestItem::ShowFreeState() {
    // Comes before the count is read, so that one left over from an earlier day can be renewed
    // first.
    Player().TryToRefreshDailyChestCount();
    const int left = Player().GetDailyChestCount();
    const bool isAvailable = left > 0;
    if (!isAvailable && !m_Timer) {
        CountDownToMidnight();
    }
    btnFree->SetInteractable(isAvailable);
    SpriteLoader::SetSprite(btnFree->TargetImage(), kPictures,
                            isAvailable ? "Shop_Button_Normal" : "Shop_Button_Daily_Inactive");
    txtFree->SetText(fmt::format("({}/3)", left));
    objFree->SetActive(isAvailable);
    objAdLoading->SetActive(isAvailable);
    txtCountdown->Object().SetActive(!isAvailable);
    SpriteLoader::SetSprite(_imgCardCountBg, kPictures, "Bg_Card Numbers_1");
}

void ChestShopChestItem::CountDownToMidnight() {
    const auto show = [this](std::int64_t seconds) {
        txtCountdown->SetText(TimeUtils::GetRemainTimeString(static_cast<double>(seconds)));
    };
    const auto onMidnight = [this] {
        m_Timer.reset();
        ShowFreeState();
    };
    // At 23:59:50 this is 86400 - 86390 = 10 seconds. At midnight itself it is a whole day, never
    // 0.
    const std::int64_t seconds =
        TimeUtils::DayInSeconds - TimeUtils::GetCurrentLocalSeconds() % TimeUtils::DayInSeconds;
    // Fills the label right away, whenever the timer makes its first report.
    show(seconds);
    m_Timer = std::make_unique<CountDownTimer>(seconds, onMidnight, show);
    m_Timer->StartCountDown();
}

void ChestShopChestItem::Purchase() {
    if (TryPayBullion(_boxData->Price, _boxData->BoxName)) {
        GiveAndOpen(Type(), "gold");
    }
}

void ChestShopChestItem::WatchAd() {
    BehaviorTrackerUtil::TrackClickShopPageEvent("daily_chest");
    // The ad can outlast the cell, so the callback holds a handle instead of this. An earned chest
    // is given in either case; only the redraw needs the cell, and only while it still shows the
    // daily chest.
    const auto onAdEnd = [cell = Handle<ChestShopChestItem>(this)](bool isEarned, bool) {
        if (!isEarned) {
            return;
        }
        Player().BuyDailyChest();
        GiveAndOpen(EnumBox::DailyBox, "free_video");
        if (cell && cell->Type() == EnumBox::DailyBox) {
            cell->ShowFreeState();
        }
    };
    GameComponentCenter::AdsShow->ShowRewardedAd(AdPlacement::kDailyChest, onAdEnd);
}

void ChestShopChestItem::ShowTip() {
    const Vec2 position = btnTip->Object().WorldPosition() + kBubbleOffset;
    UIExtension::OpenUIForm(EnumUIForm::ChestShopTipView, ChestShopTipModel::Create(Type(), position), true, false);
}

}  // namespace kelvario
