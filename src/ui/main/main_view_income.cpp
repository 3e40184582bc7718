/*
 * Shows the player's income and the battery on the main view. RefreshIdleMoney has the player
 * update its cached income for the present touch, then SetIdleTxt moves the figure there, at once
 * or by a roll. ShowIncome records each value drawn in m_CurrentIdleMoneyShow, so a new roll
 * starts from what is on screen. The colour depends on the tap state and on both income tweens, so
 * it is set after they change. The battery half turns the charge into a width and a red or green
 * bar.
 */
#include "ui/main/main_view.h"

#include "data/constant.h"
#include "data/player/user_game_data_component.h"
#include "engine/render/image.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/tween/tweens.h"
#include "ui/main/tap_handler.h"
#include "util/loading/sprite_loader.h"
#include "util/text/double_extension.h"

namespace kelvario {
namespace {

constexpr double kSameIncome = 0.01;
constexpr double kIdleToTapSeconds = 0.5;
constexpr double kLongestChangeSeconds = 1;
constexpr Vec2 kLargestIncomeBox{175, 80};

constexpr float kPulseScale = 1.4f;
constexpr float kPulseSeconds = 1.0f / 6;
constexpr float kPulseHoldSeconds = 1.0f / 12;

constexpr float kPressedBatteryScale = 1.15f;
constexpr float kBatteryPressSeconds = 1.0f / 12;
constexpr float kEmptyBatteryWidth = 10;
constexpr float kBatteryChargeWidth = 200;
constexpr float kLowBattery = 0.1f;
constexpr float kLowBatteryBand = 0.01f;

// Paces a roll so that the whole way between the idle and the tap rate takes half a second. With
// rates of 100 and 300, a change of 100 takes 0.25 s, and one of 1000 would take 2.5 s but is cut
// to 1 s. Equal rates give 1 s and avoid a division by zero.
float SecondsToChangeBy(double amount) {
    const double gap = std::abs(Player().CurrentTapMoney() - Player().CurrentIdleMoney());
    const double seconds = gap > 0 ? amount / gap * kIdleToTapSeconds : kLongestChangeSeconds;
    return static_cast<float>(std::min(seconds, kLongestChangeSeconds));
}

}  // namespace

bool MainView::IsTapping() const {
    return _tapHandler->OnTouching() && Player().CurrentBatteryProgress() > 0;
}

void MainView::RefreshIdleMoney(bool isImmediately) {
    // The cache has to change first, because SetIdleTxt takes its target from it.
    Player().ChangeIdleMoneyCache(_tapHandler->OnTouching());
    SetIdleTxt(isImmediately);
}

void MainView::SetIdleTxt(bool isImmediately) {
    const double target = Player().CurrentIdleMoneyCache();
    const double change = target - m_CurrentIdleMoneyShow;
    const bool isTapping = IsTapping();
    // A rise without a press, as after an upgrade, shows at once.
    const bool rolls = isTapping || m_TweenTap.IsPlaying() || change < 0;

    // Killed after IsPlaying was read for the choice above, since a roll under way is itself a
    // reason to go on rolling.
    m_TweenTap.Kill();
    if (!isImmediately && rolls && std::abs(change) > kSameIncome) {
        const auto show = [this](double value) { ShowIncome(value); };
        m_TweenTap = Tweens::Value(this, m_CurrentIdleMoneyShow, target, SecondsToChangeBy(std::abs(change)), show)
                         .SetEase(Ease::InOutSine)
                         .OnComplete([this] {
                             // Reads the cache again, so a change made during the roll is not lost
                             // at its end.
                             ShowIncome(Player().CurrentIdleMoneyCache());
                             SetIncomeColor();
                         });
    } else {
        ShowIncome(target);
    }
    // Comes after the new roll has started, because a playing roll keeps the figure highlighted.
    SetIncomeColor();

    if (isTapping) {
        _tapHandler->Play();
    } else {
        _tapHandler->Stop();
    }
}

void MainView::ShowIncome(double value) {
    m_CurrentIdleMoneyShow = value;
    _txtCurrentIdle->SetText(DoubleExtension::MinifyFormatTitle(value));
    // The box follows the text up to its largest width: a text 120 wide gets 120, one 240 wide
    // gets 175.
    _currentIdleTra->SetSize({std::min(_txtCurrentIdle->PreferredWidth(), kLargestIncomeBox.x), kLargestIncomeBox.y});
}

void MainView::SetIncomeColor() {
    Highlight(*_txtCurrentIdle, IsTapping() || m_TweenTap.IsPlaying() || m_TweenUpgrade.IsPlaying());
}

void MainView::PulseIncome() {
    // The sequence is built once and restarted for later pulses. It lasts 5/12 s: out, hold and
    // back.
    if (!m_TweenUpgrade.IsAlive()) {
        SceneObject& label = _txtCurrentIdle->Object();
        m_TweenUpgrade = Sequence(this)
                             .Append(Tweens::Scale(label, kPulseScale, kPulseSeconds).SetEase(Ease::InOutSine))
                             .AppendInterval(kPulseHoldSeconds)
                             .Append(Tweens::Scale(label, 1, kPulseSeconds).SetEase(Ease::InOutSine))
                             .SetReusable()
                             .OnComplete([this] { RefreshIdleMoney(false); });
    }
    m_TweenUpgrade.Restart();
    RefreshIdleMoney(false);
}

void MainView::PlayBatteryAnimOnTap(bool isTap) {
    m_BatteryTapSeq = Tweens::Scale(tsfBatteryContent, isTap ? kPressedBatteryScale : 1, kBatteryPressSeconds)
                          .SetEase(Ease::InOutSine);
}

void MainView::ShowBattery() {
    const float charge = Clamp01(Player().CurrentBatteryProgress());
    // An empty battery still shows a stub: charge 0 gives a width of 10, 0.5 gives 110 and 1 gives
    // 210.
    imgBatteryProgress->Object().SetWidth(kEmptyBatteryWidth + charge * kBatteryChargeWidth);
    // It turns red as it runs down past the mark, but green however it got above it: an energy drink fills it at once.
    const bool turns =
        m_IsBatteryRed ? charge > kLowBattery : charge < kLowBattery && charge >= kLowBattery - kLowBatteryBand;
    // A green bar turns red at 0.095, while a red one stays red there and needs more than 0.1 to
    // turn green.
    if (turns) {
        SetBatteryRed(!m_IsBatteryRed);
    }
}

void MainView::SetBatteryRed(bool isRed) {
    // ShowBattery picks its next turn by this flag, so it has to change together with the sprite.
    m_IsBatteryRed = isRed;
    SpriteLoader::SetSprite(imgBatteryProgress, Constant::Atlas::MainView,
                            isRed ? "MainView_BatteryProgress_Red" : "MainView_BatteryProgress_Green");
}

void MainView::ShowEnergyDrink(bool isRunning) {
    battery->SetActive(isRunning);
    _objThunder->SetActive(isRunning);
}

}  // namespace kelvario
