/*
 * Makes the collection card rows, one deck at a time. ReadCards chooses the table and the number
 * of levels for the deck, ReadCard fills in a card with help from the shared <Bonus> entries, and
 * NameItem ties an item card to its item. The map and upgrade item rows are looked up in the same
 * table set, so they must have been added first.
 */
#include <fmt/core.h>

#include "content/tables/table_sources.h"
#include "data/remote/remote_config.h"

namespace kelvario {
namespace {

constexpr std::string_view kItemNameMark = "{0}";
// Enough to tell values apart, and few enough to drop the noise of summing steps.
constexpr int kBonusDigits = 6;

// The unit belongs to the bonus, so all cards of one kind share it.
CardBoosterType ReadUnit(const Markup& bonus) {
    using enum CardBoosterType;
    return bonus.Choice(
        "unit", Percent,
        {{"percent", Percent}, {"seconds", Seconds}, {"minutes", Minutes}, {"hours", Hours}, {"factor", Factor}});
}

// The item must be in the card's own world. Only the first mark is replaced: "{0} earns more"
// becomes "Lamp earns more" for an item named Lamp.
void NameItem(const Markup& node, const TableSet& tables, bool isEvent, DRCollection& card) {
    const int itemId = node.Get<int>("item");
    const auto* item = tables.Find<DRUpgradeItem>(itemId, WorldTable("UpgradeItem", isEvent));
    if (item == nullptr) {
        node.Fail(fmt::format("this world has no item {}", itemId));
    }
    card.Custom = std::to_string(itemId);
    if (const std::size_t mark = card.Des.find(kItemNameMark); mark != std::string::npos) {
        card.Des.replace(mark, kItemNameMark.size(), item->ElementName);
    }
}

DRCollection ReadCard(const Markup& root, const Markup& node, std::size_t levels) {
    node.AllowOnly({"id", "name", "quality", "bonus", "first", "step", "item", "on"});
    const Markup* bonus = FindChild(root, "Bonus", "kind", node.Get("bonus"));
    if (!bonus) {
        node.Fail("no <Bonus> describes this card's bonus");
    }
    DRCollection card;
    card.Id = node.Get<int>("id");
    card.CollectionName = node.Get("name");
    // EnumeratorOf tries every number from the first to the last, so kCardQualities must have its
    // lowest quality in front and its highest at the back.
    card.Quality = static_cast<int>(EnumeratorOf(node, "quality", kCardQualities.front(), kCardQualities.back()));
    card.Type = static_cast<int>(
        EnumeratorOf(node, "bonus", TypeOfCollection::DonationTimeShorten, TypeOfCollection::UpgradeItemUp));
    card.BoosterType = static_cast<int>(ReadUnit(*bonus));
    card.AttrIndex = card.Type;
    card.Des = bonus->Get("text");
    card.Switch = node.Get("on", true);
    const auto first = node.Get<double>("first");
    const auto step = node.Get<double>("step");
    for (std::size_t level = 0; level < levels; ++level) {
        // Level 0 has the plain first value: first 10 and step 2.5 give 10, 12.5 and 15 for three
        // levels.
        card.BoosterValue.push_back(RoundToDigits(first + step * static_cast<double>(level), kBonusDigits));
    }
    return card;
}

}  // namespace

void ReadCards(const ContentBuild& build, TableSet& tables) {
    const Markup root = ReadMarkup(build, "Tables/Cards.xml");
    for (const Markup& deck : ChildrenOf(root, "Deck")) {
        const bool isEvent = deck.Has("map");
        // Searches event maps only, so a deck that names a career map is refused.
        const auto* map = isEvent ? tables.Find<DRMap>(deck.Get<int>("map"), "Map_Event") : nullptr;
        if (isEvent && map == nullptr) {
            deck.Fail("only an event map has a deck of its own");
        }
        const std::string table = isEvent ? NumberedTable("Collection", map->Id) : "Collection";
        const std::size_t levels = isEvent ? map->CollectionUpgrade.size()
                                           : ReadRemoteConfig(build).game_config.collection_booster_upgrade.size();
        // Numbers the cards from 1 in source order, afresh for each deck.
        int sort = 0;
        for (const Markup& node : ChildrenOf(deck, "Card")) {
            DRCollection card = ReadCard(root, node, levels);
            card.Sort = ++sort;
            // Comes after ReadCard, which sets the description that holds the mark.
            if (card.BuffKind() == TypeOfCollection::UpgradeItemUp) {
                NameItem(node, tables, isEvent, card);
            }
            tables.Add<DRCollection>(table, OriginOf(node)) = card;
        }
    }
}

}  // namespace kelvario
