/*
 * Takes the fans' gift from icon to payout. The icon's click draws the kind and hands it to the
 * page with the model; the page fixes the amount on opening, so the figure shown, tracked and paid
 * is the same one. An earned ad leads to Claim, and OnClose tells a payout from a refusal by the
 * mark that Claim leaves. Refusals add up in the booster component's bullionStageIndex, which
 * picks the range for later bullion.
 */
#include "ui/features/boosters/ad_booster_reward.h"

#include <algorithm>

#include "data/collection_util.h"
#include "data/player/user_game_data_component.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/core/random.h"
#include "engine/render/image.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "framework/event/event_component.h"
#include "game/boosters/ad_booster_component.h"
#include "game/effects/animation_extension.h"
#include "game/game_component_center.h"
#include "game/game_events.h"
#include "services/ads/ads_show_component.h"
#include "services/analytics/behavior_tracker_util.h"
#include "ui/ui_extension.h"
#include "ui/widgets/screen_fitting.h"
#include "util/loading/sprite_loader.h"
#include "util/sound/enum_sound.h"
#include "util/sound/sound_extension.h"
#include "util/text/double_extension.h"
#include "util/text/string_extension.h"

namespace kelvario {
namespace {

constexpr EnumAdBooster kGift = EnumAdBooster::MixMoneyBullion;
constexpr Vec2 kLargestAmount{320, 200};
constexpr int kBurstLevel = 2;

bool DrawsCash(const AdBoosterMixRewardRemoteModel& model) {
    // Reaching the maximum settles it as cash without a draw. Below that, a draw above the buffed
    // percentage gives cash: at 0.3, a draw of 0.5 is cash and 0.2 is bullion.
    if (static_cast<float>(Player().GetMixBullionTimes()) >= model.bullionMaxTimes) {
        return true;
    }
    return Random::Value() > CollectionUtil::BuffValue(model.bullionPercentage, TypeOfCollection::GoldenRateUp);
}

// Each declined gift moves the bullion one range up, as far as the last range.
double BullionAmount(const AdBoosterMixRewardRemoteModel& model) {
    const int stage = GameComponentCenter::AdBooster->bullionStageIndex;
    Log::Debug("[AdBooster] Bullion level : {0}", stage + 1);
    const int last = static_cast<int>(model.bullionRange.size()) - 1;
    // An empty list makes both last and index -1, which leads to the flat count. With three
    // ranges, stages 0, 1 and 2 pick their own, and stage 5 stays on index 2.
    const int index = std::min(last, stage);
    if (index < 0) {
        return model.bullionCount;
    }
    const std::string& range = model.bullionRange[static_cast<std::size_t>(index)];
    const std::size_t split = range.find('_');
    // Exactly one underscore is accepted. A text with none or with two gives the flat count, as
    // does an end that is not a number.
    if (split == std::string::npos || range.find('_', split + 1) != std::string::npos) {
        return model.bullionCount;
    }
    const auto low = Numbers::Parse<int>(std::string_view(range).substr(0, split));
    const auto high = Numbers::Parse<int>(std::string_view(range).substr(split + 1));
    if (!low || !high) {
        return model.bullionCount;
    }
    // For a range of 10_20 this passes 10 and 21, so that 20 itself can come up.
    return Random::Range(*low, *high + 1);
}

}  // namespace

KV_REGISTER_COMPONENT(AdBoosterRewardItem);
KV_REGISTER_COMPONENT(AdBoosterRewardView);

void AdBoosterRewardItem::Bind(Fields& fields) {
    KV_FIELD(fields, clickBtn);
}

void AdBoosterRewardItem::Init() {
    clickBtn->onClick.Connect(this, &AdBoosterRewardItem::OnClick);
    BehaviorTrackerUtil::TrackShowFansGiftIconEvent();
}

void AdBoosterRewardItem::OnClick() {
    // The icon goes even when there is no model and no page opens. The rest of the method uses no
    // member, since the object is on its way out.
    Object().Destroy();
    const auto model = AdBoosterComponent::MixModel();
    if (!model) {
        return;
    }
    UIExtension::OpenUIForm(EnumUIForm::AdBoosterRewardView, FansGift{*model, DrawsCash(*model)});
}

void AdBoosterRewardView::Bind(Fields& fields) {
    GameFormEx::Bind(fields);
    KV_FIELD(fields, closeBtn);
    KV_FIELD(fields, watchAdBtn);
    KV_FIELD(fields, mainImg);
    KV_FIELD(fields, rewardImg);
    KV_FIELD(fields, titleTxt);
    KV_FIELD(fields, rewardCountTxt);
}

void AdBoosterRewardView::OnInit(const std::any& userData) {
    GameFormEx::OnInit(userData);
    closeBtn->onClick.Connect(this, [this] { Close(); });
    watchAdBtn->onClick.Connect(this, &AdBoosterRewardView::WatchAd);
}

std::string_view AdBoosterRewardView::TypeName() const {
    return _isCash ? "cash" : "gold";
}

void AdBoosterRewardView::OnOpen(const std::any& userData) {
    GameFormEx::OnOpen(userData);
    // Cleared at each opening, or a refusal after an earlier claim on the same page object would
    // pass as claimed.
    _isClaimReward = false;
    FitScreen::FitView(Object());
    if (const auto* gift = std::any_cast<FansGift>(&userData)) {
        _model = gift->first;
        _isCash = gift->second;
    } else {
        Log::Error("The gift page opened without its gift.");
        _model = AdBoosterComponent::MixModel().value_or(AdBoosterMixRewardRemoteModel{});
        _isCash = true;
    }
    titleTxt->SetText(_isCash ? "Instant Money!" : "Bullion!");
    SpriteLoader::SetSprite(mainImg, "Large", _isCash ? "AdBooster_InstantMoney" : "AdBooster_Bullion");
    if (_isCash) {
        _rewardCount =
            CollectionUtil::BuffValue(Player().GetInstantCount(_model.cashCount), TypeOfCollection::AdCashUp);
        rewardCountTxt->SetText(StringExtension::ToSpriteFont(DoubleExtension::MinifyFormat(_rewardCount)));
    } else {
        _rewardCount = BullionAmount(_model);
        rewardCountTxt->SetText(StringExtension::ToSpriteFont(std::to_string(Numbers::ToInt(_rewardCount))));
    }
    SceneObject& amount = rewardCountTxt->Object();
    // The box follows the text up to 320 units: a preferred width of 180 is kept, 450 becomes 320.
    amount.SetSize({std::min(rewardCountTxt->PreferredWidth(), kLargestAmount.x), kLargestAmount.y});
    SpriteLoader::SetSprite(rewardImg, "AdBooster", _isCash ? "AdBooster_Cash" : "AdBooster_Bullion");
    BehaviorTrackerUtil::TrackShowFansGiftPageEvent(TypeName(), CashAmount(), GoldAmount());
}

void AdBoosterRewardView::WatchAd() {
    BehaviorTrackerUtil::TrackClickFansGiftPageEvent("claim", TypeName(), CashAmount(), GoldAmount());
    // OnClose renews the lifetime, so this token belongs to the present opening alone, and an ad
    // started for an earlier gift cannot claim a later one.
    const Owner gift = m_OpenGift;
    const auto placement = _isCash ? AdPlacement::kGiftCash : AdPlacement::kGiftGold;
    GameComponentCenter::AdsShow->ShowRewardedAd(placement, [this, gift](bool isEarned, bool) {
        if (isEarned && gift.IsAlive()) {
            Claim();
        }
    });
}

void AdBoosterRewardView::Claim() {
    const bool isCash = _isCash;
    const double amount = _rewardCount;
    const std::string type(TypeName());
    GameComponentCenter::AdBooster->ClaimReward(kGift, isCash, amount);
    // Has to be set before Close: OnClose would otherwise cancel the gift and raise the bullion
    // stage although it has just been paid.
    _isClaimReward = true;
    Close();
    if (isCash) {
        AnimationExtension::GetCashAnimation(amount, kBurstLevel, EffectLayer::kForms);
    } else {
        SoundExtension::PlaySound(EnumSound::GetGold);
        AnimationExtension::GetBullionAnimation(amount, kBurstLevel, EffectLayer::kForms, false);
        // Only bullion resets the stage; a cash claim keeps the range already reached for the next
        // bullion.
        GameComponentCenter::AdBooster->bullionStageIndex = 0;
    }
    BehaviorTrackerUtil::TrackClaimFansGiftPageEvent(type, isCash ? amount : 0, isCash ? 0 : amount);
    GameComponentCenter::Event->Fire(this, CatchGiftEventArgs::Create());
    Player().AddClaimGiftCount();
}

void AdBoosterRewardView::OnClose(bool isShutdown, const std::any& userData) {
    GameFormEx::OnClose(isShutdown, userData);
    // Done ahead of the shutdown exit, so that a pending ad is cut off on that path as well.
    m_OpenGift.Renew();
    if (isShutdown) {
        return;
    }
    BehaviorTrackerUtil::TrackClickFansGiftPageEvent("close", TypeName(), CashAmount(), GoldAmount());
    // A refused cash gift raises the stage too. A shutdown has returned by now and counts as no
    // refusal.
    if (!_isClaimReward) {
        GameComponentCenter::AdBooster->CancelReward(kGift);
        ++GameComponentCenter::AdBooster->bullionStageIndex;
    }
}

}  // namespace kelvario
