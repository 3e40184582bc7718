/*
 * Holds the unopened chests, pays out their cards and money, and tracks the daily allowance. The
 * list lives in memory and is written back whole by Save. Opening takes two calls: GetCollections
 * draws and credits the contents, and OpenBox removes the chest. A caller must pair them, since
 * neither does the other's part. Each draw passes through the weighted odds, the legendary
 * guarantee for big chests and the fixed first card.
 */
#include "data/player/player_chests.h"

#include <algorithm>

#include "data/modules/data_box.h"
#include "data/modules/data_collection.h"
#include "data/player/player_support.h"
#include "data/weighted_draw.h"
#include "engine/platform/json_model.h"
#include "framework/setting/list_model.h"
#include "game/user_log_data_component.h"
#include "util/time/time_utils.h"

namespace kelvario {

KV_DEFINE_JSON_MODEL(ChestData, enumBox, reason)

namespace {

constexpr int kDailyChests = 3;
constexpr int kMostDrawsWithoutLegendary = 17;
constexpr std::string_view kTaskReason = "task";

std::string_view AnalyticsTypeOf(const ChestData& chest) {
    return chest.reason == kTaskReason ? "task_chest" : ToString(chest.enumBox);
}

bool IsFirstCardEver() {
    // A missing key means that no first card has been given yet; DrawCard stores false.
    return Settings().GetBool(Keys::UserBoxFirst, true);
}

TypeOfCollectionQuality WithGuarantee(TypeOfCollectionQuality drawn) {
    const int misses = Settings().GetInt(Keys::UserBoxMinimum(), 0);
    // The counter holds the draws since the last legendary. After 17 misses it stands at 17, so
    // the 18th draw is made legendary and resets it to 0. A lucky legendary resets it too.
    const bool isLegendary = drawn == TypeOfCollectionQuality::Legendary || misses >= kMostDrawsWithoutLegendary;
    Settings().SetInt(Keys::UserBoxMinimum(), isLegendary ? 0 : misses + 1);
    return isLegendary ? TypeOfCollectionQuality::Legendary : drawn;
}

// Null if the chest has no odds, or the quality drawn has no card.
RowPtr<DRCollection> DrawCard(const DRBox& box) {
    // Odds beyond the known qualities are cut off, so the drawn index fits kCardQualities.
    const auto odds = std::span(box.Percent).first(std::min(box.Percent.size(), kCardQualities.size()));
    const std::optional<std::size_t> drawn = DrawWeighted(odds);
    if (!drawn) {
        Log::Error("collection random get error!");
        return nullptr;
    }
    TypeOfCollectionQuality quality = kCardQualities[*drawn];
    // While the first card is still due, the draw neither uses the guarantee nor counts as a miss.
    if (box.Id == static_cast<int>(EnumBox::BigBox) && !IsFirstCardEver()) {
        quality = WithGuarantee(quality);
    }
    const auto& cards = DataOf<DataCollection>();
    if (!Player().IsInEvent() && IsFirstCardEver()) {
        // Cleared before the lookup: if the first card has no row, the draw falls through to a
        // random card and the gift is not tried again.
        Settings().SetBool(Keys::UserBoxFirst, false);
        if (auto firstCard = cards.GetCollection(DRCollection::kFirstCardId)) {
            return firstCard;
        }
    }
    return cards.GetRandomCollectionByQuality(quality);
}

void CountOpened(const ChestData& chest) {
    UserLogDataComponent& log = *GameComponentCenter::Log;
    // The reason outranks the type, so a small chest from a task counts as a task chest only.
    if (chest.reason == kTaskReason) {
        log.TaskChestLift.Add();
    } else if (chest.enumBox == EnumBox::SmallBox) {
        log.SmallChestLift.Add();
    } else if (chest.enumBox == EnumBox::BigBox) {
        log.BigChestLift.Add();
    } else if (chest.enumBox == EnumBox::DailyBox) {
        log.DailyChestLift.Add();
    }
}

}  // namespace

void PlayerChests::InitBox() {
    m_ChestDataList.clear();
    for (const ChestData& chest : Settings().GetObject(Keys::UserBox(), ListModel<ChestData>()).model) {
        // Each load makes new objects. A ChestPtr kept from before it matches nothing in the list,
        // and OpenBox would remove nothing for it.
        m_ChestDataList.push_back(std::make_shared<const ChestData>(chest));
    }
}

void PlayerChests::Save() const {
    ListModel<ChestData> chests;
    for (const ChestPtr& chest : m_ChestDataList) {
        chests.model.push_back(*chest);
    }
    Settings().SetObject(Keys::UserBox(), chests);
    Settings().Save();
}

ChestQueue PlayerChests::AddBox(EnumBox boxType, int count, const std::string& reason) {
    ChestQueue added;
    for (int index = 0; index < BoundedRepeat(count); ++index) {
        const ChestPtr chest = std::make_shared<const ChestData>(ChestData{boxType, reason});
        m_ChestDataList.push_back(chest);
        added.push_back(chest);
        BehaviorTrackerUtil::TrackGetChest(reason, AnalyticsTypeOf(*chest));
    }
    Save();
    Events().FireNow(&Player(), BoxCountChangeEventArgs::Create(count));
    return added;
}

ChestPtr PlayerChests::GetNextBox() const {
    // AddBox appends and max_element keeps the first of equals, which makes the oldest of the best
    // chests win.
    const auto best = std::ranges::max_element(
        m_ChestDataList, {}, [](const ChestPtr& chest) { return DataOf<DataBox>().GetBoxLevelByType(chest->enumBox); });
    return best == m_ChestDataList.end() ? nullptr : *best;
}

std::deque<std::pair<int, int>> PlayerChests::GetCollections(const ChestData& chest, std::vector<int>& cards) {
    std::deque<std::pair<int, int>> results;
    const RowPtr<DRBox> box = DataOf<DataBox>().GetBoxDataByType(chest.enumBox);
    if (!box) {
        Log::Error("There is no chest of type {}.", static_cast<int>(chest.enumBox));
        return results;
    }
    std::map<TypeOfCollectionQuality, int> drawn;
    for (int draw = 0; draw < BoundedRepeat(box->RewardCount); ++draw) {
        // A failed draw yields neither card nor money, so the result can be shorter than the
        // chest's RewardCount.
        if (const RowPtr<DRCollection> card = DrawCard(*box)) {
            cards.push_back(card->Id);
            Player().AddCollection(card->CardQuality(), card->Id, chest.reason);
            // Paid for each card, not once for the chest: three cards pay the amount three times.
            Player().ChangeMoney(true, DataOf<DataBox>().GetMoneyByType(chest.enumBox));
            // Read after AddCollection, which may already have spent the copy: a first copy with a
            // level 1 cost of 1 gives {1, 0}.
            results.emplace_back(Player().GetCollectionLevel(card->Id), Player().GetUnusedCollectionCount(card->Id));
            ++drawn[card->CardQuality()];
        }
    }
    if (!Player().IsInEvent()) {
        CountOpened(chest);
    }
    using enum TypeOfCollectionQuality;
    // Indexing the map yields 0 for a quality that was not drawn.
    BehaviorTrackerUtil::TrackOpenChest(chest.reason, AnalyticsTypeOf(chest), drawn[Legendary], drawn[Epic],
                                        drawn[Rare]);
    return results;
}

void PlayerChests::OpenBox(ChestPtr chest) {
    // Compares pointers, so a twin with the same type and reason stays. With an empty list nothing
    // is removed, yet the event still reports -1.
    std::erase(m_ChestDataList, chest ? chest : GetNextBox());
    Save();
    Events().Fire(&Player(), BoxCountChangeEventArgs::Create(-1));
}

void PlayerChests::CheckGuideBox() {
    if (Player().CurrentMapId() == 1 && !Settings().GetBool(Keys::UserBoxFree, false) &&
        Player().GetCurrentStarCount() >= PlayerCards::kStarsThatUnlockCards) {
        // Set before AddBox, which saves the settings and fires an event: the flag is stored along
        // with the chest, and a listener that calls back here finds the gift already taken.
        Settings().SetBool(Keys::UserBoxFree, true);
        AddBox(EnumBox::SmallBox, 1, "free");
    }
}

int PlayerChests::GetDailyChestCount() const {
    return Settings().GetInt(Keys::UserDailyChest(), kDailyChests);
}

void PlayerChests::BuyDailyChest() {
    Settings().SetInt(Keys::UserDailyChest(), SaturatingSum(GetDailyChestCount(), -1));
}

void PlayerChests::TryToRefreshDailyChestCount() {
    const std::int64_t now = TimeUtils::GetCurrentLocalSeconds();
    // Without a saved time the stamp reads 0, so the first call fills the allowance.
    if (!TimeUtils::isSameNaturalDay(now, Settings().GetLong(Keys::UserDailyChestRefreshTimestamp(), 0))) {
        // Chests left over are not carried on: 2 left become 3, not 5.
        Settings().SetInt(Keys::UserDailyChest(), kDailyChests);
        Settings().SetLong(Keys::UserDailyChestRefreshTimestamp(), now);
    }
}

}  // namespace kelvario
