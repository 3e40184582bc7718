/*
 * Shows one upgradable item and buys its levels. Init binds the row to its item and SetUi draws it
 * as locked, in progress or finished, with _info as the level owned and _nextInfo as the one for
 * sale. A click or hold runs ClickBtn: DoUpgrade changes the data, SetUi redraws, and the effects
 * for a plain level, a first level or a new stage follow. Money changes reach SetBtnStates alone,
 * which recolours the button. SetLevel is the one place that moves both infos, so they stay a
 * pair.
 */
#include "ui/features/upgrade/upgrade_view_item.h"

#include "data/collection_util.h"
#include "data/constant.h"
#include "data/modules/data_map.h"
#include "data/modules/data_upgrade_info_map.h"
#include "data/player/user_game_data_component.h"
#include "engine/render/image.h"
#include "engine/scene/fields.h"
#include "engine/text/text.h"
#include "engine/tween/tweens.h"
#include "events/activity_controller.h"
#include "framework/config/config_component.h"
#include "framework/event/event_component.h"
#include "game/effects/animation_extension.h"
#include "game/game_events.h"
#include "ui/features/upgrade/upgrade_feedback.h"
#include "ui/main/world_art.h"
#include "ui/ui_extension.h"
#include "ui/widgets/hold_btn.h"
#include "ui/widgets/press_animation.h"
#include "ui/widgets/progress_animation.h"
#include "ui/widgets/stamp.h"
#include "util/loading/material_loader.h"
#include "util/loading/sprite_loader.h"
#include "util/sound/enum_sound.h"
#include "util/sound/sound_extension.h"
#include "util/text/double_extension.h"

