/*
 * Runs the page of one fans' gift, cash or bullion. Opening it unpacks the gift and settles the
 * amount once in _rewardCount, which the labels, the reports and the payout then read. A tap on
 * the ad button shows a rewarded ad, and an earned ad leads through OnAdWatched to the claim and
 * then the close. OnClose uses _isClaimReward to tell a claim from a refusal. The bullion stage is
 * kept in the booster component and not here, so it carries over from one gift to the next.
 */
#include "ui/features/fans/ad_booster_reward_view.h"

#include <algorithm>

#include "data/collection_util.h"
#include "data/player/user_game_data_component.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/core/random.h"
#include "engine/render/image.h"
#include "engine/scene/fields.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "framework/event/event_component.h"
#include "game/boosters/ad_booster_component.h"
#include "game/effects/animation_extension.h"
#include "game/game_component_center.h"
#include "game/game_events.h"
#include "services/ads/ads_show_component.h"
#include "services/analytics/behavior_tracker_util.h"
#include "ui/features/fans/ad_booster_reward_item.h"
#include "ui/widgets/screen_fitting.h"
#include "util/loading/sprite_loader.h"
#include "util/sound/enum_sound.h"
#include "util/sound/sound_extension.h"
#include "util/text/double_extension.h"
#include "util/text/string_extension.h"

