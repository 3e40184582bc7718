/*
 * Answers questions about the maps of the active world, mostly by taking the row of the player's
 * current map and reading one of its cells. Several cells hold text that is parsed again on each
 * call, and a missing row or a cell that does not parse becomes a neutral result instead of an
 * error. Nothing is cached here, so the answers follow the table and the player's state.
 */
#include "data/modules/data_map.h"

#include "data/delimited_text.h"
#include "data/player/user_game_data_component.h"
#include "engine/core/numbers.h"
#include "engine/core/strings.h"

namespace kelvario {

namespace {

constexpr int kLastMapBeforeTheSecretOne = 12;

}  // namespace

RowPtr<DRMap> DataMap::GetCurrentDRMap() const {
    return FindRow(Player().CurrentMapId());
}

RowPtr<DRMap> DataMap::GetNextMapData() const {
    // Adds one to the id, so the maps need consecutive ids.
    return IsCurrentMapIdLastMap() ? nullptr : FindRow(Player().CurrentMapId() + 1);
}

bool DataMap::IsCurrentMapIdLastMap() const {
    // Takes the last row for the last map, so the table must be in map order.
    return !Rows().empty() && Rows().back()->Id == Player().CurrentMapId();
}

std::vector<RowPtr<DRMap>> DataMap::GetAllMapData() const {
    std::vector<RowPtr<DRMap>> maps = Rows();
    // Only the local copy loses its last entry. On map 12 the list is one short; on map 13 it is
    // complete.
    if (!maps.empty() && Player().CurrentMapId() <= kLastMapBeforeTheSecretOne) {
        maps.pop_back();
    }
    return maps;
}

std::vector<int> DataMap::GetCollectionUpgradeRequire(int mapId) const {
    const RowPtr<DRMap> map = FindRow(mapId);
    return map ? map->CollectionUpgrade : std::vector<int>();
}

bool DataMap::TryGetMapAvatarId(int mapId, int& id) const {
    const RowPtr<DRMap> map = FindRow(mapId);
    const auto avatar = map && !Player().IsInEvent() ? Numbers::Parse<int>(map->Custom) : std::nullopt;
    id = avatar.value_or(0);
    return avatar.has_value();
}

bool DataMap::TryGetMapSpaceReward(int mapId, std::pair<int, int>& categoryAndLevel) const {
    const RowPtr<DRMap> map = FindRow(mapId);
    const auto reward = map && !Player().IsInEvent() ? DelimitedText::ParsePair(map->SpaceReward, ';') : std::nullopt;
    categoryAndLevel = reward.value_or(std::pair(0, 0));
    return reward.has_value();
}

std::pair<EnumBox, int> DataMap::GetCurrentMapRewardBox() const {
    const RowPtr<DRMap> map = GetCurrentDRMap();
    const std::string cell = map ? map->Box : "";
    // A cell "2:3" means three chests of type 2, while a plain "3" falls through to three small
    // ones.
    if (const auto typeAndCount = DelimitedText::ParsePair(cell, ':')) {
        return {static_cast<EnumBox>(typeAndCount->first), typeAndCount->second};
    }
    if (const auto count = Numbers::Parse<int>(cell)) {
        return {EnumBox::SmallBox, *count};
    }
    return {EnumBox::None, 0};
}

std::string DataMap::GetCurrentMapTypeName(EnumUpgradeType upgradeType) const {
    const RowPtr<DRMap> map = GetCurrentDRMap();
    if (map && !map->TypeName.empty()) {
        const std::vector<std::string> names = Strings::Split(map->TypeName, ';');
        // The enum counts from 1, so value 1 picks the first name. A value of 0 wraps round to a
        // huge index and fails the bound check.
        if (const auto index = static_cast<std::size_t>(upgradeType) - 1; index < names.size()) {
            return names[index];
        }
    }
    return std::string(ToString(upgradeType));
}

int DataMap::GetCurrentMapIconIndex() const {
    const RowPtr<DRMap> map = GetCurrentDRMap();
    return map ? map->IconIndex : 0;
}

}  // namespace kelvario
