#include "map_source.h"

#include <fmt/core.h>

#include <algorithm>

#include "content_build.h"

namespace kelvario {
namespace {

constexpr std::string_view kMapFile = "/map.xml";

MapItem ReadItem(const SourceFile& file, pugi::xml_node node) {
    file.AllowOnly(node, {"id", "type", "name", "resource", "stages", "owned", "prop", "layer", "belt"});
    MapItem item;
    item.origin = file.OriginOf(node);
    item.id = file.Get<int>(node, "id");
    item.type = file.Named(node, "type", EnumUpgradeType::Property, EnumUpgradeType::Ability);
    item.name = file.Get<std::string>(node, "name");
    item.resource = file.Get<std::string>(node, "resource");
    item.stages = file.Get<int>(node, "stages");
    item.isOwned = file.Get(node, "owned", false);
    item.prop = node.attribute("prop").value();
    item.isFront = file.Get<std::string>(node, "layer", "back") == "front";
    item.hasBelt = file.Get(node, "belt", false);
    return item;
}

MapSource ReadMap(const ContentBuild& build, const std::string& path) {
    const SourceFile file(build, path, "Map");
    MapSource map;
    map.origin = file.OriginOf(file.Root());
    map.folder = path.substr(0, path.size() - kMapFile.size());
    map.id = file.Get<int>(file.Root(), "id");
    map.name = file.Get<std::string>(file.Root(), "name");
    map.types = file.Get<std::string>(file.Root(), "types");
    if (map.folder != fmt::format("Maps/Map{}", map.id)) {
        map.origin.Fail(fmt::format("map {0} belongs in Maps/Map{0}", map.id));
    }
    for (const pugi::xml_node node : file.Root().children("Item")) {
        map.items.push_back(ReadItem(file, node));
    }
    return map;
}

}  // namespace

std::vector<MapSource> ReadMapSources(const ContentBuild& build) {
    std::vector<MapSource> maps;
    for (const std::string& path : build.Sources("Maps", kMapFile)) {
        maps.push_back(ReadMap(build, path));
    }
    std::ranges::sort(maps, {}, &MapSource::id);
    return maps;
}

}  // namespace kelvario
