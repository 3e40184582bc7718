#include <fmt/core.h>

#include "data/remote/remote_config.h"
#include "table_sources.h"

namespace kelvario {
namespace {

constexpr std::string_view kItemNameMark = "{0}";
// Enough to tell values apart, and few enough to drop the noise of summing steps.
constexpr int kBonusDigits = 6;

CardBoosterType ReadUnit(const SourceFile& file, pugi::xml_node bonus) {
    const std::map<std::string, CardBoosterType> units{{"percent", CardBoosterType::Percent},
                                                       {"seconds", CardBoosterType::Seconds},
                                                       {"minutes", CardBoosterType::Minutes},
                                                       {"hours", CardBoosterType::Hours},
                                                       {"factor", CardBoosterType::Factor}};
    const auto unit = units.find(file.Get<std::string>(bonus, "unit"));
    if (unit == units.end()) {
        file.OriginOf(bonus).Fail("the unit is percent, seconds, minutes, hours or factor");
    }
    return unit->second;
}

void NameItem(const SourceFile& file, pugi::xml_node node, const TableSet& tables, bool isEvent, DRCollection& card) {
    const int itemId = file.Get<int>(node, "item");
    const auto* item = tables.Find<DRUpgradeItem>(itemId, WorldTable("UpgradeItem", isEvent));
    if (item == nullptr) {
        file.OriginOf(node).Fail(fmt::format("this world has no item {}", itemId));
    }
    card.Custom = std::to_string(itemId);
    if (const std::size_t mark = card.Des.find(kItemNameMark); mark != std::string::npos) {
        card.Des.replace(mark, kItemNameMark.size(), item->ElementName);
    }
}

DRCollection ReadCard(const SourceFile& file, pugi::xml_node node, std::size_t levels) {
    file.AllowOnly(node, {"id", "name", "quality", "bonus", "first", "step", "item", "on"});
    const pugi::xml_node bonus = file.Root().find_child_by_attribute("Bonus", "kind", node.attribute("bonus").value());
    if (!bonus) {
        file.OriginOf(node).Fail("no <Bonus> describes this card's bonus");
    }
    DRCollection card;
    card.Id = file.Get<int>(node, "id");
    card.CollectionName = file.Get<std::string>(node, "name");
    card.Quality = static_cast<int>(file.Named(node, "quality", kCardQualities.front(), kCardQualities.back()));
    card.Type = static_cast<int>(
        file.Named(node, "bonus", TypeOfCollection::DonationTimeShorten, TypeOfCollection::UpgradeItemUp));
    card.BoosterType = static_cast<int>(ReadUnit(file, bonus));
    card.AttrIndex = card.Type;
    card.Des = file.Get<std::string>(bonus, "text");
    card.Switch = file.Get(node, "on", true);
    const auto first = file.Get<double>(node, "first");
    const auto step = file.Get<double>(node, "step");
    for (std::size_t level = 0; level < levels; ++level) {
        card.BoosterValue.push_back(RoundToDigits(first + step * static_cast<double>(level), kBonusDigits));
    }
    return card;
}

}  // namespace

void ReadCards(const ContentBuild& build, TableSet& tables) {
    const SourceFile file(build, "Tables/Cards.xml", "Cards");
    for (const pugi::xml_node deck : file.Root().children("Deck")) {
        const bool isEvent = deck.attribute("map");
        const auto* map = isEvent ? tables.Find<DRMap>(file.Get<int>(deck, "map"), "Map_Event") : nullptr;
        if (isEvent && map == nullptr) {
            file.OriginOf(deck).Fail("only an event map has a deck of its own");
        }
        const std::string table = isEvent ? NumberedTable("Collection", map->Id) : "Collection";
        const std::size_t levels = isEvent ? map->CollectionUpgrade.size()
                                           : ReadRemoteConfig(build).game_config.collection_booster_upgrade.size();
        int sort = 0;
        for (const pugi::xml_node node : deck.children("Card")) {
            DRCollection card = ReadCard(file, node, levels);
            card.Sort = ++sort;
            if (card.BuffKind() == TypeOfCollection::UpgradeItemUp) {
                NameItem(file, node, tables, isEvent, card);
            }
            tables.Add<DRCollection>(table, file.OriginOf(node)) = card;
        }
    }
}

}  // namespace kelvario
