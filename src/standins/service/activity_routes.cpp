/*
 * Answers the season, score upload and leaderboard requests of the events. One ActivityService
 * stands behind all three routes and resolves each activity id to a period, for which the calendar
 * computes the season at the context's current time. Uploads go into the scores table; the
 * leaderboard reads them back, adds the rivals' computed scores and ranks both together. Calendar
 * and rivals are built on first use and kept without a lock, so requests must come in one at a
 * time, as LocalService sees to.
 */
#include "engine/platform/json.h"
#include "standins/service/rivals.h"
#include "standins/service/season_calendar.h"
#include "standins/service/service_context.h"
#include "standins/service/service_router.h"
#include "standins/service/service_routes.h"
#include "standins/service/user_accounts.h"

#include <algorithm>
#include <map>
#include <memory>

namespace kelvario {
namespace {

constexpr int kSeasonOverCode = 40008;
// A score sent in a season's last second may arrive a little late.
constexpr std::int64_t kUploadGraceMs = 10 * kMillisecondsPerSecond;
// Counted to each side of the player: rank 7 gets ranks 5 to 9, while rank 1 gets only 1 to 3.
constexpr int kNearbyRanks = 2;

// Seasons, scores and leaderboards. Everyone who uses one service with one group id plays in the same group.
class ActivityService {
public:
    explicit ActivityService(ServiceContext& context) : m_Context(context) {}

    Json Group(const ServiceRequest& request) {
        // Read once, so that the period and the season's cur_timestamp agree even when a season
        // ends in between.
        const std::int64_t now = m_Context.Now();
        GroupResultModel result{.current_activity = Calendar().Season(Calendar().PeriodAt(now), now)};
        if (const std::string origin = request.Value("origin_activity_id"); !origin.empty()) {
            result.origin_activity = SeasonNamed(origin);
        }
        return result;
    }

    Json UpdateScores(const Json& payload) {
        const UpdateActivitiesScoreModel upload = ReadUpload(payload);
        UserAccounts::CheckId(upload.user_id);
        // The first score that is refused ends the loop by its throw; those after it are not
        // tried.
        m_Context.Data().Transaction([&] {
            for (const UploadScoreModel& score : upload.scores) {
                StoreScore(upload.user_id, score);
            }
        });
        return Json::object();
    }

    Json Leaderboard(const ServiceRequest& request) {
        const GroupActivityModel season = SeasonNamed(request.Value("activity_id"));
        ActivityPlayerInfoModel board{.user_id = request.Value("user_id")};
        const std::vector<TopListModel> rows = RankedRows(request.Value("group_id"), season, board.user_id);

        // Finds the player by the plain id, which works because PlayerRows leaves the id of the
        // asking player unchanged.
        const auto own = std::ranges::find(rows, board.user_id, &TopListModel::user_id);
        if (own != rows.end()) {
            // Without a score, a running season is refused, but one that has ended still gives its
            // top list, so that a player who took no part can see the result.
            board.rank = own->rank;
        } else if (season.cur_timestamp < season.end_timestamp) {
            throw ServiceError::Refusal(kScoreMissingCode, "This player has no score yet.");
        }
        for (const TopListModel& row : rows) {
            if (row.rank <= season.top_list_count) {
                board.top_list.push_back(row);
            }
            // Rank 0 stands for a player without a row. Without this check, ranks 1 and 2 would
            // count as near to it.
            if (board.rank != 0 && std::abs(row.rank - board.rank) <= kNearbyRanks) {
                board.nearby_list.push_back(row);
            }
        }
        return board;
    }

private:
    static UpdateActivitiesScoreModel ReadUpload(const Json& payload) {
        // A payload of the wrong shape makes the conversion throw; it is the client's mistake, so
        // it is reported as a bad request.
        try {
            return payload.get<UpdateActivitiesScoreModel>();
        } catch (const std::exception& error) {
            throw ServiceError::BadRequest(error.what());
        }
    }

    // The calendar's constructor throws when its file is unusable. The optional then stays empty,
    // so that request fails and the next one tries again.
    const SeasonCalendar& Calendar() {
        if (!m_Calendar) {
            m_Calendar.emplace(m_Context);
        }
        return *m_Calendar;
    }

