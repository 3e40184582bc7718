/*
 * Counts the money figure up or down to the player's balance. Large gains are held back in
 * m_AnimationMoneyCache until the first coin of their burst lands, so the figure aims at the
 * balance less that amount. OnMoneyChanged sorts the gains, CountUpMoney handles the ordinary
 * ones, and OnCashCoinArrived releases what was held. Both kinds of count run through CountMoneyTo
 * and start from m_CurrentMoneyShow.
 */
#include "ui/main/main_view.h"

#include "data/player/user_game_data_component.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/tween/tweens.h"
#include "framework/animation/animation_events.h"
#include "game/effects/anim_info.h"
#include "game/game_events.h"
#include "services/analytics/behavior_tracker_util.h"
#include "util/text/double_extension.h"

namespace kelvario {
namespace {

constexpr Color kTapColor = Color::FromHex(0x43f27b);
constexpr Color kIdleColor = Color::FromHex(0xfffae4);

constexpr double kSecondsOfIncomeShownAtOnce = 2;
constexpr float kTapCountSeconds = 1;
constexpr float kIdleCountSeconds = 0.8f;
constexpr float kCatchUpSeconds = 0.5f;
constexpr int kStepsPerCalmRedraw = 3;

constexpr float kPulseScale = 1.1f;
constexpr float kPulseOutSeconds = 0.183f;
constexpr float kPulseBackSeconds = 0.283f;

// A gain that no second of income explains comes with a burst of coins. The first credit after a release was still
// earned at the tap rate, so that rate counts too.
bool ComesWithCoins(double gain) {
    // The gain must beat both rates: with 100 idle and 300 by tap, 500 is simply counted and 700
    // waits for coins.
    return gain > kSecondsOfIncomeShownAtOnce * Player().CurrentIdleMoneyCache() &&
           gain > kSecondsOfIncomeShownAtOnce * Player().CurrentTapMoney();
}

}  // namespace

void MainView::OnMoneyChanged(const UserMoneyChangedEventArgs& event) {
    if (ComesWithCoins(event.ChangeCount)) {
        m_AnimationMoneyCache += event.ChangeCount;
    } else {
        CountUpMoney();
    }
}

void MainView::CountUpMoney() {
    // A catch-up in progress is left alone. It ends by reading the balance afresh, which takes in
    // this change too.
    if (m_TweenGetMoney.IsPlaying()) {
        return;
    }
    // With a balance of 1000 and 300 still held back, the figure counts to 700.
    const double target = Player().CurrentMoney() - m_AnimationMoneyCache;
    m_TweenNormalMoneyUpdate =
        IsTapping() ? CountMoneyTo(target, kTapCountSeconds, 1).SetEase(Ease::Linear)
                    : CountMoneyTo(target, kIdleCountSeconds, kStepsPerCalmRedraw).SetEase(Ease::OutCirc);
}

void MainView::OnCashCoinArrived(const SingleAnimationCompletedEvent& event) {
    m_CashSeq = PulseIcon(*cashTra);
    // The cast gives null if the event carries something other than a bool. Such a coin makes the
    // icon pulse but releases no money.
    const bool* isFirstCoin = std::any_cast<bool>(&event.UserData);
    if (!isFirstCoin || !*isFirstCoin || m_AnimationMoneyCache <= 0) {
        return;
    }
    // Cleared before the count starts, so that its end shows the full balance. The ordinary count
    // is killed because both would write the same figure.
    m_AnimationMoneyCache = 0;
    m_TweenNormalMoneyUpdate.Kill();
    m_TweenGetMoney = CountMoneyTo(Player().CurrentMoney(), kCatchUpSeconds, kStepsPerCalmRedraw)
                          .SetEase(Ease::InOutSine)
                          .OnKill([this] { Highlight(*_txtCurrentMoney, false); });
    Highlight(*_txtCurrentMoney, true);
}

void MainView::OnBullionCoinArrived(const SingleAnimationCompletedEvent& event) {
    const auto* arrival = std::any_cast<BullionArrival>(&event.UserData);
    // An arrival without this data pulses as well; just one marked as in the shop does not.
    if (!arrival || !arrival->isInShop) {
        m_BullionSeq = PulseIcon(*bullionTra);
    }
}

Tween MainView::CountMoneyTo(double target, float seconds, int stepsPerRedraw) {
    auto step = [this, stepsPerRedraw, steps = 0](double value) mutable {
        // Kept on each step, even those not drawn, so that a count that takes over starts from the
        // right value. With 3 steps per redraw, steps 0, 3 and 6 are drawn.
        m_CurrentMoneyShow = value;
        if (steps++ % stepsPerRedraw == 0) {
            ShowMoney(value);
        }
    };
    return Tweens::Value(this, m_CurrentMoneyShow, target, seconds, step).OnComplete([this] {
        // Draws the end value, which the step count may have skipped, and picks up changes made
        // meanwhile.
        ShowMoney(Player().CurrentMoney() - m_AnimationMoneyCache);
    });
}

void MainView::ShowMoney(double value) {
    // Happens when more is held back than the player has: 200 left with 500 held gives -300. The
    // hold is dropped and the whole balance shown.
    if (value < 0) {
        m_AnimationMoneyCache = 0;
        value = Player().CurrentMoney();
        BehaviorTrackerUtil::TrackNegativeCashEvent();
    }
    m_CurrentMoneyShow = value;
    _txtCurrentMoney->SetText(DoubleExtension::MinifyFormatTitle(value));
}

void MainView::ShowBullion() {
    _txtCurrentBullion->SetText(Player().CurrentBullionText());
}

void MainView::Highlight(Text& text, bool isHighlighted) const {
    text.SetColor(isHighlighted ? kTapColor : kIdleColor);
    text.SetMaterial(isHighlighted ? _outlineMat : _originalMat);
}

Tween MainView::PulseIcon(SceneObject& icon) {
    // A pulse cut short by the next coin would otherwise leave the icon enlarged at the start.
    icon.SetLocalScale(1);
    return Sequence(this)
        .Append(Tweens::Scale(icon, kPulseScale, kPulseOutSeconds).SetEase(Ease::InOutSine))
        .Append(Tweens::Scale(icon, 1, kPulseBackSeconds).SetEase(Ease::InOutSine));
}

}  // namespace kelvario
