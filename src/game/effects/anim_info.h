#pragma once

#include <any>
#include <memory>
#include <string>

#include "framework/animation/animation_base.h"

// The payloads of the named effects, and what they report when they end. Positions are in the world.
namespace kelvario {

class SceneObject;
class Sprite;

// The sorting orders that effects draw at.
namespace EffectLayer {
inline constexpr int kEmoji = 300;
inline constexpr int kDropDown = 900;
inline constexpr int kMainView = 1101;
inline constexpr int kBottomBar = 1401;
inline constexpr int kForms = 3101;
inline constexpr int kRoom = 3201;
inline constexpr int kTips = 9999;
}  // namespace EffectLayer

struct TipAnimInfo {
    Vec2 StartPos{};
    int FontSize = 0;
    std::string Info{};
};

struct ArrowAnimInfo {
    Handle<SceneObject> Tsf{};
    float Rotation = 0;  // where it points, in degrees clockwise from up
    float OffSet = 0;    // its distance from the target
};

struct EmojiAnimInfo {
    int Count = 0;
    int Id = 0;
    bool IsRight = false;
};

// How far the live event had come when a star was earned. It travels with the star to the event's top bar.
struct EventAnimModel {
    int milestoneProgress = 0;
    int rewardProgress = 0;
};

struct GetStarAnimInfo {
    Vec2 StartPos{};
    Handle<SceneObject> Target{};
    // A float swings the star out sideways by that much; an EventAnimModel comes back with the completion.
    std::any UserData{};
};

struct CommonRewardFlyModel {
    int rewardId = 0;
    Handle<SceneObject> tsf{};  // handed over: the effect destroys it
    Vec2 endPos{};
    std::any UserData{};
};

struct BTAFlyModel {
    std::shared_ptr<const Sprite> sprite{};
    Vec2 endPos{};
    std::any UserData{};
};

// One coin of a burst: it waits, jumps to its scatter point, pauses there, and flies to its counter.
struct CoinPath {
    Vec2 start{};
    Vec2 scatter{};
    float delay = 0;
    float pause = 0;
};

// Completes with isFirst, a bool.
struct CashCoinInfo {
    CoinPath path{};
    Vec2 target{};
    bool isFirst = false;
};

struct BullionArrival {
    bool isInShop = false;
    bool isLast = false;
};

// Completes with its BullionArrival.
struct BullionCoinInfo {
    CoinPath path{};
    BullionArrival arrival{};
};

struct MoneyTextInfo {
    Vec2 position{};
    std::string text{};
};

}  // namespace kelvario
