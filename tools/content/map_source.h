#pragma once

#include <string>
#include <vector>

namespace kelvario {

class ContentBuild;

// One <Item> of a map.xml.
struct MapItem {
    int id = 0;
    std::string type;
    std::string name;
    std::string resource;
    int stages = 0;
    bool isOwned = false;
    std::string prop;  // empty for an item that is only an icon
    bool isFront = false;
    bool hasBelt = false;
};

// What Maps/Map<id>/map.xml says. Both the tables and the studio of the map are derived from it.
struct MapSource {
    int id = 0;
    std::string name;
    std::string types;
    std::vector<MapItem> items;
};

// Every map, by rising id.
std::vector<MapSource> ReadMapSources(const ContentBuild& build);

}  // namespace kelvario
