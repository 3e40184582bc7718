/*
 * Offers popups from four triggers, a loop timer and three events, which all lead to Check. Check
 * gives up unless the player's data is loaded and the main view is free, then tries the popups in
 * order. InitPopup needs the event component in place, since it subscribes there.
 */
#include "game/popup_controller.h"

#include <array>

#include "data/player/user_game_data_component.h"
#include "engine/core/run_state.h"
#include "events/activity_controller.h"
#include "framework/event/event_component.h"
#include "framework/ui/ui_events.h"
#include "game/game_component_center.h"
#include "game/game_events.h"
#include "game/screen_links.h"
#include "ui/ui_extension.h"
#include "util/time/timer.h"

namespace kelvario {
namespace {

constexpr float kCheckSeconds = 1;
// The array sets the order. A new popup needs both an entry here and a case in TryOpen, or it will
// not be opened.
constexpr std::array kPopups{TypeOfPopup::Alpaca, TypeOfPopup::GoldGun, TypeOfPopup::PigBank, TypeOfPopup::Event};

bool TryOpen(TypeOfPopup popup) {
    switch (popup) {
        case TypeOfPopup::Alpaca:
            return Screens().CheckAlpacaPopup();
        case TypeOfPopup::GoldGun:
            return Screens().CheckGoldGunPopup();
        case TypeOfPopup::PigBank:
            return Player().CheckPigBankPopup();
        case TypeOfPopup::Event:
            // It does not say whether it opened a page, which is why it comes last.
            ActivityController::Instance().CheckActivityPopup();
            break;
    }
    return false;
}

}  // namespace

PopupController& PopupController::Instance() {
    return RunState<PopupController>();
}

void PopupController::InitPopup() {
    // The timer doubles as the mark that the subscriptions exist, so a repeated call only runs one
    // more check.
    if (!_loopCheck) {
        EventComponent& events = *GameComponentCenter::Event;
        events.Subscribe<CloseUIFormCompleteEventArgs>(this, &PopupController::Check);
        events.Subscribe<MapHideMaskEventArgs>(this, &PopupController::Check);
        events.Subscribe<BackToGameEventArgs>(this, &PopupController::Check);
        _loopCheck = Timer::LoopAction(
            kCheckSeconds, [this] { Check(); }, {}, false, false, this);
    }
    Check();
}

void PopupController::Check() {
    if (!Player().IsLoadAllData() || !UIExtension::IsInMainView()) {
        return;
    }
    // Starts the second over: after a check caused by an event at 0.7 seconds, the timer is next
    // due at about 1.7.
    Timer::Restart(_loopCheck);
    for (const TypeOfPopup popup : kPopups) {
        if (TryOpen(popup)) {
            // Stopping at the first one that opened keeps a second popup from landing on top of
            // it.
            return;
        }
    }
}

}  // namespace kelvario
