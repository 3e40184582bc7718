#include "content/map_source.h"

#include "content/content_build.h"
#include "engine/core/markup.h"

namespace kelvario {
namespace {

constexpr int kFewestStages = 3;
constexpr int kMostStages = 4;

MapItem ReadItem(const Markup& element) {
    element.AllowOnly({"id", "type", "name", "resource", "stages", "owned", "prop", "layer", "belt"});
    MapItem item;
    item.id = element.Get<int>("id");
    item.type = element.Get("type");
    item.name = element.Get("name");
    item.resource = element.Get("resource");
    item.stages = element.Get<int>("stages");
    item.isOwned = element.Get("owned", false);
    item.prop = element.Get<std::string>("prop", "");
    item.isFront = element.Choice("layer", false, {{"back", false}, {"front", true}});
    item.hasBelt = element.Get("belt", false);
    if (item.stages < kFewestStages || item.stages > kMostStages) {
        element.FailOn("stages");
    }
    return item;
}

}  // namespace

std::vector<MapSource> ReadMapSources(const ContentBuild& build) {
    std::vector<MapSource> maps;
    for (const std::string& path : build.Sources("Maps", "/map.xml")) {
        const Markup root = Markup::Parse(build.Read(path), path);
        MapSource& map = maps.emplace_back(MapSource{root.Get<int>("id"), root.Get("name"), root.Get("types"), {}});
        for (const Markup& item : root.children) {
            map.items.push_back(ReadItem(item));
        }
    }
    std::ranges::sort(maps, {}, &MapSource::id);
    return maps;
}

}  // namespace kelvario
