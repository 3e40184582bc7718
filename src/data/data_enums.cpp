/*
 * Finds an enumerator's name by its position in a list. Each ToString hands NameOf its names and
 * the number of the first one, so a list has to follow the enum's numbering exactly, with an empty
 * text wherever a number is unused. Numbers outside the list give an empty view, not an error.
 */
#include "data/data_enums.h"

#include <initializer_list>

namespace kelvario {
namespace {

// The names of consecutive enumerators, the first of which has the number `first`.
template <class Enum>
std::string_view NameOf(Enum value, int first, std::initializer_list<std::string_view> names) {
    // TypeOfCollectionQuality::Legendary is 12 and its list starts at 10, so the index is 2. A
    // value below `first` gives a negative index, which the signed comparison with std::ssize
    // refuses.
    const auto index = static_cast<std::int64_t>(value) - first;
    return index >= 0 && index < std::ssize(names) ? names.begin()[index] : std::string_view{};
}

}  // namespace

std::string_view ToString(EnumUpgradeType value) {
    return NameOf(value, 0, {"None", "Property", "Equipment", "Fashion", "Ability"});
}

std::string_view ToString(EnumBox value) {
    return NameOf(value, 0, {"None", "SmallBox", "BigBox", "DailyBox"});
}

std::string_view ToString(EnumTools value) {
    return NameOf(value, 0, {"None", "EnergyDrink", "Coffee", "Pizza", "CashMinutes15", "CashHours1", "CashHours5"});
}

std::string_view ToString(EnumAdBooster value) {
    // The two empty texts hold the places of 3 and 4, which have no enumerator. Without them
    // MixMoneyBullion, number 5, would find nothing.
    return NameOf(value, 0, {"None", "DoubleIdleIncome", "DoubleTapIncome", "", "", "MixMoneyBullion"});
}

std::string_view ToString(TypeOfCollectionQuality value) {
    return NameOf(value, 10, {"Rare", "Epic", "Legendary"});
}

std::string_view ToString(TypeOfCollection value) {
    // The empty text stands for the unused 22. It keeps UpgradePriceDown, number 23, at index 22.
    return NameOf(value, 1,
                  {"DonationTimeShorten",
                   "DonationRewardUp",
                   "AdCashUp",
                   "BoosterPriceDown",
                   "BoosterDurationUp",
                   "FansRewardUp",
                   "BatteryRecoverUp",
                   "BatteryCapacityUp",
                   "TaskCashRewardUp",
                   "TapAdDurationUp",
                   "IdleAdDurationUp",
                   "OfflineRewardUp",
                   "OfflineMaxDurationUp",
                   "OfflineAdMultipleUp",
                   "ShowTimeDurationUp",
                   "ShowTimeMultipleUp",
                   "IdleAdMultipleUp",
                   "TapAdMultipleUp",
                   "TapIncomeUp",
                   "IdleIncomeUp",
                   "GoldenRateUp",
                   "",
                   "UpgradePriceDown",
                   "UpgradeItemUp"});
}

std::string_view ToString(EnumRewardItem value) {
    return NameOf(value, 0,
                  {"None", "EnergyDrink", "Coffee", "Pizza", "Cash10m", "Cash1h", "Cash5h", "SmallBox", "BigBox",
                   "Bullion", "RareCard", "EpicCard", "LegendaryCard", "First", "Second", "Third", "FurnitureCoin"});
}

}  // namespace kelvario
