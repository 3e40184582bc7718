#pragma once

#include "events/protocol/activity_models.h"

#include <string_view>

namespace kelvario {

class ServiceContext;

// The seasons of the local service. They follow each other without a gap, the themes of "Service/seasons.json" in
// turn, so every season that was or will be follows from its number alone.
class SeasonCalendar {
public:
    struct Theme {
        int map = 0;
        std::string name{};
        std::string description{};
    };

    // Throws when the file is missing or unreadable.
    explicit SeasonCalendar(const ServiceContext& context);

    static std::string ActivityIdOf(int period);
    // None for an id that is not one of ours.
    static std::optional<int> PeriodOf(std::string_view activityId);

    int PeriodAt(std::int64_t now) const;
    const Theme& ThemeOf(int period) const;
    GroupActivityModel Season(int period, std::int64_t now) const;
    const std::vector<std::string>& RivalNames() const { return m_RivalNames; }

private:
    std::int64_t m_Duration = 0;
    std::int64_t m_Deadline = 0;
    double m_WarmUpHours = 0;
    int m_TopListCount = 0;
    std::vector<Theme> m_Themes;
    std::string m_RewardConfig;
    std::vector<std::string> m_RivalNames;
};

}  // namespace kelvario
