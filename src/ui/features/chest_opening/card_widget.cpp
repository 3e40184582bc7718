/*
 * Turns a collection card and the player's level and copies into texts, sprites and a progress
 * bar. CardLook works out the values without touching a widget; CardWidget puts them on screen.
 * ShowFace draws what depends on the card alone, while ShowProgress asks NextLevelCost whether a
 * further level exists and shows either the bar or the top-level label.
 */
#include "ui/features/chest_opening/card_widget.h"

#include <fmt/core.h>

#include <algorithm>

#include "data/collection_util.h"
#include "data/player/user_game_data_component.h"
#include "data/rows/reward_rows.h"
#include "engine/core/numbers.h"
#include "engine/render/image.h"
#include "engine/scene/fields.h"
#include "engine/text/text.h"
#include "util/loading/material_loader.h"
#include "util/loading/sprite_loader.h"

namespace kelvario {
namespace {

constexpr float kBarHeight = 52;

// Rare, and any quality without a case, ends at the last return.
std::string_view TopLevelMaterial(TypeOfCollectionQuality quality) {
    switch (quality) {
        case TypeOfCollectionQuality::Legendary:
            return "Regular SDF 85 50 20 CollectionLegendary";
        case TypeOfCollectionQuality::Epic:
            return "Regular SDF 67 23 94 CollectionEpic";
        case TypeOfCollectionQuality::Rare:
            break;
    }
    return "Regular SDF 17 48 71 CollectionRare";
}

}  // namespace

// Levels count from 1 here. With three values, level 0 reads the first, level 2 the second and
// level 5 the third. The empty list has to return early, because clamp is undefined when its upper
// bound is below its lower one.
double CardLook::Bonus(const DRCollection& card, int level) {
    if (card.BoosterValue.empty()) {
        return 0;
    }
    const int shownLevel = std::clamp(level, 1, static_cast<int>(card.BoosterValue.size()));
    return card.BoosterValue[static_cast<std::size_t>(shownLevel - 1)];
}

std::string CardLook::BonusText(const DRCollection& card, int level) {
    // The sign is dropped, so a bonus of -15 reads as 15 followed by the card's suffix.
    return Numbers::General(std::abs(Bonus(card, level))) + CollectionUtil::CollectionBuffFormat(card.Id);
}

std::string CardLook::Description(const DRCollection& card, int level) {
    return fmt::format("{} <#54F25D>{}</color>", card.Des, BonusText(card, level));
}

// The level indexes the steps directly, unlike in Bonus: level 0 costs the first entry. With five
// entries, level 5 has no next cost, and neither has a negative level.
std::optional<int> CardLook::NextLevelCost(int level) {
    const std::vector<int> steps = Player().GetCollectionUpgradeRequire();
    if (level < 0 || level >= std::ssize(steps)) {
        return std::nullopt;
    }
    return steps[static_cast<std::size_t>(level)];
}

void CardWidget::Bind(Fields& fields) {
    KV_FIELD(fields, imgQualityBg);
    KV_FIELD(fields, imgNewTip);
    KV_FIELD(fields, imgCollectionIcon);
    KV_FIELD(fields, _txtName);
    KV_FIELD(fields, objProgress);
    KV_FIELD(fields, imgProgressBg);
    KV_FIELD(fields, imgProgressBar);
    KV_FIELD(fields, txtProgressValue);
    KV_FIELD(fields, txtProgressMax);
}

void CardWidget::ShowFace(const DRCollection& card) {
    SpriteLoader::SetSprite(imgQualityBg, CardLook::kFolder, fmt::format("Card_Bg_{}", ToString(card.CardQuality())));
    SpriteLoader::SetSprite(imgCollectionIcon, CardLook::kFolder, fmt::format("Collection_Icon_Small_{}", card.Id));
    _txtName->SetText(card.CollectionName);
    // Styles the top-level label even while it is hidden; ShowProgress decides whether it is seen.
    MaterialLoader::SetMaterial(txtProgressMax, TopLevelMaterial(card.CardQuality()));
}

void CardWidget::ShowProgress(const DRCollection& card, int level, int copies) {
    const std::optional<int> cost = CardLook::NextLevelCost(level);
    // The bar and the top-level label exclude each other, as both follow from whether there is a
    // cost. Without one, the bar's old contents stay but are hidden.
    objProgress->SetActive(cost.has_value());
    txtProgressMax->Object().SetActive(!cost);
    if (cost) {
        const std::string track = fmt::format("Card_Progress_Empty_{}", ToString(card.CardQuality()));
        SpriteLoader::SetSprite(imgProgressBg, CardLook::kFolder, track);
        ShowCopies(copies, *cost);
        FillBar(copies, *cost);
    }
}

void CardWidget::ShowCopies(int copies, int cost) {
    // The count isn't capped: 12 copies at a cost of 10 read "12/10" while the bar stops at full.
    txtProgressValue->SetText(fmt::format("{}/{}", copies, cost));
}

void CardWidget::FillBar(double copies, int cost) {
    // The copies are a double, so the division keeps its fraction and a count between two whole
    // numbers works too: 3 of 4 fills 0.75 of the width. A cost of zero or less shows a full bar
    // and avoids dividing by zero.
    const double share = cost > 0 ? std::clamp(copies / cost, 0.0, 1.0) : 1.0;
    imgProgressBar->SetSize({static_cast<float>(share) * m_BarWidth, kBarHeight});
}

}  // namespace kelvario
