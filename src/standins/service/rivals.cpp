#include "standins/service/rivals.h"

#include "data/rows/map_rows.h"
#include "framework/io/binary_reader.h"
#include "standins/service/service_context.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>

namespace kelvario {
namespace {

// The share of the map's upgrades that the weakest and the strongest rival have bought by the end.
constexpr double kWeakestReach = 0.12;
constexpr double kStrongestReach = 0.93;
// Above 1, so that the field thins out towards the top.
constexpr double kFieldCurve = 1.5;
// Progress is the season's elapsed share to a power in this range: quick at first, as the upgrades are. Early birds
// and late bloomers trade places.
constexpr double kEarliestPace = 0.35;
constexpr double kLatestPace = 0.6;
constexpr int kAvatarCount = 16;

std::vector<double> UpgradePrices(const ServiceContext& context, int mapId) {
    const std::string name = fmt::format("DataTables/Bytes/Group0/UpgradeInfoMap_{}.bytes", mapId);
    const std::string bytes = context.PackagedFile(name).value_or("");
    std::vector<double> prices;
    for (BinaryReader reader(bytes); !reader.AtEnd();) {
        DRUpgradeInfoMap row;
        row.ParseDataRow(reader.ReadBytes(static_cast<std::size_t>(reader.Read7BitEncodedInt32())));
        prices.push_back(row.UpgradePrice);
    }
    if (prices.empty()) {
        throw std::runtime_error(fmt::format("{} is missing or empty.", name));
    }
    return prices;
}

}  // namespace

Rivals::Rivals(const ServiceContext& context, int mapId) : m_Spent(UpgradePrices(context, mapId)) {
    std::erase_if(m_Spent, [](double price) { return price <= 0; });
    m_Spent.push_back(0);
    std::ranges::sort(m_Spent);
    std::partial_sum(m_Spent.begin(), m_Spent.end(), m_Spent.begin());
}

std::vector<TopListModel> Rivals::Standings(const std::vector<std::string>& names,
                                            const GroupActivityModel& season) const {
    const auto played = static_cast<double>(season.cur_timestamp - season.start_timestamp);
    const double elapsed = std::clamp(played / static_cast<double>(season.duration), 0.0, 1.0);

    // The season's number decides who is in form, the same way for every request.
    std::mt19937 dice(static_cast<std::uint32_t>(season.period));
    std::vector<std::size_t> byStrength(names.size());
    std::iota(byStrength.begin(), byStrength.end(), 0);
    std::ranges::shuffle(byStrength, dice);

    std::vector<TopListModel> rows;
    for (const std::size_t rival : byStrength) {
        const double strength = static_cast<double>(rows.size() + 1) / static_cast<double>(names.size());
        const double reach = std::lerp(kWeakestReach, kStrongestReach, std::pow(strength, kFieldCurve));
        const double pace = std::uniform_real_distribution(kEarliestPace, kLatestPace)(dice);
        rows.push_back({
            .user_id = fmt::format("rival_{}", rival + 1),
            .score = std::floor(ScoreAt(reach * std::pow(elapsed, pace))),
            .user_info = {.user_name = names[rival], .picture_url = std::to_string(rival % kAvatarCount + 1)},
        });
    }
    return rows;
}

double Rivals::ScoreAt(double shareOfUpgrades) const {
    const double position = shareOfUpgrades * static_cast<double>(m_Spent.size() - 1);
    const auto bought = static_cast<std::size_t>(position);
    const std::size_t next = std::min(bought + 1, m_Spent.size() - 1);
    return std::lerp(m_Spent[bought], m_Spent[next], position - std::floor(position));
}

}  // namespace kelvario
