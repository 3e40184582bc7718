/*
 * Checks the task classes, the pool of tasks on each map and the stages of the task boxes. A
 * task's class name is looked up in a fixed list of kinds, which says how its target is written
 * and which further rules apply. Targets are then compared with what the map offers, such as the
 * levels it has for sale. The last tutorial id is handed from map to map, so the order of the maps
 * matters.
 */
#include <algorithm>
#include <set>

#include "content/tables/table_rules.h"
#include "data/delimited_text.h"
#include "engine/core/numbers.h"

namespace kelvario {
namespace {

// With three tasks running, their partners and five resting, this many always leave one to draw.
constexpr std::size_t kLeastAlwaysValidTasks = 11;
// The draw lists a row once for each point of its weight.
constexpr int kLargestWeight = 100;
constexpr int kLastRewardType = 2;

// How the target text is read: as one number or as a pair such as "3;20". Range, ItemAndCount and
// TypeAndCount take either form, while ItemAndLevel needs the pair.
enum class TargetForm { Count, Money, Range, Tool, ItemAndCount, ItemAndLevel, TypeAndCount };

struct Kind {
    std::string_view className;
    TargetForm target;
    // Counts towards the least number of tasks that a map's pool must hold.
    bool isAlwaysValid;
    // Tasks of such a kind must have NeedRefresh set.
    bool isTiedToMap;
};

// Names must match ClassName exactly. A task class that is not listed here is reported, and so is
// each row of a map's pool that uses it.
constexpr auto kKinds = std::to_array<Kind>({
    {"TaskCatchDonation", TargetForm::Count, true, false},
    {"TaskCatchGift", TargetForm::Count, true, false},
    {"TaskTapScreen", TargetForm::Count, true, false},
    {"TaskWatchAnyAd", TargetForm::Count, true, false},
    {"TaskWatchIdleAd", TargetForm::Count, false, false},
    {"TaskWatchTapAd", TargetForm::Count, false, false},
    {"TaskCollectBullion", TargetForm::Count, true, false},
    {"TaskSpendBullion", TargetForm::Count, true, false},
    {"TaskUpgradeAnyOneItem", TargetForm::Count, false, true},
    {"TaskUpgradeOneItem", TargetForm::ItemAndCount, false, true},
    {"TaskUpgradeOneItemToLv", TargetForm::ItemAndLevel, false, true},
    {"TaskUpgradeOneType", TargetForm::TypeAndCount, false, true},
    {"TaskUseAnyOneTool", TargetForm::Count, true, false},
    {"TaskUseOneTool", TargetForm::Tool, true, false},
    {"TaskUseOutOfBattery", TargetForm::Count, true, false},
    {"TaskCollectFixedMoney", TargetForm::Money, true, true},
    {"TaskCollectMoney", TargetForm::Count, true, true},
    {"TaskSpendFixedMoney", TargetForm::Money, false, true},
    {"TaskSpendMoney", TargetForm::Count, false, true},
    {"TaskIdleMoneyReach", TargetForm::Count, true, true},
    {"TaskTapMoneyReach", TargetForm::Count, true, true},
    {"TaskGetFans", TargetForm::Count, true, false},
    {"TaskHoldScreen", TargetForm::Range, true, false},
});

// Accepts null, so the result of Find can be passed straight in; an unknown task and an unknown
// class both give null.
const Kind* KindOf(const DRTask* task) {
    const auto kind = task ? std::ranges::find(kKinds, task->ClassName, &Kind::className) : kKinds.end();
    return kind == kKinds.end() ? nullptr : &*kind;
}

// The levels for sale on a map whose `column` (the item, or its type) has that value.
int LevelsToBuy(const RuleCheck& check, int mapId, int DRUpgradeInfoMap::*column, int value) {
    const auto rows = check.tables.Rows<DRUpgradeInfoMap>(NumberedTable("UpgradeInfoMap", mapId));
    return static_cast<int>(
        std::ranges::count_if(rows, [&](const auto& row) { return row.*column == value && row.UpgradePrice > 0; }));
}

bool IsReachable(const RuleCheck& check, int mapId, const Kind& kind, const std::string& target) {
    // Text that does not parse becomes 0 or the pair 0;0, which the tests for positive numbers
    // below turn down.
    const int count = Numbers::Parse<int>(target).value_or(0);
    const auto [first, second] = DelimitedText::ParsePair(target, ';').value_or(std::pair(0, 0));
    // A plain count of upgrades may not exceed the levels for sale on the whole map: with 40 on
    // sale, 40 passes and 41 fails. Other kinds have no upper limit.
    const bool isCount =
        count > 0 && (!kind.className.starts_with("TaskUpgrade") || count <= check.LevelsToBuyOn(mapId));
    switch (kind.target) {
        case TargetForm::Count:
            return isCount;
        case TargetForm::Money:
            return Numbers::Parse<double>(target).value_or(0) > 0;
        case TargetForm::Range:
            // "5;10" and "5;5" are valid ranges, "10;5" is not.
            return isCount || (first > 0 && first <= second);
        case TargetForm::Tool:
            // For this form the number is a tool id, not a count.
            return check.tables.Find<DRTools>(count) != nullptr;
        case TargetForm::ItemAndCount:
            // "3;20" asks for 20 upgrades of item 3, so that item needs at least 20 levels with a
            // price.
            return isCount || (second > 0 && second <= LevelsToBuy(check, mapId, &DRUpgradeInfoMap::ItemID, first));
        case TargetForm::ItemAndLevel:
            return check.FindLevel(mapId, first, second) != nullptr;
        case TargetForm::TypeAndCount:
            return isCount || (second > 0 && second <= LevelsToBuy(check, mapId, &DRUpgradeInfoMap::GroupID, first));
    }
    return false;
}

void CheckTasksOfMap(RuleCheck& check, const SourcedRow<DRMap>& map, int& lastTutorialId) {
    std::set<int> alwaysValid;
    std::set<std::string_view> tutorialKinds;
    for (const auto& row : check.tables.Rows<DRMapTask>(NumberedTable("MapTask", map.Id))) {
        const Kind* kind = KindOf(check.tables.Find<DRTask>(row.TaskId));
        if (!check.Require(row.Id != 0 && kind != nullptr, row, "a row has an id and names a task")) {
            // The rules below dereference the kind, so a row without one cannot go further.
            continue;
        }
        const auto [rewardType, rewardCount] = DelimitedText::ParsePair(row.Reward, ';').value_or(std::pair(0, 0));
        check.Require(rewardType >= 0 && rewardType <= kLastRewardType && rewardCount > 0, row, "a task has a reward");
        check.Require(IsReachable(check, map.Id, *kind, row.TargetCount), row,
                      "the target fits its kind and can be reached");
        check.Require(row.Percent >= 0 && row.Percent <= kLargestWeight, row, "weights stay small");
        // Weight 0 marks a tutorial task. It is left out of the always valid ones even if its kind
        // would qualify.
        if (row.Percent == 0) {
            // Stores the new id whether or not the rule holds. After 1, 2 and 5, a 4 on the next
            // map is a fault, and the row after it is compared with 4.
            check.Require(row.Id > std::exchange(lastTutorialId, row.Id), row, "tutorial ids rise across all maps");
            tutorialKinds.insert(kind->className);
        } else if (kind->isAlwaysValid) {
            // A set of task ids, so several rows for the same task count once.
            alwaysValid.insert(row.TaskId);
        }
    }
    check.Require(alwaysValid.size() >= kLeastAlwaysValidTasks, map,
                  "a pool has at least 11 tasks that are always valid");
    for (const std::string_view guided : {"TaskUseOutOfBattery", "TaskCatchDonation", "TaskCatchGift"}) {
        // Only map 1 has to meet this rule; for other maps the first test already holds.
        check.Require(map.Id != 1 || tutorialKinds.contains(guided), map,
                      fmt::format("the tutorial needs a {}, which starts a guide", guided));
    }
}

}  // namespace

void CheckTasks(RuleCheck& check) {
    for (const auto& task : check.tables.Rows<DRTask>()) {
        const Kind* kind = KindOf(&task);
        check.Require(task.Id != 0 && kind != nullptr, task, "a task has an id and names a task class");
        check.Require(task.Exclusion == 0 || check.tables.Find<DRTask>(task.Exclusion), task,
                      "Exclusion is a task id or 0");
        // An unknown kind passes, because the rule above has already reported it.
        check.Require(!kind || !kind->isTiedToMap || task.NeedRefresh, task,
                      "upgrade, money and income tasks need NeedRefresh");
    }
    // Starting at 0 means the first tutorial id must be positive. Maps() goes through the tables
    // by name, so the ids rise through "Map" first and then "Map_Event".
    int lastTutorialId = 0;
    for (const auto& map : check.Maps()) {
        CheckTasksOfMap(check, map, lastTutorialId);
    }
    // Asks for a row in the table "TaskBox" itself, while the loop below checks the rows of each
    // table of this kind.
    check.RequireOf<DRTaskBox>(!check.tables.Rows<DRTaskBox>().empty(), "TaskBox", "there is at least one stage");
    for (const auto& [name, rows] : check.tables.All<DRTaskBox>()) {
        for (const auto& row : rows) {
            check.Require(row.NeedScore > 0 && check.tables.Find<DRBox>(row.BoxId), row,
                          "a stage has a score and a chest");
        }
    }
}

}  // namespace kelvario
