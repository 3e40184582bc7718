#pragma once

#include <functional>
#include <utility>

#include "engine/core/handle.h"
#include "engine/core/math.h"

#include "game/effects/anim_info.h"

namespace kelvario {

class SceneObject;

// An operation that a screen lends to the rules. While nobody provides it, a call gives the empty value of its result.
template <typename Signature>
class ScreenHook;

template <typename Result, typename... Parameters>
class ScreenHook<Result(Parameters...)> {
public:
    // The hook lapses when the owner is destroyed. Without an owner it holds for the run.
    void Bind(Owner owner, std::function<Result(Parameters...)> operation) {
        m_Owner = std::move(owner);
        m_Operation = std::move(operation);
    }

    explicit operator bool() const { return m_Operation && m_Owner.IsAlive(); }

    Result operator()(Parameters... parameters) const { return *this ? m_Operation(parameters...) : Result(); }

private:
    Owner m_Owner;
    std::function<Result(Parameters...)> m_Operation;
};

enum class StateOfSpaceView { Preview, Edit, Choose };

// All that rules, effects and guides know of the screens: a few places to fly to or point at, and a few questions.
// Each screen fills in its own entries when it initialises; whoever reads one copes with it being empty.
struct ScreenLinks {
    // MainView: the map button, the two counters, the battery, and the upgrade and chest buttons.
    Handle<SceneObject> MapTra;
    Handle<SceneObject> CashTra;
    Handle<SceneObject> BullionTra;
    Handle<SceneObject> BatteryTra;
    Handle<SceneObject> UpgradeTra;
    Handle<SceneObject> ChestTra;
    // MainView: the settings and collection buttons, and the refresh of its alpaca offer.
    Handle<SceneObject> SettingTra;
    Handle<SceneObject> CollectionTra;
    ScreenHook<void()> CheckAlpaca;
    // StoryHandler: a story is playing.
    bool IsStoryOngoing = false;
    // EventTopBar: where stars land in the event world, and the snapshot that travels with one.
    Handle<SceneObject> tsfStar;
    ScreenHook<EventAnimModel()> GetEventAnimModel;
    // The debug panel: any task can be claimed.
    bool taskFastComplete = false;

    // UpgradeTip: some item's next level is affordable. The badges set it, and every change of money clears it.
    bool CanUpgrade = false;

    // CatchMoneyHandler: the donation on screen, spawned at once if there is none.
    ScreenHook<SceneObject*()> GuideSpawn;
    // AdBoosterHandler: the gift on screen, or null.
    ScreenHook<SceneObject*()> GetCurGift;

    // TapHandler and AdBoosterIncomeView: open their offer if it is due, and answer whether they did.
    ScreenHook<bool()> CheckGoldGunPopup;
    ScreenHook<bool()> CheckAlpacaPopup;

    // UpgradeView: the buy button of its first row, or null.
    ScreenHook<SceneObject*()> GetUpgradeGuideTsf;

    // OfflineView: shows the unclaimed amounts anew.
    ScreenHook<void()> RefreshOfflineView;

    // ShopView: its own bullion counter.
    Handle<SceneObject> BullionInShopTra;

    // SettingView: the button that opens the room.
    Handle<SceneObject> tsfSpace;

    // SpaceView: its edit button, its state, the edit button of one piece, and one cell of the bar at the bottom.
    Handle<SceneObject> tsfEdit;
    ScreenHook<StateOfSpaceView()> SpaceState;
    ScreenHook<SceneObject*(int category)> GetItemEdit;
    ScreenHook<SceneObject*(int category, int level)> GetItemPics;
};

ScreenLinks& Screens();

// Where an anchor is; the middle of the screen while its screen has not provided it.
Vec2 WorldPositionOf(const Handle<SceneObject>& anchor);

}  // namespace kelvario
