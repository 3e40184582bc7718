#include "events/show_sports_view_handler.h"

#include "events/sports_activity_base.h"
#include "framework/web/network_component.h"
#include "game/game_component_center.h"
#include "util/time/timer.h"

namespace kelvario {
namespace {

constexpr float kPollSeconds = 1;

}  // namespace

void ShowSportsViewHandler::Check(std::shared_ptr<SportsActivityBase> activity, std::function<void()> onCanShow) {
    Dispose();
    _sportsActivity = std::move(activity);
    _onCanShowView = std::move(onCanShow);
    // A fresh board is demanded; each poll decides whether the stored one will do instead.
    _sportsActivity->IsTryToFetchInfo = true;
    Poll();
}

void ShowSportsViewHandler::Poll() {
    // Without a network the stored leaderboard will do, except as the final one. The game learns that the network is
    // gone only when a request fails, perhaps the one that the demand sent itself, so every poll asks again: neither
    // that demand nor one left by an earlier page may keep the page waiting.
    if (!GameComponentCenter::Network->IsReachable() && !_sportsActivity->HasEnded()) {
        _sportsActivity->IsTryToFetchInfo = false;
    }
    if (!_sportsActivity->CanShowView()) {
        _retryTimer = Timer::DelayAction(kPollSeconds, [this] { Poll(); });
    } else if (const std::function<void()> onCanShow = _onCanShowView) {
        onCanShow();
    }
}

void ShowSportsViewHandler::Dispose() {
    Timer::Cancel(std::exchange(_retryTimer, nullptr));
    _onCanShowView = nullptr;
    _sportsActivity = nullptr;
}

}  // namespace kelvario
