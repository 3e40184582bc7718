/*
 * Holds the owned and unseen levels by category in m_Categories and mirrors them to the settings.
 * InitSpaces must run first: it fills the map from the saved lists, and a category that it did not
 * load can be neither unlocked nor marked as new. UnlockSpaceLevel and ClearNewSpace change the
 * map and then write it back through SaveSpaceData, while the shown level and the last unlock are
 * kept in the settings alone.
 */
#include "data/player/player_room.h"

#include <algorithm>

#include "data/delimited_text.h"
#include "data/modules/data_map.h"
#include "data/modules/data_space.h"
#include "data/player/player_support.h"

namespace kelvario {

using Constant::KeyWithId;

void PlayerRoom::InitSpaces() {
    m_Categories.clear();
    for (const int category : DataOf<DataSpace>().GetAllCategory()) {
        m_Categories[category] = {GetSpaceUnlocked(category), GetSpaceNew(category)};
    }
    // A save from before a map had its reward gets it now.
    for (int mapId = 1; mapId < Player().CurrentMapId(); ++mapId) {
        // This has to follow the loop above, because UnlockSpaceLevel refuses a category that
        // m_Categories lacks.
        if (std::pair<int, int> reward; DataOf<DataMap>().TryGetMapSpaceReward(mapId, reward)) {
            UnlockSpaceLevel(reward.first, reward.second);
        }
    }
    // Runs after the rewards, so that an outfit just granted there is not left marked as new.
    ClearNewSpace(kOutfitCategory);
}

bool PlayerRoom::IsSpaceUnlocked(int category, int level) const {
    const auto found = m_Categories.find(category);
    return level == 0 || (found != m_Categories.end() && Contains(found->second.unlocked, level));
}

void PlayerRoom::UnlockSpaceLevel(int category, int level) {
    const auto found = m_Categories.find(category);
    if (found == m_Categories.end() || !DataOf<DataSpace>().HasLevel(category, level)) {
        Log::Error("nonexistent space id:{0} level:{1}!", category, level);
        return;
    }
    // Leaving here also keeps the record of the last unlock: a reward that InitSpaces grants again
    // does not replace it.
    if (IsSpaceUnlocked(category, level)) {
        return;
    }
    found->second.unlocked.push_back(level);
    // What the player has just bought is no news to them.
    if (DataOf<DataSpace>().GetPrice(category, level) <= 0) {
        AddOnce(found->second.unseen, level);
    }
    // Level 2 of category 7 is stored as "7;2", which HasGetSpaceOnce splits again.
    Settings().SetString(Keys::UserSpaceGetSpaceOnce, fmt::format("{0};{1}", category, level));
    SaveSpaceData();
}

bool PlayerRoom::HasGetSpaceOnce(std::pair<int, int>& categoryAndLevel) const {
    const auto last = DelimitedText::ParsePair(Settings().GetString(Keys::UserSpaceGetSpaceOnce), ';');
    // Without a readable record the caller gets 0 and 0, along with false.
    categoryAndLevel = last.value_or(std::pair(0, 0));
    return last.has_value();
}

int PlayerRoom::GetCurSpaceLevel(int category) const {
    return Settings().GetInt(KeyWithId(Keys::UserSpace, category), 0);
}

void PlayerRoom::ChangeSpaceLevel(int category, int level) {
    Settings().SetInt(KeyWithId(Keys::UserSpace, category), level);
}

bool PlayerRoom::IsSpaceNew(int category, int level) const {
    const auto found = m_Categories.find(category);
    return found != m_Categories.end() && Contains(found->second.unseen, level);
}

bool PlayerRoom::IsSpaceCategoryNew(int category) const {
    const auto found = m_Categories.find(category);
    return found != m_Categories.end() && !found->second.unseen.empty();
}

bool PlayerRoom::HaveAnyNewSpace() const {
    return std::ranges::any_of(m_Categories, [](const auto& entry) { return !entry.second.unseen.empty(); });
}

bool PlayerRoom::HasRoomNews() const {
    // The flag under the bare key is separate from the lists of unseen levels, whose keys carry a
    // category id.
    return HaveAnyNewSpace() || Settings().GetBool(Keys::UserSpaceNew, false) ||
           Settings().GetBool(Keys::UserHasNewCoin, false);
}

void PlayerRoom::ClearNewSpace(int category) {
    if (const auto found = m_Categories.find(category); found != m_Categories.end()) {
        found->second.unseen.clear();
    }
    SaveSpaceData();
}

std::vector<int> PlayerRoom::GetSpaceUnlocked(int category) const {
    return LoadList(KeyWithId(Keys::UserSpaceUnlocked, category));
}

std::vector<int> PlayerRoom::GetSpaceNew(int category) const {
    return LoadList(KeyWithId(Keys::UserSpaceNew, category));
}

// Before InitSpaces the map is empty, and nothing is written.
void PlayerRoom::SaveSpaceData() const {
    for (const auto& [id, category] : m_Categories) {
        StoreList(KeyWithId(Keys::UserSpaceUnlocked, id), category.unlocked);
        StoreList(KeyWithId(Keys::UserSpaceNew, id), category.unseen);
    }
}

}  // namespace kelvario
