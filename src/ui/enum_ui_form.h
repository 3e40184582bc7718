#pragma once

namespace kelvario {

// The id of every screen: its row in the table of forms. Code opens, finds and closes forms by these, never by path.
enum class EnumUIForm {
    None = 0,
    DebugView = 1000,
    LoadingView = 1001,
    MainView = 1002,
    UpgradeView = 1003,
    MapView = 1004,
    OfflineView = 1005,
    BoosterView = 1006,
    FansRewardView = 1007,
    TaskView = 1008,
    AdBoosterRewardView = 1009,
    AdBoosterIncomeView = 1010,
    ShopView = 1011,
    SettingView = 1012,
    MapUnlockView = 1013,
    MapChangedView = 1014,
    CollectionView = 1015,
    CollectionDetailView = 1016,
    ChestShopTipView = 1017,
    OpenChestView = 1018,
    PurchasedLoading = 1019,
    TaskViewBox = 1020,
    GoldenGunPurchaseView = 1021,
    GoldenGunSuccessView = 1022,
    AlpacaPurchaseView = 1023,
    AlpacaSuccessView = 1024,
    EventLockView = 1025,
    EventEnterView = 1026,
    EventExitView = 1027,
    EventEndView = 1028,
    EventRewardView = 1029,
    UserInfoView = 1030,
    SpaceView = 1031,
    ShowCardView = 1032,
    EventClaimView = 1033,
    UnlimitedEnergyAdView = 1034,
    StoryView = 1035,
    SpecialGiftView = 1036,
    PigBankPurchaseView = 1037,
    PigBankSuccessView = 1038,
};

}  // namespace kelvario