namespace kelvario {
namespace {

// Cash and bullion gifts are claimed and cancelled under this one booster kind; which of the two
// it was goes along as a separate flag.
constexpr EnumAdBooster kGift = EnumAdBooster::MixMoneyBullion;
constexpr float kAmountMaxWidth = 320;
constexpr float kAmountHeight = 200;
constexpr int kFlyLevel = 2;
constexpr int kFlyLayer = 3101;

}  // namespace

KV_REGISTER_COMPONENT(AdBoosterRewardView);

int AdBoosterRewardView::BullionAmount(const AdBoosterMixRewardRemoteModel& model, int stageIndex,
                                       const std::function<int(int lo, int hi)>& draw) {
    // An empty list makes last -1, so stage drops below 0 and the fixed count is used. With three
    // ranges, a stageIndex of 5 is held at 2, the last of them.
    const int last = static_cast<int>(model.bullionRange.size()) - 1;
    const int stage = std::min(last, stageIndex);
    if (stage < 0) {
        return model.bullionCount;
    }
    const std::string& range = model.bullionRange.at(static_cast<std::size_t>(stage));
    const std::size_t split = range.find('_');
    // Exactly one underscore is accepted: 5_10 splits at index 1 into 5 and 10, while 5 alone or
    // 5_10_15 falls back to bullionCount.
    if (split == std::string::npos || range.find('_', split + 1) != std::string::npos) {
        return model.bullionCount;
    }
    const auto lo = Numbers::Parse<int>(std::string_view(range).substr(0, split));
    const auto hi = Numbers::Parse<int>(std::string_view(range).substr(split + 1));
    // The test asks whether both halves parsed, not whether they are nonzero, so 0_10 is still a
    // range to draw from.
    return lo && hi ? draw(*lo, *hi) : model.bullionCount;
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

void AdBoosterRewardView::OnOpen(const std::any& userData) {
    GameFormEx::OnOpen(userData);
    // Must be cleared on each opening, or a claim made on an earlier one would keep OnClose from
    // declining this gift.
    _isClaimReward = false;
    FitScreen::FitView(Object());
    if (const auto* gift = std::any_cast<FansGift>(&userData)) {
        _model = gift->first;
        _isCash = gift->second;
    } else {
        Log::Error("The fans' gift page was opened without its gift.");
    }
    titleTxt->SetText(_isCash ? "Instant Money!" : "Bullion!");
    SpriteLoader::SetSprite(mainImg, "Large", _isCash ? "AdBooster_InstantMoney" : "AdBooster_Bullion");

    std::string amountText;
    if (_isCash) {
        // The plan's cashCount is first turned into an amount by the player's data and then raised
        // by the AdCashUp cards. Bullion gets no such raise here.
        _rewardCount =
            CollectionUtil::BuffValue(Player().GetInstantCount(_model.cashCount), TypeOfCollection::AdCashUp);
        amountText = DoubleExtension::MinifyFormat(_rewardCount);
    } else {
        const int stage = GameComponentCenter::AdBooster->bullionStageIndex;
        Log::Debug("[AdBooster] Bullion level : {0}", stage + 1);
        // BullionAmount expects a draw that can return hi itself, hence the + 1: a range of 5_10
        // calls Range(5, 11).
        _rewardCount = BullionAmount(_model, stage, [](int lo, int hi) { return Random::Range(lo, hi + 1); });
        amountText = std::to_string(Numbers::ToInt(_rewardCount));
    }
    rewardCountTxt->SetText(StringExtension::ToSpriteFont(amountText));
    // The width has to be measured after the text is set. Short amounts keep their own width, and
    // long ones are held to the maximum.
    rewardCountTxt->Object().SetSize({std::min(rewardCountTxt->PreferredWidth(), kAmountMaxWidth), kAmountHeight});
    SpriteLoader::SetSprite(rewardImg, "AdBooster", _isCash ? "AdBooster_Cash" : "AdBooster_Bullion");

    // TypeName, CashAmount and GoldAmount are worked out from _isCash and _rewardCount, so this
    // report has to wait until both are settled.
    BehaviorTrackerUtil::TrackShowFansGiftPageEvent(TypeName(), CashAmount(), GoldAmount());
}

void AdBoosterRewardView::WatchAd() {
    BehaviorTrackerUtil::TrackClickFansGiftPageEvent("claim", TypeName(), CashAmount(), GoldAmount());
    // The callback may come after the page has closed. This copy ties it to the present opening,
    // because OnClose renews m_Gift.
    const Owner gift = m_Gift;
    const std::string_view placement = _isCash ? AdPlacement::kGiftCash : AdPlacement::kGiftGold;
    GameComponentCenter::AdsShow->ShowRewardedAd(placement, [this, gift](bool isEarned, bool /*hasOffline*/) {
        // The copy is checked before anything is reached through this. An ad that was not earned
        // changes nothing, so the gift is neither claimed nor declined.
        if (isEarned && gift.IsAlive()) {
            OnAdWatched();
        }
    });
}

void AdBoosterRewardView::OnAdWatched() {
    GameComponentCenter::AdBooster->ClaimReward(kGift, _isCash, _rewardCount);
    // Has to be set before Close, since OnClose would otherwise cancel the gift just claimed and
    // raise the bullion stage.
    _isClaimReward = true;
    // What the page shows is gone with it, so the fly and the reports take their copies first.
    const bool isCash = _isCash;
    const double amount = _rewardCount;
    const std::string type(TypeName());
    const double cash = CashAmount();
    const double gold = GoldAmount();
    Close();
    if (isCash) {
        AnimationExtension::GetCashAnimation(amount, kFlyLevel, kFlyLayer);
    } else {
        SoundExtension::PlaySound(EnumSound::GetGold);
        AnimationExtension::GetBullionAnimation(amount, kFlyLevel, kFlyLayer, false);
        // A claimed bullion gift starts the ranges over from the first. A claimed cash gift leaves
        // the stage where it was.
        GameComponentCenter::AdBooster->bullionStageIndex = 0;
    }
    BehaviorTrackerUtil::TrackClaimFansGiftPageEvent(type, cash, gold);
    GameComponentCenter::Event->Fire(this, CatchGiftEventArgs::Create());
    Player().AddClaimGiftCount();
}

void AdBoosterRewardView::OnClose(bool isShutdown, const std::any& userData) {
    GameFormEx::OnClose(isShutdown, userData);
    // Done ahead of the shutdown check, so that an ad still running is cut off from this gift on
    // either kind of close.
    m_Gift.Renew();
    // A shutdown is not the player's refusal: it sends no close report, cancels nothing and leaves
    // the stage alone.
    if (isShutdown) {
        return;
    }
    BehaviorTrackerUtil::TrackClickFansGiftPageEvent("close", TypeName(), CashAmount(), GoldAmount());
    if (!_isClaimReward) {
        GameComponentCenter::AdBooster->CancelReward(kGift);
        // Refusing a cash gift counts as well. From stage 0, two refusals lead to stage 2, the
        // third range, and BullionAmount caps a stage past the end.
        ++GameComponentCenter::AdBooster->bullionStageIndex;
    }
}

}  // namespace kelvario
