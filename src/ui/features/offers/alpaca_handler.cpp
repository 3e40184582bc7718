/*
 * Keeps the alpaca in step with the idle income's doublings. Events about the booster, the
 * purchase and the map lead to SetAlpacaType, which works out the type from the current state and
 * either hides the alpaca or starts the Show routine. Show waits out a change of world before it
 * picks the clip. A story hides the alpaca until it ends.
 */
#include "ui/features/offers/alpaca_handler.h"

#include <fmt/core.h>

#include "data/player/user_game_data_component.h"
#include "engine/animation/skeleton.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "game/boosters/ad_booster_component.h"
#include "game/game_component_center.h"
#include "game/game_events.h"

namespace kelvario {
namespace {

// An event map's clips come in pairs after the career's three: map 10001 has idle4 and idle5.
constexpr int kDoubleClipBase = 19998;
// One less than the other base, so it gives the odd clip of each pair: for map 10002 the bases
// yield idle6 and idle7.
constexpr int kFourTimesClipBase = 19997;

bool IsIdleBoosterRunning() {
    return GameComponentCenter::AdBooster->IsOngoing(EnumAdBooster::DoubleIdleIncome);
}

std::string EventClip(int base) {
    return fmt::format("idle{}", 2 * Player().CurrentMapId() - base);
}

}  // namespace

KV_REGISTER_COMPONENT(AlpacaHandler);

std::string AlpacaHandler::Double() {
    return Player().IsInEvent() ? EventClip(kDoubleClipBase) : "idle2";
}

std::string AlpacaHandler::FourTimes() {
    return Player().IsInEvent() ? EventClip(kFourTimesClipBase) : "idle3";
}

void AlpacaHandler::Bind(Fields& fields) {
    KV_FIELD(fields, _alpacaSkeletonView);
}

void AlpacaHandler::OnStart() {
    m_Events.Subscribe<AdBoosterStateChangedEventArgs>(this, [this](const AdBoosterStateChangedEventArgs& booster) {
        // Other boosters do not touch the idle income, so their changes are ignored.
        if (booster.type == EnumAdBooster::DoubleIdleIncome) {
            SetAlpacaType();
        }
    });
    m_Events.Subscribe<AlpacaPurchaseSuccessEventArgs>(this, &AlpacaHandler::SetAlpacaType);
    m_Events.Subscribe<MapChangedEventArgs>(this, &AlpacaHandler::SetAlpacaType);
    m_Events.Subscribe<StoryStateChangedEventArgs>(this, &AlpacaHandler::OnStoryStateChanged);
    // The events only tell of changes, so the state at the start has to be read once here.
    SetAlpacaType();
}

void AlpacaHandler::SetAlpacaType() {
    const bool isBought = Player().IsUsingAlpaca();
    // A running booster and a bought alpaca together make FourTimes; either one alone is a
    // doubling with its own look.
    if (IsIdleBoosterRunning()) {
        _alpacaType = isBought ? AlpacaType::FourTimes : AlpacaType::NormalDouble;
    } else if (isBought) {
        _alpacaType = AlpacaType::PurchaseDouble;
    } else {
        _alpacaType = AlpacaType::None;
        // A Show still waiting for the world change would turn the alpaca back on, so it is
        // stopped before the object is hidden.
        m_Showing.Stop();
        _alpacaSkeletonView->Object().SetActive(false);
        return;
    }
    PlayAnimation();
}

void AlpacaHandler::PlayAnimation() {
    // Several events can arrive during one change of map. Stopping the earlier routine leaves a
    // single one waiting to play.
    m_Showing.Stop();
    m_Showing = StartRoutine(Show());
}

void AlpacaHandler::OnStoryStateChanged(const StoryStateChangedEventArgs& story) {
    // The type is worked out anew after a story, since the booster may have run out meanwhile.
    if (story.isEnd) {
        SetAlpacaType();
    } else {
        m_Showing.Stop();
        _alpacaSkeletonView->Object().SetActive(false);
    }
}

// The worlds trade their states while the map changes, so the look is chosen only once the change is over.
Routine AlpacaHandler::Show() {
    while (Player().IsEventSwitch()) {
        co_await NextFrame();
    }
    _alpacaSkeletonView->Object().SetActive(true);
    // Type and map id are both read after the wait, so the clip fits the world that the player has
    // ended up in.
    switch (_alpacaType) {
        case AlpacaType::FourTimes:
            _alpacaSkeletonView->Play(FourTimes(), true);
            break;
        case AlpacaType::PurchaseDouble:
            _alpacaSkeletonView->Play(Double(), true);
            break;
        case AlpacaType::NormalDouble:
            // The booster's own look is the same clip on career and event maps.
            _alpacaSkeletonView->Play(Normal, true);
            break;
        case AlpacaType::None:
            break;
    }
}

}  // namespace kelvario
