/*
 * Defines the messages that travel through the event component: a sender gets one from Create()
 * and fires it, and a listener subscribes by type and reads its fields. Each type derives from
 * GameEvent of itself, which ties the shared machinery to that one type. Events without fields
 * only say that something happened, so a listener that needs more has to read the current state
 * elsewhere. The fields have initialisers, so one that is not set reads as zero, false or empty.
 */
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/data_enums.h"
#include "engine/core/handle.h"
#include "framework/event/game_event_args.h"

// Everything that one part of the game tells the others. Rules never call into a screen; they raise one of these.
// Create() takes an event's fields in the order in which they stand here.

namespace kelvario {

class SceneObject;
class Sprite;

// The player's purse and income. A ChangeCount is the new value minus the old one.

struct UserMoneyChangedEventArgs : GameEvent<UserMoneyChangedEventArgs> {
    // Going from 500 to 350 gives -150, so the sign tells a gain from a spending. The new balance
    // itself is not carried.
    double ChangeCount{};
};

struct UserBullionChangedEventArgs : GameEvent<UserBullionChangedEventArgs> {
    double ChangeCount{};
};

struct UserFansChangedEventArgs : GameEvent<UserFansChangedEventArgs> {
    // A double holds whole numbers exactly only up to 2^53, about 9e15. Beyond that a small gain
    // can vanish: 1e16 plus 1 is still 1e16, and the difference is 0.
    double ChangeCount{};
};

struct UserCoinChangedEventArgs : GameEvent<UserCoinChangedEventArgs> {
    // The type inside is not checked when the event is built. A reader must cast to exactly the
    // type that the sender stored, and be ready for an empty value.
    std::any UserData{};
};

struct PigBankBullionChangedEventArgs : GameEvent<PigBankBullionChangedEventArgs> {
    std::any UserData{};
};

struct IdleMoneyChangedEventArgs : GameEvent<IdleMoneyChangedEventArgs> {};
struct LackOfBullionEventArgs : GameEvent<LackOfBullionEventArgs> {};
struct UserClaimFansRewardEventArgs : GameEvent<UserClaimFansRewardEventArgs> {};

struct ChangeAvatarEventArgs : GameEvent<ChangeAvatarEventArgs> {
    // Both ids are ints, so exchanging them in a call to Create() still compiles and silently
    // turns the change around.
    int LastId{};
    int CurId{};
    std::any UserData{};
};

// The finger on the studio.

struct TapScreenEventArgs : GameEvent<TapScreenEventArgs> {};

struct HoldScreenEventArgs : GameEvent<HoldScreenEventArgs> {
    float HoldTime{};  // seconds since the last event of this hold
    // BatteryGuide waits for this flag before it completes; events from the middle of a hold leave
    // it running.
    bool IsEnd{};
};

struct UseOutOfBatteryEventArgs : GameEvent<UseOutOfBatteryEventArgs> {};
// Ends DonationGuide, as does the opening of a form.
struct CatchDonationEventArgs : GameEvent<CatchDonationEventArgs> {};
struct CatchGiftEventArgs : GameEvent<CatchGiftEventArgs> {};
struct DebugFlyMoneyConfigChangedEventArgs : GameEvent<DebugFlyMoneyConfigChangedEventArgs> {};

// Upgrades and what they change in the studio.

struct DoUpgradeEventArgs : GameEvent<DoUpgradeEventArgs> {
    // UpgradeGuide ends on this event in its second step, whichever item it names.
    int ItemId{};
};

struct SmallUpgradeEventArgs : GameEvent<SmallUpgradeEventArgs> {
    int itemId{};
};

struct NewSkinEventArgs : GameEvent<NewSkinEventArgs> {
    int UpgradeItemId{};
    int BigLevel{};
};

struct SmallUpgradeEffectEventArgs : GameEvent<SmallUpgradeEffectEventArgs> {
    // Nothing ties the lengths of the two lists together, so a listener that pairs them by index
    // relies on the sender to fill both alike.
    std::vector<Handle<SceneObject>> _targetTra{};
    // Shared ownership keeps the sprites alive for as long as the event holds them, and const
    // keeps listeners from changing them.
    std::vector<std::shared_ptr<const Sprite>> _targetSprite{};
};

struct RefreshSkinEventArgs : GameEvent<RefreshSkinEventArgs> {};
struct RefreshMapProgressEvent : GameEvent<RefreshMapProgressEvent> {};

// Maps, spaces and stories.

struct MapChangedEventArgs : GameEvent<MapChangedEventArgs> {};
struct LoadMapAssetFinishedEventArgs : GameEvent<LoadMapAssetFinishedEventArgs> {};
// Also a trigger for PopupController, which checks for a popup when it arrives.
struct MapHideMaskEventArgs : GameEvent<MapHideMaskEventArgs> {};
struct SpaceStateChangedEventArgs : GameEvent<SpaceStateChangedEventArgs> {};

struct SpaceChooseEventArgs : GameEvent<SpaceChooseEventArgs> {
    int Category{};
    std::any UserData{};
};

struct SpaceBottomChooseEventArgs : GameEvent<SpaceBottomChooseEventArgs> {
    // SpaceGuide compares Category and Level as a pair with the piece that was won: with (3, 2)
    // won, a choice of (3, 1) leaves the guide running.
    int Category{};
    int Level{};
    std::any UserData{};
};

struct StoryMaskEventArgs : GameEvent<StoryMaskEventArgs> {
    bool isEnd{};
    std::any UserData{};
};

struct StoryStateChangedEventArgs : GameEvent<StoryStateChangedEventArgs> {
    bool isEnd{};
    std::any UserData{};
    // May be empty, and calling an empty std::function throws, so test it before the call.
    std::function<void()> onAnimComplete{};
};

struct StoryUpgradeAnimCompleteEventArgs : GameEvent<StoryUpgradeAnimCompleteEventArgs> {
    std::any UserData{};
};

// Chests and cards.

struct BoxCountChangeEventArgs : GameEvent<BoxCountChangeEventArgs> {
    // A difference and not the stock: winning three chests gives 3, and opening one of them gives
    // -1.
    int Count{};  // chests added, or -1 for one opened
    std::any UserData{};
};

struct GetCollectionEventArgs : GameEvent<GetCollectionEventArgs> {
    int CollectionId{};
    // One flag covers two cases, so true alone does not tell a new card from an upgraded one.
    bool IsNewOrUpgrade{};
    std::any UserData{};
};

struct CollectionUpgradeEventArgs : GameEvent<CollectionUpgradeEventArgs> {
    int CollectionId{};
    std::any UserData{};
};

// Reward tasks.

struct TaskProgressChangedEventArgs : GameEvent<TaskProgressChangedEventArgs> {
    // Progress names a task by number, while completion and claim name it by a string, so a
    // listener that follows one task through all three needs both keys.
    int TaskId{};
    // A fraction and not a percentage: three steps out of four are 0.75.
    double Progress{};  // 0 to 1
};

struct TaskCompleteEventArgs : GameEvent<TaskCompleteEventArgs> {
    std::string TaskUniqueId{};
};

struct TaskClaimEventArgs : GameEvent<TaskClaimEventArgs> {
    std::string TaskUniqueId{};
};

struct TaskBoxProgressChangedEventArgs : GameEvent<TaskBoxProgressChangedEventArgs> {
    int Score{};
};

// Tools.

struct UseOneToolEventArgs : GameEvent<UseOneToolEventArgs> {
    EnumTools ToolType{};
};

struct ToolStateChangedEventArgs : GameEvent<ToolStateChangedEventArgs> {
    EnumTools ToolType{};
    bool IsActive{};
};

struct ToolRemainTimeChangedEventArgs : GameEvent<ToolRemainTimeChangedEventArgs> {
    EnumTools ToolType{};
    std::int64_t RemainTime{};  // seconds
};

struct PlayToolAddTimeAnimEventArgs : GameEvent<PlayToolAddTimeAnimEventArgs> {
    EnumTools ToolType{};
};

// Ad boosters.

struct AdBoosterInitEvent : GameEvent<AdBoosterInitEvent> {};

struct AdBoosterStateChangedEventArgs : GameEvent<AdBoosterStateChangedEventArgs> {
    EnumAdBooster type{};
    // Three bools in a row: Create() takes them by position, and a swapped pair still compiles.
    bool IsTimerOngoing{};
    bool IsMixCash{};
    bool IsAddTime{};
};

struct AdBoosterRemainChangedEventArgs : GameEvent<AdBoosterRemainChangedEventArgs> {
    EnumAdBooster type{};
    std::int64_t remainTime{};  // seconds
};

struct AdBoosterIncomeAnimationEventArgs : GameEvent<AdBoosterIncomeAnimationEventArgs> {
    EnumAdBooster type{};
};

// The world outside the game.

struct BackToGameEventArgs : GameEvent<BackToGameEventArgs> {};

struct GameSdkInitCompleteEventArgs : GameEvent<GameSdkInitCompleteEventArgs> {
    // Completion is not success, so a listener has to read this before it relies on the SDK.
    bool Result{};
};

struct ShowLoadingEventArgs : GameEvent<ShowLoadingEventArgs> {
    bool Show{};
};

struct AdsCompleteEventArgs : GameEvent<AdsCompleteEventArgs> {};

struct IAPInitCompleteEventArgs : GameEvent<IAPInitCompleteEventArgs> {
    bool IsSuccess{};
};

struct AlpacaPurchaseSuccessEventArgs : GameEvent<AlpacaPurchaseSuccessEventArgs> {};
struct IAPBuySuccessEventArgs : GameEvent<IAPBuySuccessEventArgs> {
    std::string Sku{};
};

}  // namespace kelvario
