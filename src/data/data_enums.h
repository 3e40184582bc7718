#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// The vocabulary that tables, saves and the service share. The numbers are stored, so they never change.
namespace kelvario {

enum class EnumUpgradeType { None = 0, Property = 1, Equipment = 2, Fashion = 3, Ability = 4 };

enum class EnumBox { None = 0, SmallBox = 1, BigBox = 2, DailyBox = 3 };

enum class EnumTools {
    None = 0,
    EnergyDrink = 1,
    Coffee = 2,
    Pizza = 3,
    CashMinutes15 = 4,
    CashHours1 = 5,
    CashHours5 = 6,
};

enum class EnumAdBooster : std::uint8_t { None = 0, DoubleIdleIncome = 1, DoubleTapIncome = 2, MixMoneyBullion = 5 };

enum class TypeOfCollectionQuality { Rare = 10, Epic = 11, Legendary = 12 };

// What a card improves.
enum class TypeOfCollection {
    DonationTimeShorten = 1,
    DonationRewardUp = 2,
    AdCashUp = 3,
    BoosterPriceDown = 4,
    BoosterDurationUp = 5,
    FansRewardUp = 6,
    BatteryRecoverUp = 7,
    BatteryCapacityUp = 8,
    TaskCashRewardUp = 9,
    TapAdDurationUp = 10,
    IdleAdDurationUp = 11,
    OfflineRewardUp = 12,
    OfflineMaxDurationUp = 13,
    OfflineAdMultipleUp = 14,
    ShowTimeDurationUp = 15,
    ShowTimeMultipleUp = 16,
    IdleAdMultipleUp = 17,
    TapAdMultipleUp = 18,
    TapIncomeUp = 19,
    IdleIncomeUp = 20,
    GoldenRateUp = 21,
    UpgradePriceDown = 23,
    UpgradeItemUp = 24,
};

// How a card's bonus is applied to a value, and so the unit it is shown in.
enum class CardBoosterType { None = -1, Percent = 1, Seconds = 2, Minutes = 3, Hours = 4, Factor = 5 };

// Why the loaded map changes.
enum class TypeOfMapUpgradeInfo { UpgradeMap = 0, EnterEvent = 1, EnterNormal = 2 };

enum class StateOfPigBank { CannotBuy = 0, CanBuy = 1, Full = 2 };

// The goods of live-event reward lists.
enum class EnumRewardItem {
    None = 0,
    EnergyDrink = 1,
    Coffee = 2,
    Pizza = 3,
    Cash10m = 4,
    Cash1h = 5,
    Cash5h = 6,
    SmallBox = 7,
    BigBox = 8,
    Bullion = 9,
    RareCard = 10,
    EpicCard = 11,
    LegendaryCard = 12,
    First = 13,
    Second = 14,
    Third = 15,
    FurnitureCoin = 16,
};

// Players are split into A/B groups, each with its own set of tables.
inline constexpr int kUserGroupCount = 4;

inline constexpr std::array kUpgradeTypes{EnumUpgradeType::Property, EnumUpgradeType::Equipment,
                                          EnumUpgradeType::Fashion, EnumUpgradeType::Ability};
inline constexpr std::array kAdBoosters{EnumAdBooster::DoubleIdleIncome, EnumAdBooster::DoubleTapIncome,
                                        EnumAdBooster::MixMoneyBullion};
inline constexpr std::array kCardQualities{TypeOfCollectionQuality::Rare, TypeOfCollectionQuality::Epic,
                                           TypeOfCollectionQuality::Legendary};

// The enumerator's name, as keys and analytics spell it; empty for a number that names none.
std::string_view ToString(EnumUpgradeType value);
std::string_view ToString(EnumBox value);
std::string_view ToString(EnumTools value);
std::string_view ToString(EnumAdBooster value);
std::string_view ToString(TypeOfCollectionQuality value);
std::string_view ToString(TypeOfCollection value);
std::string_view ToString(EnumRewardItem value);

}  // namespace kelvario
