/*
 * Keeps the owned cards and derives their levels and bonuses. Settings hold the id lists as one
 * model, plus a spare and a spent count for each card. A level is not stored: it comes from
 * walking the spent copies along the cost list, so a change of costs changes levels too. Code that
 * changes spent copies must therefore call RefreshCollectionBuff afterwards, which rebuilds the
 * bonus map and then the player's cached values. InitCollection has to run before the other
 * methods see the saved cards.
 */
#include "data/player/player_cards.h"

#include <algorithm>
#include <numeric>

#include "data/modules/data_collection.h"
#include "data/modules/data_map.h"
#include "data/player/player_support.h"
#include "data/remote/remote_config_cache.h"
#include "engine/platform/json_model.h"
#include "events/activity_controller.h"
#include "events/event_activity.h"

namespace kelvario {

KV_DEFINE_JSON_MODEL(CollectionModel, m_Collections, m_New)

namespace {

constexpr int kDebugSpareCopies = 1000;

// Both worlds save the spent copies under the same key; their card ids differ.
std::string SpentKey(int id) {
    return Constant::KeyWithId(Keys::UserCollection, id);
}

// How far so many copies go: the level that they reach, and how many are left over.
std::pair<int, int> WalkLevels(int copies) {
    // With costs {1, 2, 4}, 5 copies pay 1 and then 2, and the 2 left cannot pay 4, so the result
    // is level 2 with 2 left over.
    const std::vector<int> costs = Player().GetCollectionUpgradeRequire();
    if (costs.empty()) {
        if (Player().IsLoadAllData()) {
            Log::Error("cannot find collection upgrade info.");
        }
        // Without costs the remainder is 0, not `copies`; otherwise InitCollection would turn all
        // spent copies back into spare ones while the list is unavailable.
        return {0, 0};
    }
    int level = 0;
    for (const int cost : costs) {
        if (copies < cost) {
            break;
        }
        copies -= cost;
        ++level;
    }
    return {level, copies};
}

}  // namespace

int PlayerCards::BuffKey(TypeOfCollection kind, int itemId) {
    // Bonuses for single items share one key space with the kinds: item 7 gets the value of
    // UpgradeItemUp plus 7. For other kinds the item id is ignored.
    return SaturatingSum(static_cast<int>(kind), kind == TypeOfCollection::UpgradeItemUp ? itemId : 0);
}

void PlayerCards::InitCollection() {
    const auto saved = Settings().GetObject(Keys::UserCollectionModel(), CollectionModel());
    // The lists are refilled id by id, because a card listed twice would have its bonus counted
    // twice.
    m_Model = {};
    for (const int id : saved.m_Collections) {
        AddOnce(m_Model.m_Collections, id);
    }
    for (const int id : saved.m_New) {
        AddOnce(m_Model.m_New, id);
    }
    const auto event = Player().IsInEvent() ? ActivityController::Instance().OpenedEvent() : nullptr;
    // Must come before the loop below, which then finds no cards left to settle.
    if (event && !event->IsParticipate()) {
        DropCardsOfPastEvent();
    }
    // If levels have become dearer, the copies that no longer buy one are spare again.
    for (const int id : m_Model.m_Collections) {
        int surplus = 0;
        // With costs {1, 2, 4} and 5 copies spent, the surplus is 2: spent drops to 3 and spare
        // grows by 2. The level stays 2, and a second run moves nothing.
        GetCollectionLevel(id, surplus);
        AddToSaved(SpentKey(id), -surplus);
        AddToSaved(Keys::UserUnusedCollection(id), surplus);
    }
    RefreshCollectionBuff();
}

void PlayerCards::DropCardsOfPastEvent() {
    // The counts are cleared while the ids are still listed, since the model is what tells which
    // keys to reset.
    for (const int id : m_Model.m_Collections) {
        Settings().SetInt(Keys::UserUnusedCollection(id), 0);
        Settings().SetInt(SpentKey(id), 0);
    }
    m_Model = {};
    SaveCollectionModel();
}

void PlayerCards::SaveCollectionModel() const {
    Settings().SetObject(Keys::UserCollectionModel(), m_Model);
}

bool PlayerCards::IsCollectionUnlocked() const {
    // Past the first map the stars no longer matter, but the card table must have rows in either
    // case.
    return (Player().CurrentMapId() > 1 || Player().GetCurrentStarCount() >= kStarsThatUnlockCards) &&
           !DataOf<DataCollection>().CollectionDataIsEmpty();
}

void PlayerCards::AddCollection(TypeOfCollectionQuality quality, int id, const std::string& reason) {
    // The card has to be listed before TryUpgradeCollection below, which refuses a card that is
    // not owned.
    AddOnce(m_Model.m_Collections, id);
    Settings().SetInt(Keys::UserUnusedCollection(id), SaturatingSum(GetUnusedCollectionCount(id), 1));
    // New means that this copy is the first: none spent and exactly one spare. A card whose copies
    // were all spent is not new again.
    const bool isNew = GetUsedCollectionCount(id) == 0 && GetUnusedCollectionCount(id) == 1;
    if (isNew) {
        AddOnce(m_Model.m_New, id);
        // If level 1 costs one copy, the card goes straight to level 1 and has no spare left. If
        // it costs more, the copy stays spare.
        TryUpgradeCollection(id);
    }
    SaveCollectionModel();
    Events().Fire(&Player(), GetCollectionEventArgs::Create(id, isNew));
    BehaviorTrackerUtil::TrackGetCollection(ToString(quality), id, reason);
}

int PlayerCards::AddRandomCollectionByType(TypeOfCollectionQuality quality, const std::string& reason) {
    const RowPtr<DRCollection> card = DataOf<DataCollection>().GetRandomCollectionByQuality(quality);
    if (!card) {
        return 0;
    }
    AddCollection(quality, card->Id, reason);
    return card->Id;
}

bool PlayerCards::IsCollectionCollected(int id) const {
    return Contains(m_Model.m_Collections, id);
}

int PlayerCards::GetUnusedCollectionCount(int id) const {
    return std::max(0, Settings().GetInt(Keys::UserUnusedCollection(id), 0));
}

int PlayerCards::GetUsedCollectionCount(int id) const {
    return std::max(0, Settings().GetInt(SpentKey(id), 0));
}

std::vector<int> PlayerCards::GetCollectionUpgradeRequire() const {
    // Inside an event the costs belong to the current map; elsewhere they come from the remote
    // configuration, so they can change between sessions.
    std::vector<int> costs = Player().IsInEvent()
                                 ? DataOf<DataMap>().GetCollectionUpgradeRequire(Player().CurrentMapId())
                                 : RemoteConfigCache::Instance().Config()->game_config.collection_booster_upgrade;
    // A negative cost would pay copies out.
    return std::ranges::any_of(costs, [](int cost) { return cost < 0; }) ? std::vector<int>() : costs;
}

int PlayerCards::GetCollectionLevel(int id) const {
    int remainCount = 0;
    return GetCollectionLevel(id, remainCount);
}

int PlayerCards::GetCollectionLevel(int id, int& remainCount) const {
    // A card that is not owned reports level 0 and no surplus, even if a spent count is still
    // saved for it.
    const auto [level, surplus] = IsCollectionCollected(id) ? WalkLevels(GetUsedCollectionCount(id)) : std::pair(0, 0);
    remainCount = surplus;
    return level;
}

int PlayerCards::GetPotentialCollectionLevel(int id) const {
    return IsCollectionCollected(id)
               ? WalkLevels(SaturatingSum(GetUsedCollectionCount(id), GetUnusedCollectionCount(id))).first
               : 0;
}

bool PlayerCards::IsCollectionMaxLevel(int id) const {
    // With an empty cost list this is true for any card, as 0 >= 0.
    return GetCollectionLevel(id) >= std::ssize(GetCollectionUpgradeRequire());
}

bool PlayerCards::CanCollectionUpgrade(int id) const {
    return CanCollectionUpgrade(id, GetUnusedCollectionCount(id));
}

bool PlayerCards::CanCollectionUpgrade(int id, int cardCount) const {
    const std::vector<int> costs = GetCollectionUpgradeRequire();
    // The current level is also the index of the next cost: a card at level 1 needs costs[1]
    // copies to reach level 2. At the top level the index equals the size, so the bound is tested
    // before the access.
    const auto level = static_cast<std::size_t>(GetCollectionLevel(id));
    return level < costs.size() && cardCount >= costs[level];
}

bool PlayerCards::TryUpgradeCollection(int id) {
    // Ownership needs its own test, because CanCollectionUpgrade sees a card that is not owned as
    // level 0 and may accept it.
    if (!IsCollectionCollected(id) || !CanCollectionUpgrade(id)) {
        Log::Error("Upgrade collection failure!");
        return false;
    }
    // The cost is read before the counts change, since the spent count decides the level and so
    // the index. CanCollectionUpgrade has just shown the index to be in range.
    const int cost = GetCollectionUpgradeRequire()[static_cast<std::size_t>(GetCollectionLevel(id))];
    AddToSaved(Keys::UserUnusedCollection(id), -cost);
    Settings().SetInt(SpentKey(id), SaturatingSum(GetUsedCollectionCount(id), cost));
    // Runs after both counts are written and before the event is fired, so that listeners read the
    // new bonuses.
    RefreshCollectionBuff();
    Events().Fire(&Player(), CollectionUpgradeEventArgs::Create(id));
    const RowPtr<DRCollection> card = DataOf<DataCollection>().GetCollection(id);
    // The level is derived again here and is the one just reached. A card without a row is
    // reported as Rare.
    BehaviorTrackerUtil::TrackCollectionLevelUp(
        GetCollectionLevel(id), ToString(card ? card->CardQuality() : TypeOfCollectionQuality::Rare), id);
    return true;
}

bool PlayerCards::IsNewCollection(int id) const {
    return Contains(m_Model.m_New, id);
}

bool PlayerCards::IsNewOrUpgradeCollection(int id) const {
    return IsNewCollection(id) || CanCollectionUpgrade(id);
}

bool PlayerCards::CanAnyCollectionUpgrade() const {
    return GetUpgradeCollectionCount() > 0;
}

int PlayerCards::GetUpgradeCollectionCount() const {
    // Counts cards, not levels: one that could rise twice adds 1.
    return static_cast<int>(
        std::ranges::count_if(m_Model.m_Collections, [this](int id) { return CanCollectionUpgrade(id); }));
}

int PlayerCards::GetNewOrUpgradeCollectionCount() const {
    return static_cast<int>(
        std::ranges::count_if(m_Model.m_Collections, [this](int id) { return IsNewOrUpgradeCollection(id); }));
}

bool PlayerCards::IsCollectionEntryTipShow() const {
    return !m_Model.m_New.empty() || CanAnyCollectionUpgrade();
}

void PlayerCards::ClearNewCollection() {
    m_Model.m_New.clear();
    SaveCollectionModel();
}

float PlayerCards::GetCollectionBuffValue(TypeOfCollection kind) const {
    return GetCollectionBuffValue(static_cast<int>(kind));
}

float PlayerCards::GetCollectionBuffValue(int key) const {
    // Turns a missing bonus into 0; FindCollectionBuff keeps the two apart.
    return FindCollectionBuff(key).value_or(0);
}

std::optional<float> PlayerCards::FindCollectionBuff(int key) const {
    const auto found = m_DicCollectionBuff.find(key);
    return found == m_DicCollectionBuff.end() ? std::nullopt : std::optional(found->second);
}

void PlayerCards::RefreshCollectionBuff() {
    // The sums below add to what is in the map, so old entries would be counted again.
    m_DicCollectionBuff.clear();
    for (const int id : m_Model.m_Collections) {
        const RowPtr<DRCollection> card = DataOf<DataCollection>().GetCollection(id);
        const int level = GetCollectionLevel(id);
        // A card that is switched off, at level 0 or without values creates no entry, which is how
        // FindCollectionBuff can answer none.
        if (card && card->Switch && level > 0 && !card->BoosterValue.empty()) {
            // Custom supplies the item id that BuffKey needs for UpgradeItemUp; text that is not a
            // number gives 0.
            const int key = BuffKey(card->BuffKind(), Numbers::Parse<int>(card->Custom).value_or(0));
            m_DicCollectionBuff[key] += static_cast<float>(card->BonusAt(level));
        }
    }
    // Has to wait until the map is complete, or the player would cache partial sums.
    Player().RefreshCacheValue();
}

int PlayerCards::ConvertLevelToCount(int level) const {
    std::vector<int> costs = GetCollectionUpgradeRequire();
    if (level > std::ssize(costs)) {
        Log::Error("debug level is out of range!");
    } else {
        // Cuts the list to the levels wanted: level 2 of {1, 2, 4} costs 3 copies, and a negative
        // level costs 0. A level beyond the list skips this and gets the price of all levels.
        costs.resize(static_cast<std::size_t>(std::max(level, 0)));
    }
    return std::accumulate(costs.begin(), costs.end(), 0, SaturatingSum);
}

void PlayerCards::SetSingleCollectionLevel(int id, int level) {
    if (!DataOf<DataCollection>().GetCollection(id)) {
        Log::Error("There is no card {}.", id);
        return;
    }
    // Only the spent count is set, and the level follows from it. Spare copies are left alone.
    Settings().SetInt(SpentKey(id), ConvertLevelToCount(level));
    if (level > 0) {
        AddOnce(m_Model.m_Collections, id);
    } else {
        std::erase(m_Model.m_Collections, id);
    }
    // Reads the list of owned cards, so it must follow the change to that list.
    RefreshCollectionBuff();
    SaveCollectionModel();
}

void PlayerCards::SetQualityCollectionLevel(TypeOfCollectionQuality quality, int level) {
    for (const auto& card : DataOf<DataCollection>().Rows()) {
        if (card->CardQuality() == quality) {
            SetSingleCollectionLevel(card->Id, level);
        }
    }
}

void PlayerCards::SetAllCollectionLevel(int level) {
    for (const auto& card : DataOf<DataCollection>().Rows()) {
        SetSingleCollectionLevel(card->Id, level);
    }
}

void PlayerCards::ResetAllCard() {
    SetAllCollectionLevel(1);
    for (const auto& card : DataOf<DataCollection>().Rows()) {
        // Written after the levels are set, and replaces the spare count instead of adding to it.
        Settings().SetInt(Keys::UserUnusedCollection(card->Id), kDebugSpareCopies);
    }
}

}  // namespace kelvario
