/*
 * Answers questions about cards and draws a random one of a given quality. The draw gathers the
 * enabled cards of that quality, asks the player for their potential levels, and turns these into
 * weights that favour cards lagging behind the others. Levels and weights run parallel to the
 * candidates, so an index drawn from the weights also names the card.
 */
#include "data/modules/data_collection.h"

#include "data/player/user_game_data_component.h"
#include "data/weighted_draw.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"

namespace kelvario {

namespace {

// A card this many levels from the middle one counts as ahead or behind.
constexpr float kNoticeableGap = 1.5F;
constexpr int kWeightAhead = 1;
constexpr int kWeightLevel = 2;
constexpr int kWeightBehind = 4;

bool RaisesUnboughtItem(const DRCollection& card) {
    // A Custom text that is not a whole number counts as id 0.
    return card.BuffKind() == TypeOfCollection::UpgradeItemUp &&
           Player().GetUpgradeInfoLevelById(Numbers::Parse<int>(card.Custom).value_or(0)) <= 0;
}

}  // namespace

void DataCollection::OnLoad() {
    TableModule::OnLoad();
    m_BoosterTypes.clear();
    for (const auto& card : RowsWhere(&DRCollection::Switch)) {
        // If enabled cards share a kind, the last one in table order decides its type.
        m_BoosterTypes[card->BuffKind()] = static_cast<CardBoosterType>(card->BoosterType);
    }
}

void DataCollection::OnUnload() {
    TableModule::OnUnload();
    m_BoosterTypes.clear();
}

std::vector<int> DataCollection::GetAllCollection() const {
    std::vector<int> ids;
    for (const auto& card : RowsWhere(&DRCollection::Switch)) {
        ids.push_back(card->Id);
    }
    return ids;
}

CardBoosterType DataCollection::GetBoosterType(TypeOfCollection kind) const {
    const auto found = m_BoosterTypes.find(kind);
    return found == m_BoosterTypes.end() ? CardBoosterType::None : found->second;
}

double DataCollection::GetCollectionBooster(int id, int level) const {
    constexpr double kWholePercent = 100;
    const RowPtr<DRCollection> card = FindRow(id);
    // A bonus of 25 in the table comes back as 0.25, and an unknown card gives 0.
    return card ? card->BonusAt(level) / kWholePercent : 0;
}

std::vector<int> DataCollection::DrawWeights(const std::vector<int>& potentialLevels) {
    std::vector<int> weights;
    for (const int level : potentialLevels) {
        // The middle of the list as it stands, which is not sorted.
        const std::size_t count = potentialLevels.size();
        // Levels 1, 3, 6 have the middle 3 and get the weights 4, 2, 1. With an even count the two
        // central entries are averaged: 1, 2, 5, 9 gives 3.5. This stays inside the loop because
        // count - 1 would wrap around for an empty list.
        const float middle = static_cast<float>(potentialLevels[(count - 1) / 2] + potentialLevels[count / 2]) / 2;
        const float lead = static_cast<float>(level) - middle;
        if (lead >= kNoticeableGap) {
            weights.push_back(kWeightAhead);
        } else {
            weights.push_back(lead <= -kNoticeableGap ? kWeightBehind : kWeightLevel);
        }
    }
    return weights;
}

RowPtr<DRCollection> DataCollection::GetRandomCollectionByQuality(TypeOfCollectionQuality quality) const {
    const auto candidates =
        RowsWhere([quality](const DRCollection& card) { return card.Switch && card.CardQuality() == quality; });
    std::vector<int> levels;
    levels.reserve(candidates.size());
    for (const auto& card : candidates) {
        levels.push_back(Player().GetPotentialCollectionLevel(card->Id));
    }
    std::vector<int> weights = DrawWeights(levels);
    for (std::size_t index = 0; index < candidates.size(); ++index) {
        // The weight is cleared after DrawWeights, so the card cannot gain from its level but
        // still counts towards the middle.
        if (RaisesUnboughtItem(*candidates[index])) {
            weights[index] = 0;
        }
    }
    if (const std::optional<std::size_t> drawn = DrawWeighted(weights)) {
        return candidates[*drawn];
    }
    Log::Error("collection random get error!");
    // The fallback ignores the weights, so it can return a card whose weight was set to 0. Null
    // means that the quality has no enabled card.
    return candidates.empty() ? nullptr : candidates.front();
}

}  // namespace kelvario
