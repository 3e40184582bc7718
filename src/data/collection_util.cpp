/*
 * Applies the bonus of the player's cards to a number and names the unit that a card's bonus is
 * shown in. The BuffValue overloads all lead to Apply, where the booster type of the kind decides
 * the arithmetic.
 */
#include "data/collection_util.h"

#include "data/modules/data_collection.h"
#include "data/player/user_game_data_component.h"

namespace kelvario {

namespace {

constexpr float kWholePercent = 100;

template <class Number>
Number Apply(Number value, TypeOfCollection kind, int itemId) {
    // Without a bonus the value comes back unchanged. The overloads that take no item ask with
    // item 0.
    const std::optional<float> buff = Player().FindCollectionBuff(PlayerCards::BuffKey(kind, itemId));
    if (!buff) {
        return value;
    }
    switch (DataOf<DataCollection>().GetBoosterType(kind)) {
        case CardBoosterType::Percent:
            // A bonus of 25 turns 200 into 250, as 1 + 25 / 100 is 1.25.
            return value * static_cast<Number>(1 + *buff / kWholePercent);
        case CardBoosterType::Seconds:
        case CardBoosterType::Minutes:
        case CardBoosterType::Hours:
            // Added without conversion, so the value must already be in the bonus's own unit.
            return value + static_cast<Number>(*buff);
        case CardBoosterType::Factor:
            // A bonus of 3 turns 200 into 600.
            return value * static_cast<Number>(*buff);
        default:
            return value;
    }
}

}  // namespace

float CollectionUtil::BuffValue(int value, TypeOfCollection kind) {
    return Apply(static_cast<float>(value), kind, 0);
}

float CollectionUtil::BuffValue(float value, TypeOfCollection kind) {
    return Apply(value, kind, 0);
}

double CollectionUtil::BuffValue(double value, TypeOfCollection kind, int itemId) {
    return Apply(value, kind, itemId);
}

std::string CollectionUtil::CollectionBuffFormat(int cardId) {
    // An unknown card gives a null row, which counts as None and has no unit.
    const RowPtr<DRCollection> card = DataOf<DataCollection>().GetCollection(cardId);
    switch (card ? static_cast<CardBoosterType>(card->BoosterType) : CardBoosterType::None) {
        case CardBoosterType::Percent:
            return "%";
        case CardBoosterType::Seconds:
            return "s";
        case CardBoosterType::Minutes:
            return "m";
        case CardBoosterType::Hours:
            return "h";
        default:
            return "";
    }
}

}  // namespace kelvario
