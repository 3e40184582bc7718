#pragma once

#include "events/protocol/activity_models.h"

namespace kelvario {

class ServiceContext;

// The computer's players of one event map. Each works its way up the map's own upgrades, cheapest first, and has
// scored what those cost. So their pace follows the balance tables, and since even the best stops short of the top,
// a player who finishes the map wins.
class Rivals {
public:
    // Throws when the map's upgrade table cannot be read.
    Rivals(const ServiceContext& context, int mapId);

    // A row for each name, without ranks, as things stand at the season's `cur_timestamp`.
    std::vector<TopListModel> Standings(const std::vector<std::string>& names, const GroupActivityModel& season) const;
    // What it costs to buy everything.
    double FinishingScore() const { return m_Spent.back(); }

private:
    double ScoreAt(double shareOfUpgrades) const;

    // What the cheapest 0, 1, 2... upgrades cost together.
    std::vector<double> m_Spent;
};

}  // namespace kelvario
