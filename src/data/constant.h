/*
 * Holds the texts that stored values, settings and assets are looked up by, and the rules for
 * making a full key from them. A plain constant is one key for the whole game. A WorldKey is
 * called like a function and asks at each call which world is active, so a key that is kept across
 * a change of world still names the old one. Stored data is found by these texts, so changing one
 * leaves behind what was saved under it.
 */
#pragma once

#include <string>
#include <string_view>

namespace kelvario {

// A setting key of which each world keeps its own value. Call it for the active world's key: `UserCurrentMoney()`.
class WorldKey {
public:
    // Explicit, so that a plain text does not become a WorldKey unnoticed.
    constexpr explicit WorldKey(std::string_view base) : m_Base(base) {}

    // During an event UserCurrentMoney() gives "UserGameData.UserCurrentMoney_Event", and
    // otherwise "UserGameData.UserCurrentMoney".
    std::string operator()() const;
    // The active world's key for one card or tool; the id follows the world's suffix.
    std::string operator()(int id) const;

    // InNormal and InEvent give the key of one fixed world, whichever is active, for code that has
    // to reach the other world's value. The normal world has no suffix.
    std::string InNormal() const { return std::string(m_Base); }
    std::string InEvent() const { return InNormal() + "_Event"; }

private:
    // This is only a view, so the text must outlive the key. The string literals below last as
    // long as the program.
    std::string_view m_Base;
};

// Every name that the save, the configuration file and the atlases are addressed by.
namespace Constant {

// A key followed by a map, card, guide or category number.
std::string KeyWithId(std::string_view key, int id);

namespace UserGameData {

// One value for both worlds.
inline constexpr char CurrentMapId[] = "UserGameData.CurrentMapId";
// The number follows the text directly: map 3 gives "UserGameData.UserUpgradeInfoId3" here and
// "UserGameData.UserUpgradeInfo3" for the next key. With no separator between them, a text that
// ended in a digit would run into its number.
inline constexpr char UserUpgradeInfoId[] = "UserGameData.UserUpgradeInfoId";  // + map id
inline constexpr char UserUpgradeInfo[] = "UserGameData.UserUpgradeInfo";      // + map id
inline constexpr char UserFirstLaunchTime[] = "UserGameData.UserFirstLaunchTime";
inline constexpr char UserCurrentBullion[] = "UserGameData.UserCurrentBullion";
inline constexpr char UserName[] = "UserGameData.UserName";
inline constexpr char AvatarId[] = "UserGameData.AvatarId";
inline constexpr char ObtainedAvatarList[] = "UserGameData.ObtainedAvatarList";
inline constexpr char NewAvatarList[] = "UserGameData.NewAvatarList";
inline constexpr char UserCoin[] = "UserGameData.UserCoin";
inline constexpr char UserHasNewCoin[] = "UserGameData.UserHasNewCoin";
inline constexpr char UserGuide[] = "UserGameData.UserGuide";  // + guide id
inline constexpr char UserHoldCount[] = "UserGameData.UserHoldCount";
inline constexpr char UserUseOutOfBatteryCount[] = "UserGameData.UserUseOutOfBatteryCount";
inline constexpr char UserOpenUpgradeViewCount[] = "UserGameData.UserOpenUpgradeViewCount";
inline constexpr char UserUpgradeCount[] = "UserGameData.UserUpgradeCount";
inline constexpr char UserClaimGiftCount[] = "UserGameData.UserClaimGiftCount";
inline constexpr char UserSpaceStep[] = "UserGameData.UserSpaceStep";
inline constexpr char UserSpaceGetSpaceOnce[] = "UserGameData.UserSpaceGetSpaceOnce";
// Card 7 has this one key in both worlds, but a UserUnusedCollection key in each.
inline constexpr char UserCollection[] = "UserGameData.UserCollection";  // + card id
// This key and UserBoxFree are shared by both worlds, while UserBox and UserBoxMinimum are kept
// for each.
inline constexpr char UserBoxFirst[] = "UserGameData.UserBoxFirst";
inline constexpr char UserBoxFree[] = "UserGameData.UserBoxFree";
inline constexpr char UserVersion[] = "UserGameData.UserVersion";
inline constexpr char UserDataTableVersionInfo[] = "UserGameData.UserDataTableVersionInfo";
inline constexpr char UserTaskTally[] = "UserGameData.UserTaskTally";
// No other key here begins with this text, so a search by the prefix meets nothing but task
// records. A new key must not begin with it either.
inline constexpr char UserTaskInfo[] = "UserGameData.UserTaskInfo";  // prefix of task records
inline constexpr char UserDoubleIdleTime[] = "UserGameData.UserDoubleIdleTime";
inline constexpr char UserDoubleTapTime[] = "UserGameData.UserDoubleTapTime";
inline constexpr char UserHistoryTopEcpm[] = "UserGameData.UserHistoryTopEcpm";
inline constexpr char UserAfCustomEventName[] = "UserGameData.UserAfCustomEventName";
// The text lacks the "User" that the constant's name has. Bringing it into line with the name
// would lose the value in existing saves.
inline constexpr char UserWatchedFirstVideo[] = "UserGameData.WatchedFirstVideo";
inline constexpr char UserActivityBaseData[] = "UserGameData.UserActivityBaseData";
inline constexpr char UserSportsActivityData[] = "UserGameData.UserSportsActivityData";
inline constexpr char UserOpenedActivities[] = "UserGameData.UserOpenedActivities";
inline constexpr char UserLastOpenedActivities[] = "UserGameData.UserLastOpenedActivities";
// Activity type 2 gives "UserGameData.UserOpenedActivityTime2". The next key is a separate value
// and is not derived from this one.
inline constexpr char UserOpenedActivityTime[] = "UserGameData.UserOpenedActivityTime";          // + activity type
inline constexpr char UserLastOpenedActivityTime[] = "UserGameData.UserLastOpenedActivityTime";  // + activity type
// "Event" is part of the name here and in UserEventFirstGuide, not a world's suffix, so both are
// plain keys with a single value.
inline constexpr char UserEventActivityData[] = "UserGameData.UserEventActivityData";
// Shared by both worlds, while UserAlpaca and UserAlpacaPopup are kept for each.
inline constexpr char UserUnlockAlpaca[] = "UserGameData.UserUnlockAlpaca";
inline constexpr char UserBulletUserNameExcludeInfo[] = "UserGameData.UserBulletUserNameExcludeInfo";
// Several other keys begin with this text, among them UserSpaceStep and UserSpaceNew. Full keys
// stay apart because a category is a number, as in "UserGameData.UserSpace2", but a search by this
// prefix would mix them.
inline constexpr char UserSpace[] = "UserGameData.UserSpace";                  // + category
inline constexpr char UserSpaceUnlocked[] = "UserGameData.UserSpaceUnlocked";  // + category
inline constexpr char UserSpaceNew[] = "UserGameData.UserSpaceNew";            // + category
inline constexpr char UserStory[] = "UserGameData.UserStory";
inline constexpr char UserStoryPlayed[] = "UserGameData.UserStoryPlayed";
inline constexpr char UserDonationNormalCount[] = "UserGameData.UserDonationNormalCount";
inline constexpr char UserEventFirstGuide[] = "UserGameData.UserEventFirstGuide";
inline constexpr char UserPigBankMoney[] = "UserGameData.UserPigBankMoney";
inline constexpr char UserPigBankSaveTimes[] = "UserGameData.UserPigBankSaveTimes";
inline constexpr char UserPigBankLastPopupTime[] = "UserGameData.UserPigBankLastPopupTime";
inline constexpr char UserPigBankFirstUnlock[] = "UserGameData.UserPigBankFirstUnlock";
inline constexpr char UserPigBankConfig[] = "UserGameData.UserPigBankConfig";
inline constexpr char UserPigBankPurchaseTimes[] = "UserGameData.UserPigBankPurchaseTimes";

// One value for each world.
inline constexpr WorldKey UserCurrentMoney{"UserGameData.UserCurrentMoney"};
// A WorldKey does not convert to a text. It has to be called, or asked for InNormal or InEvent, so
// a caller cannot leave the choice of world out by mistake.
inline constexpr WorldKey UserCurrentFansCount{"UserGameData.UserCurrentFansCount"};
inline constexpr WorldKey UserFansRewardStage{"UserGameData.UserFansRewardStage"};
inline constexpr WorldKey UserBackgroundTimeStamp{"UserGameData.UserBackgroundTimeStamp"};
inline constexpr WorldKey UserOfflineTime{"UserGameData.UserOfflineTime"};
inline constexpr WorldKey UserOfflineReward{"UserGameData.UserOfflineReward"};
inline constexpr WorldKey UserCurrentTaskUniqueIds{"UserGameData.UserCurrentTaskUniqueIds"};
inline constexpr WorldKey UserTaskTutorialId{"UserGameData.UserTaskTutorialId"};
inline constexpr WorldKey UserTaskExcludeInfo{"UserGameData.UserTaskExcludeInfo"};
inline constexpr WorldKey UserTaskCompleteNumInMap{"UserGameData.UserTaskCompleteNumInMap"};
inline constexpr WorldKey UserCurrentStage{"UserGameData.UserCurrentStage"};
inline constexpr WorldKey UserTaskHasStore{"UserGameData.UserTaskHasStore"};
inline constexpr WorldKey UserCollectionModel{"UserGameData.UserCollectionModel"};
inline constexpr WorldKey UserBox{"UserGameData.UserBox"};
inline constexpr WorldKey UserDailyChest{"UserGameData.UserDailyChest"};
inline constexpr WorldKey UserDailyChestRefreshTimestamp{"UserGameData.UserDailyChestRefreshTimestamp"};
inline constexpr WorldKey UserBoxMinimum{"UserGameData.UserBoxMinimum"};
// The suffix stands before the id, so card 7 gives "UserGameData.UserUnusedCollection_Event7"
// during an event.
inline constexpr WorldKey UserUnusedCollection{"UserGameData.UserUnusedCollection"};  // + card id
// The call takes nothing but a number as its id, so a booster's name has to be added to the result
// of UserAdBooster() by the caller.
inline constexpr WorldKey UserAdBooster{"UserGameData.UserAdBooster"};                // + booster name
inline constexpr WorldKey UserAdEnergy{"UserGameData.UserAdEnergy"};
inline constexpr WorldKey UserAlpaca{"UserGameData.UserAlpaca"};
inline constexpr WorldKey UserGoldenGun{"UserGameData.UserGoldenGun"};
// Tool 4 gives "UserGameData.UserInUseTool4" in the normal world and
// "UserGameData.UserInUseTool_Event4" during an event.
inline constexpr WorldKey UserInUseTool{"UserGameData.UserInUseTool"};  // + tool id
inline constexpr WorldKey UserGoldenGunPopup{"UserGameData.UserGoldenGunPopup"};
inline constexpr WorldKey UserAlpacaPopup{"UserGameData.UserAlpacaPopup"};

}  // namespace UserGameData

namespace Setting {
inline constexpr char Language[] = "Setting.Language";
inline constexpr char QualityLevel[] = "Setting.QualityLevel";
// A pattern in which a sound group's name replaces {0}. "Music" makes it "Setting.MusicMuted", the
// very text of MusicMuted below, and "Sound" and "UISound" match their constants in the same way.
// A change to the pattern has to be made in those as well.
inline constexpr char SoundGroupMuted[] = "Setting.{0}Muted";
// The volume constants below are tied to this pattern in the same manner.
inline constexpr char SoundGroupVolume[] = "Setting.{0}Volume";
inline constexpr char MusicMuted[] = "Setting.MusicMuted";
inline constexpr char MusicVolume[] = "Setting.MusicVolume";
inline constexpr char SoundMuted[] = "Setting.SoundMuted";
inline constexpr char SoundVolume[] = "Setting.SoundVolume";
inline constexpr char UISoundMuted[] = "Setting.UISoundMuted";
inline constexpr char UISoundVolume[] = "Setting.UISoundVolume";
// The one text in this group without the "Setting." prefix.
inline constexpr char AppVersionCode[] = "AppVersionCode";
}  // namespace Setting

namespace UserLog {
inline constexpr char DailyChestLift[] = "UserLog.DailyChestLift";
inline constexpr char SmallChestLift[] = "UserLog.SmallChestLift";
inline constexpr char BigChestLift[] = "UserLog.BigChestLift";
inline constexpr char TaskChestLift[] = "UserLog.TaskChestLift";
inline constexpr char GameTime[] = "UserLog.GameTime";
inline constexpr char TotalTrackTimes[] = "UserLog.TotalTrackTimes";
inline constexpr char LaunchTimes[] = "UserLog.LaunchTimes";
inline constexpr char SumCashLife[] = "UserLog.SumCashLife";
inline constexpr char VideoTimesLife[] = "UserLog.VideoTimesLife";
inline constexpr char TotalIapTimes[] = "UserLog.TotalIapTimes";
inline constexpr char TotalIapPrice[] = "UserLog.TotalIapPrice";
inline constexpr char CompleteTaskTimes[] = "UserLog.CompleteTaskTimes";
inline constexpr char ClaimOfflineTimes[] = "UserLog.ClaimOfflineTimes";
inline constexpr char GoldsIncreaseLife[] = "UserLog.GoldsIncreaseLife";
inline constexpr char GoldsDecreaseLife[] = "UserLog.GoldsDecreaseLife";
inline constexpr char VideoTimesMap[] = "UserLog.VideoTimesMap";
inline constexpr char MapUseTime[] = "UserLog.MapUseTime";
// Begins with the text of GameTime but ends in ".Event", not in the "_Event" of a WorldKey. It is
// a constant of its own, so the caller has to choose between the two.
inline constexpr char EventGameTime[] = "UserLog.GameTime.Event";
}  // namespace UserLog

namespace DefaultConfig {
// Some of these names have a dotted prefix and others have none, so each must be spelled just as
// the configuration spells it.
inline constexpr char GameId[] = "Game.Id";
inline constexpr char LoadingScene[] = "Scene.Loading";
inline constexpr char MoneyPerSecondBase[] = "MoneyPerSecondBase";
inline constexpr char TapPerSecondBase[] = "TapPerSecondBase";
inline constexpr char BatteryUseTime[] = "BatteryUseTime";
inline constexpr char BatteryChargeTime[] = "BatteryChargeTime";
// This constant and the service keys and ids after it hold the names that the values are looked up
// by, not the values themselves.
inline constexpr char FlurryApiKey[] = "FlurryApiKey";
inline constexpr char FacebookApiKey[] = "FacebookApiKey";
inline constexpr char MaxApiKey[] = "MaxApiKey";
inline constexpr char MaxVideoId[] = "MaxVideoId";
inline constexpr char MaxInterstitialId[] = "MaxInterstitialId";
inline constexpr char AppsFlyerApiKey[] = "AppsFlyerApiKey";
inline constexpr char AppsFlyerIosId[] = "AppsFlyerIosId";
inline constexpr char UmengApiKey[] = "UmengApiKey";
inline constexpr char QNLoggerBaseUrl[] = "QNLoggerBaseUrl";
}  // namespace DefaultConfig

namespace AssetPriority {
// Configuration, data tables and dictionaries share the highest value, 100, and scenes have the
// lowest, 0.
inline constexpr int ConfigAsset = 100;
inline constexpr int DataTableAsset = 100;
inline constexpr int DictionaryAsset = 100;
inline constexpr int FontAsset = 50;
inline constexpr int MusicAsset = 20;
inline constexpr int SceneAsset = 0;
inline constexpr int SoundAsset = 30;
inline constexpr int UIFormAsset = 50;
inline constexpr int UISoundAsset = 30;
inline constexpr int ItemAsset = 70;
inline constexpr int EntityAsset = 60;
}  // namespace AssetPriority

namespace Atlas {
inline constexpr char MainView[] = "MainView";
inline constexpr char Common[] = "Common";
inline constexpr char Map[] = "Map";
inline constexpr char Shop[] = "Shop";
inline constexpr char Upgrade[] = "Upgrade";
inline constexpr char Area[] = "Area";
// The slash belongs to the name, and this is an atlas of its own beside Area.
inline constexpr char Area_RoleSwitch[] = "Area/RoleSwitch";
inline constexpr char Large[] = "Large";
inline constexpr char AdBooster[] = "AdBooster";
inline constexpr char Task[] = "Task";
inline constexpr char Animation[] = "Animation";
inline constexpr char Collection[] = "Collection";
inline constexpr char Event[] = "Event";
inline constexpr char UserInfo[] = "UserInfo";
inline constexpr char Space[] = "Space";
inline constexpr char Alpaca[] = "Alpaca";
inline constexpr char GoldenGun[] = "GoldenGun";
inline constexpr char Story[] = "Story";
inline constexpr char PigBank[] = "PigBank";
}  // namespace Atlas

namespace Font {
// The spaces and numbers are part of each name, so the whole text has to match the font's name.
inline constexpr char CollectionRare[] = "Regular SDF 17 48 71 CollectionRare";
inline constexpr char CollectionEpic[] = "Regular SDF 67 23 94 CollectionEpic";
inline constexpr char CollectionLegendary[] = "Regular SDF 85 50 20 CollectionLegendary";
inline constexpr char DoubleIdleIncome[] = "Regular SDF 63 15 33";
inline constexpr char DoubleTapIncome[] = "Regular SDF 72 12 67";
}  // namespace Font

}  // namespace Constant
}  // namespace kelvario
