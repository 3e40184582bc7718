/*
 * Turns every map.xml under Maps into a MapSource and checks it on the way. ReadMapSources finds
 * the files and ReadMap fills one map: first its id, then its items, then its decorations. That
 * order matters, because ReadDecoration asks the half-filled map whether it is an event and which
 * items it has.
 */
#include "content/map_source.h"

#include <fmt/core.h>

#include <algorithm>

#include "content/content_build.h"

namespace kelvario {
namespace {

constexpr std::string_view kMapFile = "/map.xml";
constexpr int kFewestStages = 3;
constexpr int kMostStages = 4;

MapItem ReadItem(const Markup& node) {
    // The list names exactly the attributes that are read below, so a new attribute has to be
    // added in both places.
    node.AllowOnly({"id", "type", "name", "resource", "stages", "owned", "prop", "layer", "belt"});
    MapItem item;
    item.origin = OriginOf(node);
    item.id = node.Get<int>("id");
    item.type = EnumeratorOf(node, "type", EnumUpgradeType::Property, EnumUpgradeType::Ability);
    item.name = node.Get("name");
    item.resource = node.Get("resource");
    item.stages = node.Get<int>("stages");
    item.isOwned = node.Get("owned", false);
    item.prop = node.Get<std::string>("prop", "");
    item.isFront = node.Choice("layer", false, {{"back", false}, {"front", true}});
    item.hasBelt = node.Get("belt", false);
    if (item.stages < kFewestStages || item.stages > kMostStages) {
        node.FailOn("stages");
    }
    return item;
}

MapDecoration ReadDecoration(const MapSource& map, const Markup& node) {
    node.AllowOnly({"art", "layer", "hidesAfterItem", "hiddenDuringStories"});
    MapDecoration decoration;
    decoration.origin = OriginOf(node);
    if (!map.IsEvent()) {
        decoration.origin.Fail("only the studio of an event has decorations");
    }
    decoration.art = node.Get("art");
    decoration.isFront = node.Choice("layer", false, {{"back", false}, {"front", true}});
    decoration.hidesAfterItem = node.Get("hidesAfterItem", 0);
    decoration.isHiddenDuringStories = node.Get("hiddenDuringStories", false);
    // True when both are given or neither is; hidesAfterItem="0" counts as not given.
    if ((decoration.hidesAfterItem != 0) == decoration.isHiddenDuringStories) {
        decoration.origin.Fail(
            "a decoration needs either hidesAfterItem=\"<item id>\" or hiddenDuringStories=\"true\"");
    }
    if (decoration.hidesAfterItem != 0 &&
        std::ranges::find(map.items, decoration.hidesAfterItem, &MapItem::id) == map.items.end()) {
        node.FailOn("hidesAfterItem");
    }
    return decoration;
}

MapSource ReadMap(const ContentBuild& build, const std::string& path) {
    const Markup root = ReadMarkup(build, path);
    MapSource map;
    map.origin = OriginOf(root);

    map.id = root.Get<int>("id");
    map.name = root.Get("name");
    map.types = root.Get("types");
    // Ties the id to the folder: id 3 passes only in Maps/Map3/map.xml, so two files cannot both
    // pass with the same id.
    if (path != fmt::format("Maps/Map{}{}", map.id, kMapFile)) {
        map.origin.Fail(fmt::format("map {0} belongs in Maps/Map{0}", map.id));
    }
    for (const Markup& node : ChildrenOf(root, "Item")) {
        map.items.push_back(ReadItem(node));
    }
    for (const Markup& node : ChildrenOf(root, "Decoration")) {
        map.decorations.push_back(ReadDecoration(map, node));
    }
    return map;
}

}  // namespace

std::vector<MapSource> ReadMapSources(const ContentBuild& build) {
    std::vector<MapSource> maps;
    // The slash in the suffix keeps out names that merely end in map.xml, such as oldmap.xml.
    for (const std::string& path : build.Sources("Maps", kMapFile)) {
        maps.push_back(ReadMap(build, path));
    }
    // Sources sorts by path, which puts Map10 before Map2; callers are promised rising ids.
    std::ranges::sort(maps, {}, &MapSource::id);
    return maps;
}

}  // namespace kelvario