    // Any season is answered, also one that lies ahead: the game closes its season for good when told that it is
    // gone, and a clock that was set back must not cause that.
    GroupActivityModel SeasonNamed(const std::string& activityId) {
        const std::optional<int> period = SeasonCalendar::PeriodOf(activityId);
        if (!period) {
            throw ServiceError::Refusal(kActivityGoneCode, "There is no such season.");
        }
        return Calendar().Season(*period, m_Context.Now());
    }

    // Uploads may overtake each other, and a score only ever rises: the higher one stays.
    void StoreScore(const std::string& userId, const UploadScoreModel& score) {
        const GroupActivityModel season = SeasonNamed(score.activity_id);
        if (score.score < 0) {
            throw ServiceError::BadRequest("A score cannot be negative.");
        }
        // Measured by the service's clock, not the client's. A score is still taken exactly ten
        // seconds after the end, and refused from the next millisecond on.
        if (season.cur_timestamp > season.end_timestamp + kUploadGraceMs) {
            throw ServiceError::Refusal(kSeasonOverCode, "The season is over.");
        }
        // The conflict is on group, period and user, the table's primary key. Name and picture
        // follow the latest upload even if its score is lower: 500 stored and 300 sent leaves 500
        // under the new name.
        m_Context.Data().Run(
            "INSERT INTO scores VALUES (?, ?, ?, ?, ?, ?) ON CONFLICT DO UPDATE SET"
            " score = max(score, excluded.score), user_name = excluded.user_name,"
            " picture_url = excluded.picture_url",
            {score.group_id, std::int64_t{season.period}, userId, score.score, score.user_info.user_name,
             score.user_info.picture_url});
    }

    std::vector<TopListModel> PlayerRows(const std::string& groupId, int period, const std::string& askingUserId) {
        std::vector<TopListModel> rows;
        // An update keeps a row's rowid, so this is the order in which players first entered the
        // season. RankedRows relies on it to settle ties.
        for (const SqlRow& row : m_Context.Data().Run("SELECT user_id, score, user_name, picture_url FROM scores"
                                                      " WHERE group_id = ? AND period = ? ORDER BY rowid",
                                                      {groupId, std::int64_t{period}})) {
            const std::string userId = row.Text(0);
            rows.push_back({
                .user_id = userId == askingUserId ? userId : UserAccounts::PublicId(userId),
                .score = row.Double(1),
                .user_info = {.user_name = row.Text(2), .picture_url = row.Text(3)},
            });
        }
        return rows;
    }

    std::vector<TopListModel> RankedRows(const std::string& groupId, const GroupActivityModel& season,
                                         const std::string& askingUserId) {
        const int mapId = Calendar().ThemeOf(season.period).map;
        // The upgrade table is read only for a map that has no entry yet; seasons on the same map
        // share the entry.
        const Rivals& rivals = m_RivalsByMap.try_emplace(mapId, m_Context, mapId).first->second;

        std::vector<TopListModel> rows = PlayerRows(groupId, season.period, askingUserId);
        std::ranges::move(rivals.Standings(Calendar().RivalNames(), season), std::back_inserter(rows));
        // Being stable, the sort keeps equal scores in the order above: a player comes before a
        // rival, and an earlier player before a later one. Ranks are not shared, so 50, 50, 40
        // become 1, 2, 3.
        std::ranges::stable_sort(rows, std::greater(), &TopListModel::score);
        int rank = 0;
        for (TopListModel& row : rows) {
            row.rank = ++rank;
        }
        return rows;
    }

    ServiceContext& m_Context;
    std::optional<SeasonCalendar> m_Calendar;
    std::map<int, Rivals> m_RivalsByMap;
};

}  // namespace

void AddActivityRoutes(ServiceRouter& router, ServiceContext& context) {
    // The handlers share ownership, so the service lives as long as they do. It only refers to the
    // context, which has to outlive them.
    const auto service = std::make_shared<ActivityService>(context);
    router.Get("/activity-api/group/{group_id}",
               [service](const ServiceRequest& request, const Json&) { return service->Group(request); });
    router.Post("/activity-api/leaderboard/update_scores",
                [service](const ServiceRequest&, const Json& payload) { return service->UpdateScores(payload); });
    router.Get("/activity-api/leaderboard",
               [service](const ServiceRequest& request, const Json&) { return service->Leaderboard(request); });
}

}  // namespace kelvario
