#pragma once

#include <functional>
#include <memory>

namespace kelvario {

class DelayTimer;
class SportsActivityBase;

// Lets a page wait for the leaderboard: asks the activity once a second until it is ready to be shown.
class ShowSportsViewHandler {
public:
    ShowSportsViewHandler() = default;
    ShowSportsViewHandler(const ShowSportsViewHandler&) = delete;
    ShowSportsViewHandler& operator=(const ShowSportsViewHandler&) = delete;
    ~ShowSportsViewHandler() { Dispose(); }

    // The callback may run at once, and may dispose of the handler.
    void Check(std::shared_ptr<SportsActivityBase> activity, std::function<void()> onCanShow);
    void Dispose();

private:
    void Poll();

    std::shared_ptr<DelayTimer> _retryTimer;
    std::function<void()> _onCanShowView;
    std::shared_ptr<SportsActivityBase> _sportsActivity;
};

}  // namespace kelvario
