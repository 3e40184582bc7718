/*
 * Computes seasons from a packaged plan that is read once, at construction. Seasons are counted
 * from the Unix epoch: period n starts at n times the duration and ends where n + 1 starts.
 * PeriodAt leads from a time to the number, and Season from the number to the full model, with the
 * id as the number's text form.
 */
#include "standins/service/season_calendar.h"

#include "engine/platform/json.h"
#include "standins/service/service_context.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace kelvario {
namespace {

constexpr std::string_view kSeasonsFile = "Service/seasons.json";
constexpr std::string_view kIdPrefix = "season-";
constexpr double kSecondsPerHour = 3600;

// In whole seconds: the game compares the ends of seasons in those.
std::int64_t MillisecondsOfHours(const Json& hours) {
    // Rounding comes before the step to milliseconds: 0.5001 hours are 1800.36 seconds, which
    // gives 1800000.
    return std::llround(hours.get<double>() * kSecondsPerHour) * kMillisecondsPerSecond;
}

}  // namespace

SeasonCalendar::SeasonCalendar(const ServiceContext& context) {
    // A missing file becomes an empty text, which the parser rejects with an exception.
    const Json plan = Json::parse(context.PackagedFile(kSeasonsFile).value_or(""));
    m_Duration = MillisecondsOfHours(plan.at("season_hours"));
    m_Deadline = MillisecondsOfHours(plan.at("deadline_hours"));
    m_WarmUpHours = plan.at("warm_up_hours");
    m_TopListCount = plan.at("top_list_count");
    m_RewardConfig = JsonUtility::Write(plan.at("reward_config"));
    m_RivalNames = plan.at("rivals").get<std::vector<std::string>>();
    for (const Json& theme : plan.at("themes")) {
        m_Themes.push_back({theme.at("map"), theme.at("name"), theme.at("description")});
    }
    // PeriodAt divides by the duration and ThemeOf by the number of themes, so neither may be
    // zero.
    if (m_Duration <= 0 || m_Themes.empty()) {
        throw std::runtime_error(fmt::format("{} needs a length for its seasons and a theme.", kSeasonsFile));
    }
}

std::string SeasonCalendar::ActivityIdOf(int period) {
    return fmt::format("{}{}", kIdPrefix, period);
}

std::optional<int> SeasonCalendar::PeriodOf(std::string_view activityId) {
    const std::optional<int> period =
        activityId.starts_with(kIdPrefix) ? JsonUtility::AsInt(activityId.substr(kIdPrefix.size())) : std::nullopt;
    // An empty optional compares as less than 0, so this turns away unreadable and negative
    // numbers alike.
    return period >= 0 ? period : std::nullopt;
}

int SeasonCalendar::PeriodAt(std::int64_t now) const {
    return static_cast<int>(std::max<std::int64_t>(now, 0) / m_Duration);
}

const SeasonCalendar::Theme& SeasonCalendar::ThemeOf(int period) const {
    // With three themes, periods 0 to 3 take themes 0, 1, 2 and 0. The period must not be
    // negative.
    return m_Themes[static_cast<std::size_t>(period) % m_Themes.size()];
}

// `now` is only passed on as cur_timestamp; it need not lie within the period.
GroupActivityModel SeasonCalendar::Season(int period, std::int64_t now) const {
    const Theme& theme = ThemeOf(period);
    return {
        .activity_id = ActivityIdOf(period),
        .activity_name = fmt::format("{}_{}_{}", theme.map, theme.name, m_WarmUpHours),
        .description = theme.description,
        .duration = m_Duration,
        .start_timestamp = period * m_Duration,
        .end_timestamp = period * m_Duration + m_Duration,
        .deadline = m_Deadline,
        .cur_timestamp = now,
        .period = period,
        .top_list_count = m_TopListCount,
        .reward_config = m_RewardConfig,
        .required_members = 1,
    };
}

}  // namespace kelvario
