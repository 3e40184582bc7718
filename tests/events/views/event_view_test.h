#pragma once

#include <memory>
#include <string>

#include "engine/platform/json.h"
#include "engine/scene/scene_object.h"
#include "events/event_activity.h"
#include "support/rules_test.h"
#include "support/scripted_service.h"

namespace kelvario {

// The event's reward pages in the whole game, on map 5, with a season that the test writes and a leaderboard that the
// test serves. The icon and the enter page are blank: the tests make their calls.
class EventViewTest : public RulesTest {
protected:
    static constexpr std::int64_t kHour = 3600;
    static constexpr std::int64_t kSeasonSeconds = 72 * kHour;
    // Too late to join the local service's season of that time, so the test's own is the only one.
    static constexpr std::int64_t kBetweenSeasons = 7001 * kSeasonSeconds - kHour / 2;

    void SetUp() override;

    // Opens a season, with these changes to a plain one.
    std::shared_ptr<EventActivity> OpenSeason(const Json& changes = Json::object());
    // What the service answers to a leaderboard request from now on.
    void ServeLeaderboard(const Json& leaderboard);
    // An entry of the top list.
    static Json Entry(const std::string& userId, const std::string& name, double score, int rank,
                      const std::string& picture = "2");
    static std::string OwnUserId();

    GameForm& OpenRewardView(bool isLeaderboard);
    void EnterEventWorld();
    void LeaveEventWorld();
    static void EarnStars(int stars);

    // The object of the open forms that the path ends in; the test fails without one.
    static SceneObject& Find(std::string_view pathEnding);
    static std::string TextAt(std::string_view pathEnding);

    std::unique_ptr<ScriptedService> m_Service;
    std::shared_ptr<EventActivity> m_Event;
};

}  // namespace kelvario
