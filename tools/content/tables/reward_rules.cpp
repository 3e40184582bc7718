/*
 * Checks the tables behind rewards: tools, chests, cards, room decorations and the durations that
 * cards can stretch. Each public function takes the shared RuleCheck, looks rows up in its table
 * set and notes a fault for each broken rule, then goes on, so one run can report many faults.
 * Card decks go through one helper, used for the normal deck and again for the deck of each event
 * map. Durations are tested by building each total a deck can produce. The functions pass nothing
 * to each other except the list of faults.
 */
#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>

#include "content/tables/table_rules.h"
#include "data/delimited_text.h"
#include "data/player/player_room.h"

namespace kelvario {
namespace {

constexpr int kToolCount = 6;
constexpr int kTimedToolCount = 3;
// The chest screen has room for this many.
constexpr int kMostCardsInChest = 6;
constexpr double kWholePercent = 100;
constexpr int kTrophiesPerEvent = 3;
constexpr double kSecondsPerMinute = 60;

using Deck = std::span<const SourcedRow<DRCollection>>;

bool Reduces(TypeOfCollection kind) {
    return kind == TypeOfCollection::DonationTimeShorten || kind == TypeOfCollection::BoosterPriceDown ||
           kind == TypeOfCollection::UpgradePriceDown;
}

// Checks one deck against the copies that each card level costs. The two maps are keyed by card
// type and filled as the rows go by, so a fault lands on the row that first breaks a rule, not on
// the earlier rows it conflicts with.
void CheckDeck(RuleCheck& check, const std::string& table, const std::vector<int>& levelCosts) {
    const Deck deck = check.tables.Rows<DRCollection>(table);
    // The emptiness test must come first, since front() and min() both need an element.
    check.RequireOf<DRCollection>(!levelCosts.empty() && levelCosts.front() == 1 && std::ranges::min(levelCosts) > 0,
                                  table, "the first card level costs 1 copy, and every level at least 1");
    std::map<int, int> boosterTypes;
    std::map<int, double> reductions;
    std::set<int> qualities;
    for (const auto& card : deck) {
        // Only cards switched on count towards the qualities, while the other rules in this loop
        // apply to switched-off cards too.
        if (card.Switch) {
            qualities.insert(card.Quality);
        }
        // try_emplace leaves an existing entry alone, so the first card of a type sets the booster
        // type and the later ones are compared with it.
        check.Require(boosterTypes.try_emplace(card.Type, card.BoosterType).first->second == card.BoosterType, card,
                      "cards of one kind share a booster type");
        check.Require(card.BuffKind() != TypeOfCollection::OfflineMaxDurationUp ||
                          card.BoosterType == static_cast<int>(CardBoosterType::Hours),
                      card, "the offline duration is raised in hours");
        // The size comparison alone would let an empty list through when levelCosts is empty as
        // well, and min() below must not get an empty list.
        const bool coversLevels = !card.BoosterValue.empty() && card.BoosterValue.size() >= levelCosts.size();
        if (check.Require(coversLevels, card, "a card has a value for every level") && Reduces(card.BuffKind())) {
            // Adds up the strongest reduction of each card of the type, which is its lowest value.
            // Cards that reach -30 and -40 make -70 and pass; a third one with -30 makes -100 and
            // fails, because the price or time would drop to nothing.
            reductions[card.Type] += std::ranges::min(card.BoosterValue);
            check.Require(std::ranges::max(card.BoosterValue) < 0 && reductions[card.Type] > -kWholePercent, card,
                          "reducing bonuses are negative and never sum to -100 %");
        }
    }
    check.RequireOf<DRCollection>(qualities.size() == kCardQualities.size(), table,
                                  "each quality has a card switched on");
}

// A duration is shown unrounded in its largest unit: 1.25 minutes is fine, 1.1666 hours is not.
bool ReadsWell(double seconds) {
    constexpr double kHundredths = 100;
    constexpr double kNoise = 1e-4;
    // Tries the largest unit first and stops at the first one that fits. 75 seconds are 1.25
    // minutes, or 125 hundredths, and pass; 4200 seconds are 1.1667 hours, or 116.67 hundredths,
    // and fail. std::remainder measures the distance to the nearest whole number, so a value just
    // below one passes as well as one just above.
    for (const double unit : {86400.0, 3600.0, kSecondsPerMinute, 1.0}) {
        if (seconds >= unit) {
            return std::abs(std::remainder(seconds / unit * kHundredths, 1.0)) < kNoise;
        }
    }
    return true;
}

// Whether a duration, counted in `unit` seconds, reads well with any combination of the deck's bonuses of that kind.
bool AlwaysReadsWell(double duration, double unit, Deck deck, TypeOfCollection kind) {
    // Holds each total reachable so far, starting with no card at all. A duration of 10 with one
    // card of 50 % and another of 20 % gives 10, 15, 12 and 17. The set can grow by a factor of
    // the card's levels plus one with each card.
    std::set<double> durations{duration};
    for (const DRCollection& card : deck) {
        if (card.BuffKind() != kind || !card.Switch) {
            continue;
        }
        const bool isPercent = card.BoosterType == static_cast<int>(CardBoosterType::Percent);
        // Loops over a copy, because totals inserted during the loop would otherwise be visited
        // too and get the same card's bonus again.
        for (const double before : std::set(durations)) {
            for (const double bonus : card.BoosterValue) {
                // A percentage is taken from the bare duration, not from the running total, so the
                // order of the cards makes no difference.
                durations.insert(before + (isPercent ? duration * bonus / kWholePercent : bonus));
            }
        }
    }
    return std::ranges::all_of(durations, [&](double value) { return ReadsWell(value * unit); });
}

}  // namespace

void CheckTools(RuleCheck& check) {
    // Exactly six rows, ids from 1 to 6 and the distinct ids that CheckAnyTable asks for together
    // mean that each tool is there once.
    check.RequireOf<DRTools>(check.tables.Rows<DRTools>().size() == kToolCount, "Tools", "there are six tools");
    for (const auto& tool : check.tables.Rows<DRTools>()) {
        check.Require(
            tool.Id >= 1 && tool.Id <= kToolCount && tool.EnumName == ToString(static_cast<EnumRewardItem>(tool.Id)),
            tool, "tools 1 to 6 are EnergyDrink, Coffee, Pizza, Cash10m, Cash1h and Cash5h");
        check.Require(tool.IsTimeTool == (tool.Id <= kTimedToolCount), tool, "the first three tools are timed");
        check.Require(tool.Param > 0 && tool.Price > 0, tool, "a tool has a duration and a price");
    }
}

void CheckChests(RuleCheck& check) {
    for (const auto& [name, rows] : check.tables.All<DRBox>()) {
        for (const EnumBox type : {EnumBox::SmallBox, EnumBox::BigBox, EnumBox::DailyBox}) {
            check.RequireOf<DRBox>(check.tables.Find<DRBox>(static_cast<int>(type), name), name, "chests 1 to 3 exist");
        }
        for (const auto& box : rows) {
            // The size test guards min() against an empty list. The start value 0.0 makes the sum
            // a double, and it has to hit 100 exactly, as 50, 30 and 20 do.
            check.Require(box.Percent.size() == kCardQualities.size() && std::ranges::min(box.Percent) >= 0 &&
                              std::reduce(box.Percent.begin(), box.Percent.end(), 0.0) == kWholePercent,
                          box, "three weights sum to 100");
            check.Require(box.RewardCount >= 1 && box.RewardCount <= kMostCardsInChest, box,
                          "a chest holds 1 to 6 cards");
        }
    }
}

void CheckCards(RuleCheck& check) {
    const auto* firstCard = check.tables.Find<DRCollection>(DRCollection::kFirstCardId);
    check.RequireOf<DRCollection>(
        firstCard && firstCard->Switch && firstCard->CardQuality() == TypeOfCollectionQuality::Legendary, "Collection",
        "card 20, every player's first, is Legendary");
    CheckDeck(check, "Collection", check.config.game_config.collection_booster_upgrade);
    // Each event map brings its own deck and its own level costs. If its table is missing, the
    // deck is empty and fails the rule about qualities.
    for (const auto& map : check.tables.Rows<DRMap>("Map_Event")) {
        const std::string table = NumberedTable("Collection", map.Id);
        CheckDeck(check, table, map.CollectionUpgrade);
        for (const auto& card : check.tables.Rows<DRCollection>(table)) {
            // Both worlds save a card's spent copies under the same key.
            check.Require(!check.tables.Find<DRCollection>(card.Id), card, "event card ids differ from normal ones");
        }
    }
}

void CheckDurations(RuleCheck& check) {
    constexpr std::string_view kRule = "durations, card bonuses included, give short decimals in their unit";
    const GameConfig& game = check.config.game_config;
    for (const auto& [name, deck] : check.tables.All<DRCollection>()) {
        for (const auto& tool : check.tables.Rows<DRTools>()) {
            // Param counts minutes. A timed tool is tried with the deck's bonuses, another one
            // with an empty deck, which leaves just the bare duration to test. A tool whose bare
            // duration fails is reported once for each deck.
            check.Require(AlwaysReadsWell(tool.Param, kSecondsPerMinute, tool.IsTimeTool ? Deck(deck) : Deck(),
                                          TypeOfCollection::BoosterDurationUp),
                          tool, kRule);
        }
        for (const auto& [model, kind] : {std::pair(game.ad_booster_idle_model, TypeOfCollection::IdleAdDurationUp),
                                          std::pair(game.ad_booster_tap_model, TypeOfCollection::TapAdDurationUp)}) {
            // The configured duration is already in seconds, hence the unit 1. A model that is not
            // set passes.
            check.Require(!model || AlwaysReadsWell(model->duration, 1, deck, kind), check.configOrigin, kRule);
        }
    }
    for (const auto& [name, rows] : check.tables.All<DRMapTask>()) {
        for (const auto& row : rows) {
            const auto reward = DelimitedText::ParsePair(row.Reward, ';');
            // Only rewards of type 2 have their second number read as seconds. One that does not
            // parse passes here, since CheckTasksOfMap asks for a positive count.
            check.Require(!row.Reward.starts_with("2;") || !reward || ReadsWell(reward->second), row, kRule);
        }
    }
}

void CheckRoom(RuleCheck& check) {
    std::map<int, int> levels;
    for (const auto& space : check.tables.Rows<DRSpace>()) {
        // The counter of a category starts at 0 and moves on with each row, so the rows of one
        // category must be in rising order, though categories may be mixed. It ends as the number
        // of rows, which the rules below use: two event maps need 1 + 3 * 2 = 7 trophy rows.
        check.Require(space.Level == levels[space.Category]++, space, "levels run from 0 without gaps");
        check.Require(space.Category != PlayerRoom::kTrophyCategory || space.Price == 0, space,
                      "trophies have no price");
    }
    const auto events = static_cast<int>(check.tables.Rows<DRMap>("Map_Event").size());
    check.RequireOf<DRSpace>(levels[PlayerRoom::kTrophyCategory] == 1 + kTrophiesPerEvent * events, "Space",
                             "category 7 has level 0 and three trophies for each event map");
    check.RequireOf<DRSpace>(levels[PlayerRoom::kOutfitCategory] > 0, "Space", "category 8 exists");
}

}  // namespace kelvario
