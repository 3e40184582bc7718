/*
 * Keeps the level of each item on the current map in m_Levels and works out stars, additions and
 * costs from it with the ladder tables. InitUpgradeInfo must run after the current map changes and
 * before anything is saved, because the save keys carry the current map id while m_Levels still
 * holds the items loaded last. Levels are saved as one comma list and item ids as another, paired
 * by position. DoUpgradeById raises a level, stores it and clears the star count, which is then
 * recounted when next asked for.
 */
#include "data/player/player_upgrades.h"

#include <algorithm>

#include "data/modules/data_upgrade_info_map.h"
#include "data/modules/data_upgrade_item.h"
#include "data/player/player_support.h"
#include "engine/core/strings.h"
#include "events/activity_controller.h"
#include "events/event_activity.h"

namespace kelvario {

namespace {

const DataUpgradeInfoMap& Ladders() {
    return DataOf<DataUpgradeInfoMap>();
}

std::string KeyOfMap(std::string_view key) {
    return Constant::KeyWithId(key, Player().CurrentMapId());
}

// Levels 4 and 2 give "4,2". The field is a member pointer, so ids and levels are both written in
// the order of the items.
template <class Items, class Field>
std::string JoinField(const Items& items, Field field) {
    std::vector<std::string> parts;
    parts.reserve(items.size());
    for (const auto& item : items) {
        parts.push_back(std::to_string(item.*field));
    }
    return Strings::Join(parts, ",");
}

// The saved ids, where they can say whose level is whose: a readable id for each saved level, none twice, and at least
// one of them an item of the map. More ids than levels lose no level; fewer would.
std::optional<std::vector<int>> ReadIds(const std::string& idText, std::size_t levelCount,
                                        const std::vector<int>& mapIds) {
    const std::vector<std::string> parts = Strings::Split(idText, ',');
    if (parts.size() < levelCount) {
        return std::nullopt;
    }
    std::vector<int> ids;
    ids.reserve(parts.size());
    for (const std::string& part : parts) {
        const std::optional<int> id = Numbers::Parse<int>(part);
        if (!id || std::ranges::find(ids, *id) != ids.end()) {
            return std::nullopt;
        }
        ids.push_back(*id);
    }
    const auto onTheMap = [&](int id) { return std::ranges::find(mapIds, id) != mapIds.end(); };
    if (std::ranges::none_of(ids, onTheMap)) {
        return std::nullopt;
    }
    return ids;
}

// The readable levels of the save, by item id. They are paired with the saved ids, which keeps a save whole when a
// map's items change; where those are damaged, with the map's items in order, as the game writes them.
std::map<int, int> PairLevels(std::string_view idKey, const std::string& idText, const std::string& levelText,
                              const std::vector<int>& mapIds) {
    std::map<int, int> levels;
    if (levelText.empty()) {
        return levels;
    }
    const std::vector<std::string> levelParts = Strings::Split(levelText, ',');
    std::optional<std::vector<int>> ids = ReadIds(idText, levelParts.size(), mapIds);
    if (!ids) {
        Log::Error(
            "{} does not say which item each saved level is of, so the levels are taken in the order of the "
            "map's items.",
            idKey);
        ids = mapIds;
    }
    // Ids "11,12" with levels "4,2" give item 11 level 4 and item 12 level 2. If the map now has
    // items 12 and 13, item 12 keeps its 2, while 13 finds no entry and stays at its start level.
    for (std::size_t index = 0; index < std::min(ids->size(), levelParts.size()); ++index) {
        const std::optional<int> level = Numbers::Parse<int>(levelParts[index]);
        // Just the upper end is checked here; InitUpgradeInfo lifts a level that is too low to the
        // start level.
        if (level && *level <= DataUpgradeInfoMap::kHighestLevel) {
            levels.emplace((*ids)[index], *level);
        } else {
            Log::Error("The saved level '{}' of item '{}' cannot be read.", levelParts[index], (*ids)[index]);
        }
    }
    return levels;
}

}  // namespace

void PlayerUpgrades::InitUpgradeInfo(bool force) {
    m_CurrentStarCount = 0;
    m_Levels.clear();
    std::vector<int> mapIds;
    for (const auto& item : DataOf<DataUpgradeItem>().CurrentMapUpgradeItem()) {
        mapIds.push_back(item->Id);
        const int startLevel = Ladders().GetUpgradeStartLevelById(item->Id);
        m_Levels.push_back({item->Id, startLevel, startLevel});
    }
    // Going on would write empty lists over the saved ones.
    if (m_Levels.empty()) {
        Log::Error("Map {} has no items, so its saved levels are left as they are.", Player().CurrentMapId());
        return;
    }

    const std::string ids = JoinField(m_Levels, &ItemLevel::id);
    const std::string idKey = KeyOfMap(Keys::UserUpgradeInfoId);
    const std::string savedIds = Settings().GetString(idKey);
    const std::map<int, int> saved =
        PairLevels(idKey, savedIds, Settings().GetString(KeyOfMap(Keys::UserUpgradeInfo)), mapIds);
    for (ItemLevel& item : m_Levels) {
        if (const auto level = saved.find(item.id); level != saved.end()) {
            // A start level that is above the saved level wins: 5 against 3 gives 5.
            item.level = std::max(item.startLevel, level->second);
        }
    }
    // The texts are compared, so a mere change in the order of the items also rewrites the ids.
    // The levels below are written in the new order, and under the old ids would belong to the
    // wrong items.
    if (force || savedIds != ids) {
        SaveUpgradeInfoIds();
    }
    SaveUpgradeInfo();
}

void PlayerUpgrades::SaveUpgradeInfo() const {
    Settings().SetString(KeyOfMap(Keys::UserUpgradeInfo), JoinField(m_Levels, &ItemLevel::level));
}

void PlayerUpgrades::SaveUpgradeInfoIds() const {
    Settings().SetString(KeyOfMap(Keys::UserUpgradeInfoId), JoinField(m_Levels, &ItemLevel::id));
}

int PlayerUpgrades::GetUpgradeInfoLevelById(int id) const {
    const auto item = std::ranges::find(m_Levels, id, &ItemLevel::id);
    return item == m_Levels.end() ? 1 : item->level;
}

RowPtr<DRUpgradeInfoMap> PlayerUpgrades::GetUpgradeInfoById(int id) const {
    const auto row = Ladders().GetUpgradeInfoByIdAndLevel(id, GetUpgradeInfoLevelById(id));
    // A level above the ladder's top has no row of its own, so the item's last row stands in for
    // it.
    return row ? row : Ladders().GetLastUpgradeInfoById(id);
}

RowPtr<DRUpgradeInfoMap> PlayerUpgrades::GetNextLevelUpgradeInfoById(int id) const {
    return Ladders().GetUpgradeInfoByIdAndLevel(id, GetUpgradeInfoLevelById(id) + 1);
}

RowPtr<DRUpgradeInfoMap> PlayerUpgrades::DoUpgradeById(int id, double price) {
    // Looked up before the level rises, as the lookup itself adds 1 to the current level.
    RowPtr<DRUpgradeInfoMap> next = GetNextLevelUpgradeInfoById(id);
    const auto item = std::ranges::find(m_Levels, id, &ItemLevel::id);
    // An item off the map counts as level 1 in the lookup and may still get a row, so its place in
    // m_Levels is checked too.
    if (!next || item == m_Levels.end()) {
        return nullptr;
    }
    ++item->level;
    m_CurrentStarCount = 0;
    // Stored before the payment is announced: a listener may save, and the money must not be gone without the level.
    SaveUpgradeInfo();
    if (const auto event = Player().IsInEvent() ? ActivityController::Instance().OpenedEvent() : nullptr) {
        event->GetMilestoneProgress();
    }
    Player().ChangeMoney(false, price);
    Player().AddUpgradeCount();
    // Fired last, so that listeners find the level, the money and the upgrade count up to date.
    Events().FireNow(&Player(), DoUpgradeEventArgs::Create(id));
    return next;
}

template <class Term>
auto PlayerUpgrades::Sum(Term term) const {
    // The sum takes the type of the term, so money adds up as a double and levels as an int. With
    // no items it is 0.
    decltype(term(ItemLevel())) sum = 0;
    for (const ItemLevel& item : m_Levels) {
        sum += term(item);
    }
    return sum;
}

double PlayerUpgrades::GetIdleAllUpgradeAddition() const {
    return Sum([](const ItemLevel& item) {
        // The buff is applied item by item with the item's id, before adding up, so it can differ
        // between items.
        return CollectionUtil::BuffValue(Ladders().GetIdleAdditionByIdAndLevel(item.id, item.level),
                                         TypeOfCollection::UpgradeItemUp, item.id);
    });
}

double PlayerUpgrades::GetTapAllUpgradeAddition() const {
    return Sum([](const ItemLevel& item) {
        return CollectionUtil::BuffValue(Ladders().GetTapAdditionByIdAndLevel(item.id, item.level),
                                         TypeOfCollection::UpgradeItemUp, item.id);
    });
}

double PlayerUpgrades::GetAllUpgradeItemToMaxLevelMoney() const {
    return Sum([](const ItemLevel& item) { return Ladders().GetUpgradeItemToMaxLevelMoneyById(item.id, item.level); });
}

int PlayerUpgrades::GetCurrentAllUpgradeLevels() const {
    return Sum([](const ItemLevel& item) { return item.level; });
}

int PlayerUpgrades::CurrentUpgradeCount() const {
    return Sum([](const ItemLevel& item) { return item.level - item.startLevel; });
}

int PlayerUpgrades::GetCurrentStarCount() const {
    const int stars = Sum([this](const ItemLevel& item) {
        const RowPtr<DRUpgradeInfoMap> row = GetUpgradeInfoById(item.id);
        // The first big level earns no star: a BigLevel of 3 stands for 2.
        return row ? row->BigLevel - 1 : 0;
    });
    m_CurrentStarCount = stars;
    return stars;
}

double PlayerUpgrades::CurrentStarCount() const {
    // 0 doubles as the mark for "not counted", so a map without stars is counted anew on each
    // call.
    return m_CurrentStarCount == 0 ? GetCurrentStarCount() : m_CurrentStarCount;
}

// Counted over the same items as the stars earned, so that a stray ladder cannot make the map endless.
int PlayerUpgrades::GetTotalNeedStarCount() const {
    return Sum([](const ItemLevel& item) { return Ladders().GetUpgradeMaxBigLevelById(item.id) - 1; });
}

float PlayerUpgrades::GetCurrentMapProgress() const {
    const int needed = GetTotalNeedStarCount();
    // With 6 of 24 stars the progress is 0.25; a map that needs none reports 0 instead of dividing
    // by it.
    return needed > 0 ? static_cast<float>(GetCurrentStarCount()) / static_cast<float>(needed) : 0;
}

}  // namespace kelvario
