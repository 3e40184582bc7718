/*
 * Keeps up to two income icons in step with the remote models and lets them take turns at showing
 * a bubble. Rebuild replaces the icons and starts the wait; when it ends, ShowBubble picks an
 * icon, and the end of that bubble starts the next wait. One timer is reused throughout. The gift
 * is separate from this cycle and appears in answer to a state change.
 */
#include "ui/features/boosters/ad_booster_handler.h"

#include "engine/scene/fields.h"
#include "engine/scene/object_template.h"
#include "engine/scene/scene_object.h"
#include "game/boosters/ad_booster_component.h"
#include "game/game_component_center.h"
#include "game/game_events.h"
#include "game/screen_links.h"
#include "ui/features/boosters/ad_booster_income_item.h"
#include "ui/features/fans/ad_booster_reward_item.h"
#include "util/time/timer.h"

namespace kelvario {
namespace {

constexpr EnumAdBooster kIdle = EnumAdBooster::DoubleIdleIncome;
constexpr EnumAdBooster kTap = EnumAdBooster::DoubleTapIncome;

bool IsRunning(EnumAdBooster type) {
    return GameComponentCenter::AdBooster->IsOngoing(type);
}

}  // namespace

KV_REGISTER_COMPONENT(AdBoosterHandler);

void AdBoosterHandler::Bind(Fields& fields) {
    KV_FIELD(fields, doubleIdleItem);
    KV_FIELD(fields, doubleTapItem);
    KV_FIELD(fields, rewardItem);
    KV_FIELD(fields, incomeContentTra);
    KV_FIELD(fields, rewardContentTra);
    KV_FIELD(fields, _incomeBubbleInterval);
}

void AdBoosterHandler::OnCreate() {
    // Lets other code ask for the gift through the screen links, without knowing this class.
    Screens().GetCurGift.Bind(this, [this] { return GetCurGift(); });
}

void AdBoosterHandler::OnDestroy() {
    // The timer's callback uses this object, so it must not fire after the object is gone.
    Timer::Cancel(_incomeTimer);
}

void AdBoosterHandler::Listen(EventSubscriber& events) {
    events.Subscribe<AdBoosterInitEvent>(this, &AdBoosterHandler::Rebuild);
    events.Subscribe(this, &AdBoosterHandler::OnStateChanged);
    // Builds the icons right away from whatever models exist, in case the event was sent before
    // this subscription.
    Rebuild();
}

void AdBoosterHandler::OnStart() {
    SetList();
}

void AdBoosterHandler::Rebuild() {
    // The icons come first, because SetIncomeDelayTimer does nothing while neither of them exists.
    SetList();
    SetIncomeDelayTimer();
}

void AdBoosterHandler::SetList() {
    // Each new icon moves to the front, so setting the idle one last places it before the tap one.
    SetItem(AdBoosterComponent::TapModel());
    SetItem(AdBoosterComponent::IdleModel());
}

// Safe to repeat: the old icon of the same type is destroyed before its successor is made, so
// OnStart and Rebuild can both run without doubling icons. A missing model, or one of another
// type, leaves the present icons alone.
void AdBoosterHandler::SetItem(const std::optional<AdBoosterDoubleIncomeRemoteModel>& model) {
    if (!model || (model->adBoosterType != kIdle && model->adBoosterType != kTap)) {
        return;
    }
    const bool isIdle = model->adBoosterType == kIdle;
    // A reference, so that the assignment below updates the member itself.
    Handle<AdBoosterIncomeItem>& live = isIdle ? _idleIncomeItem : _tapIncomeItem;
    if (live) {
        live->Object().Destroy();
    }
    SceneObject& icon = Instantiate(isIdle ? *doubleIdleItem : *doubleTapItem, incomeContentTra.Get());
    live = icon.GetComponent<AdBoosterIncomeItem>();
    live->Init(*model);
    icon.SetAsFirstSibling();
}

void AdBoosterHandler::SetIncomeDelayTimer() {
    if (!_idleIncomeItem && !_tapIncomeItem) {
        return;
    }
    // Winds the existing timer back instead of making a second one, which would run a bubble cycle
    // of its own.
    if (_incomeTimer) {
        _incomeTimer->Pause();
        _incomeTimer->Restart();
        return;
    }
    _incomeTimer = Timer::DelayAction(
        static_cast<float>(_incomeBubbleInterval), [this] { ShowBubble(); }, {}, false, this);
}

// The bubble takes turns between the two icons, and passes over a booster that runs already.
void AdBoosterHandler::ShowBubble() {
    // At first the last type is None, so the idle icon begins. After idle comes tap; if tap is
    // running, the choice falls back to idle, which may then show twice in a row.
    EnumAdBooster chosen = _lastBubbleType == kIdle ? kTap : kIdle;
    if (IsRunning(chosen)) {
        const EnumAdBooster other = _lastBubbleType == kIdle ? kIdle : kTap;
        if (IsRunning(other)) {
            // With both boosters running there is nothing to invite to, so another wait begins and
            // the turn stays as it was.
            SetIncomeDelayTimer();
            return;
        }
        chosen = other;
    }
    const Handle<AdBoosterIncomeItem>& icon = chosen == kIdle ? _idleIncomeItem : _tapIncomeItem;
    if (icon) {
        // The next wait starts when the bubble reports its end, so the time it is on screen is not
        // part of the interval.
        icon->ShowBubble([this] { SetIncomeDelayTimer(); });
    }
    _lastBubbleType = chosen;
}

void AdBoosterHandler::OnStateChanged(const AdBoosterStateChangedEventArgs& change) {
    // The gift falls due when the timer of this one booster is no longer running; other boosters'
    // changes are ignored.
    if (change.type != EnumAdBooster::MixMoneyBullion || change.IsTimerOngoing) {
        return;
    }
    _rewardItem = Instantiate(*rewardItem, rewardContentTra.Get());
    _rewardItem->GetComponent<AdBoosterRewardItem>()->Init();
}

}  // namespace kelvario
