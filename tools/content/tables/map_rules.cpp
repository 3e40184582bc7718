/*
 * Tests the tables for maps, upgrade ladders and fan stages, and reports a broken rule against the
 * row that breaks it, or against the table where no single row is to blame. The three public
 * functions share only the RuleCheck, through which they read the tables and report. CheckMaps
 * takes both worlds in turn and hands each map to the check for its world. CheckUpgrades goes map
 * by map, gathers the rows of each item into a ladder and then walks that ladder from its first
 * row. A failed rule does not end the run, so the code after it must cope with bad data.
 */
#include <algorithm>
#include <cmath>
#include <set>

#include "content/tables/table_rules.h"
#include "data/delimited_text.h"
#include "engine/core/strings.h"

namespace kelvario {
namespace {

// The map list keeps exactly the thirteenth map a secret.
constexpr std::size_t kCareerMaps = 13;
constexpr int kFirstAvatarOffset = 3;
// The cards open at the twelfth star and the savings bank at the fifteenth level; the counter has two digits.
constexpr int kLeastStarsOfFirstMap = 12;
constexpr int kMostStarsOfFirstMap = 99;
constexpr int kLeastLevelsOfFirstMap = 15;
constexpr int kBoardOpensByStars = 1;
constexpr int kBoardOpensByUpgrades = 2;

// The avatar is compared as text, so map 1 needs exactly "4" and map 13 needs "16".
void CheckCareerMap(RuleCheck& check, const SourcedRow<DRMap>& map) {
    check.Require(map.Custom == std::to_string(map.Id + kFirstAvatarOffset), map, "map m gives avatar m + 3");
    // Only map 13 may leave the reward empty. On an earlier map an empty reward goes on to the
    // test below.
    if (map.SpaceReward.empty() && map.Id == kCareerMaps) {
        return;  // The last map is never left, so it pays nothing.
    }
    const auto reward = DelimitedText::ParsePair(map.SpaceReward, ';');
    // A reward that does not parse holds no pair and so equals no room level, which makes it fail
    // here without a test of its own. Level 0 is ruled out even when its price is 0.
    const bool isGift = std::ranges::any_of(check.tables.Rows<DRSpace>(), [&](const DRSpace& space) {
        return reward == std::pair(space.Category, space.Level) && space.Level > 0 && space.Price == 0;
    });
    check.Require(isGift, map, "the room reward is 'category;level' of a room level of price 0");
}

void CheckEventMap(RuleCheck& check, const SourcedRow<DRMap>& map) {
    // Text that does not parse becomes kind 0, which is neither of the two kinds below, so it is
    // reported as unreachable.
    const auto [kind, amount] = DelimitedText::ParsePair(map.Custom, ';').value_or(std::pair(0, 0));
    // With '2;30' the map must have at least 30 levels to buy, or its leaderboard could never
    // open.
    const bool isReachable = (kind == kBoardOpensByStars && amount <= check.StarsOf(map.Id)) ||
                             (kind == kBoardOpensByUpgrades && amount <= check.LevelsToBuyOn(map.Id));
    check.Require(isReachable, map, "the leaderboard opens at '1;stars' or '2;upgrades', within what the map has");
    check.Require(!check.tables.Rows<DRTaskBox>(NumberedTable("TaskBox", map.Id)).empty() &&
                      !check.tables.Rows<DRBox>(NumberedTable("Box", map.Id)).empty() &&
                      !check.tables.Rows<DRCollection>(NumberedTable("Collection", map.Id)).empty(),
                  map, "an event map has its own task box, chests and cards");
}

// The ladder must hold at least one row. Rows come in table order and are not sorted, so the rules
// on neighbours also catch rows that are out of order.
void CheckLadder(RuleCheck& check, const std::vector<const SourcedRow<DRUpgradeInfoMap>*>& ladder) {
    const auto& first = *ladder.front();
    check.Require(first.Level == 0 || first.Level == 1, first, "a ladder begins at level 0 or 1");
    check.Require(first.UpgradePrice == 0 && first.BigLevel == 1, first, "the first row is free and at stage 1");
    for (std::size_t index = 0; index < ladder.size(); ++index) {
        const auto& row = *ladder[index];
        check.Require(row.Multi >= 1, row, "Multi is at least 1");
        check.Require(row.IncreasedIdleProfit >= 0 && row.IncreasedTapProfit >= 0, row, "profits are not negative");
        // The first row has no predecessor, and the rules below all compare with one.
        if (index == 0) {
            continue;
        }
        const auto& before = *ladder[index - 1];
        const int stagesOpened = row.BigLevel - before.BigLevel;
        // Levels 0, 1, 2 pass, while 0, 2 fails at the row of level 2.
        check.Require(row.Level == before.Level + 1, row, "a ladder has no gaps");
        check.Require(row.UpgradePrice > before.UpgradePrice, row, "prices rise");
        // In a ladder that begins at level 0, the second row is level 1 and must still be at stage
        // 1.
        check.Require(stagesOpened == 0 || (stagesOpened == 1 && row.Level > 1), row,
                      "the stage rises by at most 1 a level, and never at level 1");
        // Only the last row is really tested, since the first half is true for every row before
        // it.
        check.Require(index + 1 < ladder.size() || stagesOpened == 1, row, "the last row opens the last stage");
    }
}

void CheckItemsOfMap(RuleCheck& check, const SourcedRow<DRMap>& map) {
    const std::string itemTable = WorldTable("UpgradeItem", map.Id >= kFirstEventMapId);
    // The ladders hold pointers to rows of the table set, so the tables must not change until the
    // checks below are done. An entry is made only together with its first row, so no ladder here
    // is empty.
    std::map<int, std::vector<const SourcedRow<DRUpgradeInfoMap>*>> ladders;
    for (const auto& row : check.tables.Rows<DRUpgradeInfoMap>(NumberedTable("UpgradeInfoMap", map.Id))) {
        const auto* item = check.tables.Find<DRUpgradeItem>(row.ItemID, itemTable);
        check.Require(item != nullptr && item->MapID == map.Id, row, "a map's table holds no other map's items");
        ladders[row.ItemID].push_back(&row);
    }
    std::set<int> types;
    for (const auto& item : check.tables.Rows<DRUpgradeItem>(itemTable)) {
        // An item without a ladder is reported and skipped. Its type is not counted either, so the
        // rule on the four types may fail along with it.
        if (item.MapID == map.Id && check.Require(ladders.contains(item.Id), item, "every item has a ladder")) {
            types.insert(item.ElementGroup);
            CheckLadder(check, ladders[item.Id]);
        }
    }
    check.Require(types.size() == kUpgradeTypes.size(), map, "a map has items of all four types");
    check.Require(Strings::Split(map.TypeName, ';').size() == kUpgradeTypes.size(), map, "a map names four types");
}

}  // namespace

void CheckMaps(RuleCheck& check) {
    check.RequireOf<DRMap>(check.tables.Rows<DRMap>().size() == kCareerMaps, "Map", "the career has 13 maps");
    for (const bool isEvent : {false, true}) {
        // The expected id counts rows, not ids, so after one gap each later row fails too: with 1,
        // 2, 4, 5 both 4 and 5 are reported.
        int expectedId = isEvent ? kFirstEventMapId : 1;
        for (const auto& map : check.tables.Rows<DRMap>(WorldTable("Map", isEvent))) {
            check.Require(map.Id == expectedId++, map, "map ids run from 1, or 10001, without gaps");
            const auto box = DelimitedText::ParsePair(map.Box, ':');
            check.Require(box && check.tables.Find<DRBox>(box->first) && box->second > 0, map,
                          "chests are 'type:count'");
            (isEvent ? CheckEventMap : CheckCareerMap)(check, map);
        }
    }
    const int stars = check.StarsOf(1);
    check.RequireOf<DRMap>(stars >= kLeastStarsOfFirstMap && stars <= kMostStarsOfFirstMap, "Map",
                           "map 1 has 12 to 99 stars");
    check.RequireOf<DRMap>(check.LevelsToBuyOn(1) >= kLeastLevelsOfFirstMap, "Map",
                           "map 1 has more than 14 levels to buy");
}

void CheckUpgrades(RuleCheck& check) {
    // The lookup names no table and so goes to the career items, while the loop runs over the
    // event items.
    for (const auto& item : check.tables.Rows<DRUpgradeItem>("UpgradeItem_Event")) {
        check.Require(!check.tables.Find<DRUpgradeItem>(item.Id), item, "item ids are unique across both worlds");
    }
    const auto* hidden = check.tables.Find<DRUpgradeItem>(DRStory::kCardStoryHiddenItem);
    check.RequireOf<DRUpgradeItem>(hidden != nullptr && hidden->MapID == 1, "UpgradeItem",
                                   "item 9, which the card story hides, is on map 1");
    for (const auto& map : check.Maps()) {
        CheckItemsOfMap(check, map);
    }
}

void CheckFans(RuleCheck& check) {
    for (const auto& [name, rows] : check.tables.All<DRUnlockFansReward>()) {
        // Starting from 0 for each table makes the first threshold positive as well. Thresholds
        // 100, 250, 250 fail at the third row.
        double before = 0;
        for (const auto& row : rows) {
            check.Require(row.FansNumber > before && row.FansNumber == std::floor(row.FansNumber), row,
                          "thresholds are whole and rise strictly");
            check.Require(row.NeedTime > 0, row, "a stage takes time");
            before = row.FansNumber;
        }
    }
}

}  // namespace kelvario
