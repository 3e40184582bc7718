#pragma once

#include <string>
#include <vector>

#include "content/source_markup.h"
#include "data/data_enums.h"

namespace kelvario {

inline constexpr int kFirstEventMapId = 10001;

// One <Item> of a map.
struct MapItem {
    Origin origin;
    int id = 0;
    EnumUpgradeType type = EnumUpgradeType::None;
    std::string name;
    std::string resource;
    int stages = 0;
    bool isOwned = false;  // its first stage stands in the studio from the start
    std::string prop;      // empty for an item that is only an icon
    bool isFront = false;
    bool hasBelt = false;
};

// One <Decoration> of an event map: a piece of its art.svg, drawn in place, that comes and goes by itself. It either
// stays until the item `hidesAfterItem` is bought, or steps aside while a story is told.
struct MapDecoration {
    Origin origin;
    std::string art;  // the id of its group in art.svg, and its object's name in the scene
    bool isFront = false;
    int hidesAfterItem = 0;  // 0 for none
    bool isHiddenDuringStories = false;
};

// Maps/Map<id>/map.xml, from which both the item tables and the studio scene are made.
struct MapSource {
    Origin origin;
    int id = 0;
    std::string name;
    std::string types;  // the four types' display names, joined by ';'
    std::vector<MapItem> items;
    std::vector<MapDecoration> decorations;

    bool IsEvent() const { return id >= kFirstEventMapId; }
};

// All maps, by rising id.
std::vector<MapSource> ReadMapSources(const ContentBuild& build);

}  // namespace kelvario