namespace kelvario {
namespace {

constexpr float kUnlockLightX = 200;
constexpr float kUnlockLightDelay = 0.4f;
constexpr float kUnlockLightSeconds = 0.5f;
constexpr Vec2 kTipAboveIcon{0, 0.5f};

constexpr float kLongPriceWidth = 112;
constexpr float kGapBeforeLongPrice = 5;
constexpr float kGapBeforePrice = 13;

constexpr float kStarGoneSeconds = 47.0f / 60;
constexpr float kStarOvershoot = 1.2f;
constexpr float kStarGrowSeconds = 2.0f / 15;
constexpr float kStarSettleSeconds = 0.1f;

// The event world shows what a level adds as money a second, the normal world as a percentage.
std::string GainText(double profit, std::string_view baseIncomeName, TypeOfCollection buff) {
    // The normal world uses profit alone and ignores the other two arguments. In the event world
    // the map's Multiple, raised by the cards, is multiplied by the configured base and the
    // profit: 2 * 10 * 0.5 makes 10 a second.
    if (!Player().IsInEvent()) {
        return DoubleExtension::PercentageWithSign(profit);
    }
    const double multiple = CollectionUtil::BuffValue(DataOf<DataMap>().GetCurrentDRMap()->Multiple, buff);
    return DoubleExtension::MinifyFormat(multiple * GameComponentCenter::Config->GetInt(baseIncomeName) * profit) +
           "/s";
}

}  // namespace

KV_REGISTER_COMPONENT(UpgradeViewItem);

void UpgradeViewItem::Bind(Fields& fields) {
    KV_FIELD(fields, maxObj);
    KV_FIELD(fields, progressObj);
    KV_FIELD(fields, lockedObj);
    KV_FIELD(fields, tapObj);
    KV_FIELD(fields, passObj);
    KV_FIELD(fields, levelObj);
    KV_FIELD(fields, progress);
    KV_FIELD(fields, upgradeBtn);
    KV_FIELD(fields, moneyImg);
    KV_FIELD(fields, iconImg);
    KV_FIELD(fields, upgradeLightImg);
    KV_FIELD(fields, nameTxt);
    KV_FIELD(fields, levelTxt);
    KV_FIELD(fields, tapIncomeTxt);
    KV_FIELD(fields, passIncomeTxt);
    KV_FIELD(fields, priceTxt);
    KV_FIELD(fields, tsfStar);
    KV_FIELD(fields, tsfTick);
    KV_FIELD(fields, tsfUnlockLight);
}

void UpgradeViewItem::SetUpgradeIconImg(const Handle<Image>& image, const std::string& elementName) {
    WorldArt::SetSpriteOfMap(image, Constant::Atlas::Upgrade, "UpgradeView_" + elementName, true);
}

void UpgradeViewItem::Listen(EventSubscriber& events) {
    events.Subscribe<UserMoneyChangedEventArgs>(this, &UpgradeViewItem::SetBtnStates);
}

void UpgradeViewItem::Init(const RowPtr<DRUpgradeInfoMap>& info, const RowPtr<DRUpgradeItem>& item) {
    _upgradeItem = item;
    _maxLevel = DataOf<DataUpgradeInfoMap>().GetUpgradeMaxLevelById(item->Id);
    // The stage owned at the start is the baseline, so ClickBtn celebrates just the stages reached
    // from here on.
    _lastBigLevel = info->BigLevel;
    Object().SetName(item->ResourceName);
    nameTxt->SetText(item->ElementName);
    SetUpgradeIconImg(iconImg, item->ResourceName);
    // Parks the light at the left end of the path that ShowNewInStudio sends it along.
    tsfUnlockLight->SetLocalPosition({-kUnlockLightX, 0});
    upgradeBtn->onClick.Connect(this, &UpgradeViewItem::ClickBtn);
    // Holding goes through the same ClickBtn as a click, so a repeated purchase is checked against
    // the money again.
    upgradeBtn->AddHoldListener([this] { ClickBtn(); });
    SetUi(info);
}

SceneObject& UpgradeViewItem::TsfUpgradeBtn() const {
    return upgradeBtn->Object();
}

double UpgradeViewItem::Price() const {
    // This is the price of the next level, so it changes as soon as SetLevel has moved on.
    return DataOf<DataUpgradeInfoMap>().GetUpgradePrice(_nextInfo);
}

bool UpgradeViewItem::CanUpgrade() const {
    // _nextInfo is tested first, so no price is asked for when there is no further level. Having
    // exactly the price is enough.
    return _nextInfo && Player().CurrentMoney() >= Price();
}

void UpgradeViewItem::SetLevel(const RowPtr<DRUpgradeInfoMap>& info) {
    _info = info;
    // An empty _nextInfo means that there is nothing more to buy; CanUpgrade, SetUi and
    // SetBtnStates test for it.
    _nextInfo = DataOf<DataUpgradeInfoMap>().GetUpgradeInfoByIdAndLevel(ItemId(), info->Level + 1);
}

void UpgradeViewItem::SetUi(RowPtr<DRUpgradeInfoMap> info) {
    // Must come first, as the tests and texts below read _info and _nextInfo.
    SetLevel(info);
    const bool isLocked = DataOf<DataUpgradeInfoMap>().IsLockedById(ItemId());
    // Locked takes precedence over finished. A row also counts as finished when no next level is
    // found, whatever IsMax says.
    const bool isMax = !isLocked && (IsMax() || !_nextInfo);
    lockedObj->SetActive(isLocked);
    levelObj->SetActive(!isLocked);
    tapObj->SetActive(!isLocked);
    passObj->SetActive(!isLocked);
    progressObj->SetActive(!isLocked && !isMax);
    maxObj->SetActive(isMax);
    TsfUpgradeBtn().SetActive(!isMax);
    // A finished row has no next level to price, so it leaves before the price and button are set.
    if (isMax) {
        ShowMax();
        return;
    }
    // A locked row keeps its button and price but goes without the level, the gains and the
    // progress bar.
    if (!isLocked) {
        ShowNextLevel();
    }
    SetTxt();
    SetBtnStates();
}

void UpgradeViewItem::ShowMax() {
    Stamp(*tsfTick);
    levelTxt->SetText("Max");
    tapIncomeTxt->SetText("Max");
    passIncomeTxt->SetText("Max");
}

void UpgradeViewItem::ShowNextLevel() {
    levelTxt->SetText(UpgradeFeedback::LevelText(_info->Level));
    tapIncomeTxt->SetText(GainText(_nextInfo->IncreasedTapProfit, "TapPerSecondBase", TypeOfCollection::TapIncomeUp));
    passIncomeTxt->SetText(
        GainText(_nextInfo->IncreasedIdleProfit, "MoneyPerSecondBase", TypeOfCollection::IdleIncomeUp));

    const auto [start, end] =
        DataOf<DataUpgradeInfoMap>().GetUpgradeBigLevelInfoByIdAndBigLevel(ItemId(), _info->BigLevel);
    // The bar covers the current stage: from 10 to 25, level 16 gives 6 / 15 = 0.4. At or past the
    // end it is set to 0 and the division is skipped.
    const bool isOnTheWay = _info->Level < end;
    progress->Set(isOnTheWay ? static_cast<float>(_info->Level - start) / static_cast<float>(end - start) : 0, false,
                  true);
}

// The cash icon and the price are centred on the button as a pair.
void UpgradeViewItem::SetTxt() {
    priceTxt->SetText(DoubleExtension::MinifyFormatUpgradePrice(Price()));
    // A price too long for its box counts with the box's width, so that the pair is centred by
    // what the box can hold.
    const float textWidth = std::min(priceTxt->PreferredWidth(), priceTxt->Object().Width());
    const float iconWidth = moneyImg->Object().Width();
    const float gap = textWidth > kLongPriceWidth ? kGapBeforeLongPrice : kGapBeforePrice;
    // With a text of 100 and an icon of 40 the gap is 13 and the pair is 153 wide. It starts at
    // -76.5, which puts the icon's centre at -56.5 and the text's at 26.5.
    const float left = -(textWidth + iconWidth + gap) / 2;
    moneyImg->Object().SetLocalPosition({left + iconWidth / 2, 0});
    priceTxt->Object().SetLocalPosition({left + iconWidth + gap + textWidth / 2, 0});
}

void UpgradeViewItem::SetBtnStates() {
    const bool isAffordable = CanUpgrade();
    // The exchange stores the new state and yields the old one. Money can change often, so sprites
    // and material are set again just when the answer flips. Without a next level the stored state
    // is left untouched.
    if (!_nextInfo || std::exchange(m_LooksAffordable, isAffordable) == isAffordable) {
        return;
    }
    SpriteLoader::SetSprite(moneyImg, Constant::Atlas::Common, isAffordable ? "Common_Cash" : "Common_CashGray");
    SpriteLoader::SetSprite(upgradeBtn->TargetImage(), Constant::Atlas::Common,
                            isAffordable ? "Common_BtnGreen" : "Common_BtnGray");
    MaterialLoader::SetMaterial(priceTxt, isAffordable ? "Regular SDF 5 45 12(green)" : "Regular SDF 000000");
    // The press sound follows affordability too, on buttons that have a ButtonAnim.
    if (auto* feel = TsfUpgradeBtn().GetComponent<ButtonAnim>()) {
        feel->SetSoundEnable(isAffordable);
    }
}

// Changes data and tells others, but leaves the drawing to ClickBtn. False means that no level was
// gained.
bool UpgradeViewItem::DoUpgrade() {
    if (!CanUpgrade()) {
        return false;
    }
    SoundExtension::PlaySound(EnumSound::DoUpgrade);
    // Price is read here while _nextInfo is still the level being bought. An empty result ends the
    // purchase with the row's level unchanged.
    const RowPtr<DRUpgradeInfoMap> info = Player().DoUpgradeById(ItemId(), Price());
    if (!info) {
        return false;
    }
    // Comes before the event, so that whoever asks this row while handling it finds the new level.
    SetLevel(info);
    GameComponentCenter::Event->FireNow(this, SmallUpgradeEventArgs::Create(ItemId()));
    Player().SavePigBankBullion();
    ActivityController::Instance().CheckActivity();
    return true;
}

void UpgradeViewItem::ClickBtn() {
    if (!DoUpgrade()) {
        return;
    }
    _upgradeLightSeq = UpgradeFeedback::Flash(upgradeLightImg);
    SetUi(_info);
    // Has to be worked out before ShowNewStage, which moves _lastBigLevel up to the current stage.
    const bool isNewStage = _info->BigLevel > _lastBigLevel;
    UpgradeFeedback::Track(*_upgradeItem, _info->Level, isNewStage, "item_page");
    // Level 1 is the first one bought, so the item is announced as new in place of the usual tip.
    if (_info->Level == 1) {
        ShowNewInStudio();
    } else {
        AnimationExtension::ShowTip("UPGRADED!", iconImg->Object().WorldPosition() + kTipAboveIcon);
    }
    if (isNewStage) {
        ShowNewStage();
    }
    // Once the map's progress is full, the list closes itself.
    if (DoubleExtension::IsFull(Player().GetCurrentMapProgress())) {
        UIExtension::CloseUIForm(EnumUIForm::UpgradeView);
    }
}

void UpgradeViewItem::ShowNewInStudio() {
    GameComponentCenter::Event->FireNow(this, NewSkinEventArgs::Create(ItemId(), _info->BigLevel));
    // The light waits 0.4 seconds and crosses in 0.5, so it is done 0.9 seconds after the
    // purchase.
    Tweens::LocalMoveX(tsfUnlockLight, kUnlockLightX, kUnlockLightSeconds)
        .SetEase(Ease::Linear)
        .SetDelay(kUnlockLightDelay);
}

void UpgradeViewItem::ShowNewStage() {
    // Without this, the next small level would count as a new stage again and award another star.
    _lastBigLevel = _info->BigLevel;
    GameComponentCenter::Event->FireNow(this, NewSkinEventArgs::Create(ItemId(), _info->BigLevel));
    // The row may be destroyed before the star calls back, so the callback holds a handle and
    // tests it where a bare this could dangle.
    UpgradeFeedback::AwardStar(*_upgradeItem, tsfStar->WorldPosition(), {}, [row = Handle<UpgradeViewItem>(this)] {
        if (row) {
            row->RegrowStar();
        }
    });
    Player().CheckGuideBox();
}

void UpgradeViewItem::RegrowStar() {
    // The row's own star vanishes at once and stays away for 47/60 of a second. It then grows to
    // 1.2 and settles at 1, about 1.02 seconds in all.
    tsfStar->SetLocalScale(0);
    m_StarSeq = Sequence(this)
                    .AppendInterval(kStarGoneSeconds)
                    .Append(Tweens::Scale(tsfStar, kStarOvershoot, kStarGrowSeconds).SetEase(Ease::InOutSine))
                    .Append(Tweens::Scale(tsfStar, 1, kStarSettleSeconds).SetEase(Ease::InOutSine));
}

}  // namespace kelvario
