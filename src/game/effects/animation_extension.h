#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/base/type_info.h"
#include "game/effects/anim_info.h"

// Starts the game's named effects. Those that answer an int answer the effect's serial id. Positions are in the world.
namespace kelvario::AnimationExtension {

int ShowTip(const std::string& text, Vec2 startPos, int fontSize, int layer);
int ShowTip(const std::string& text, Vec2 startPos, int layer = EffectLayer::kTips);
int ShowBubble(const std::string& text, Vec2 startPos, int layer);
int ShowDropDown(const std::string& text, int layer = EffectLayer::kDropDown);
int PopEmoji(Vec2 startPos, int emojiCount, int emojiId, bool isRight, int layer = EffectLayer::kEmoji);

// Pointers stay until they are deleted.
int CreateHoldGuideAnimation(Vec2 startPos, int layer);
int CreateBatteryGuideAnimation(const Handle<SceneObject>& target, int layer);
int CreateArrowGuideAnimation(const Handle<SceneObject>& tsf, float rotation, float offSet, int layer);

int PlayGetStarAnim(GetStarAnimInfo info, std::function<void()> onStart, int layer = EffectLayer::kForms);
int PlayEventRewardFlyAnim(Vec2 startPos, Vec2 endPos, std::shared_ptr<const Sprite> sprite,
                           std::function<void()> onStart, int layer);
int PlayCommonRewardFlyAnim(int id, const Handle<SceneObject>& tsf, Vec2 endPos, int layer);
int PlayBTAFlyAnim(std::shared_ptr<const Sprite> sprite, Vec2 endPos, int layer);

// A burst of coins from the middle of the screen to their counter, with the amount above it. Levels 2 to 5 throw more
// coins. It is only for show: the caller credits the amount.
void GetCashAnimation(double num, int level, int layer);
void GetBullionAnimation(double num, int level, int layer, bool isInShop = false);
void GetMoneyAnimation(double num, int level, int layer, bool isCash, bool isInShop);

// The id under which effects of that class report their end, as a SingleAnimationCompletedEvent. The classes are in
// coin_animations.h, text_animations.h, pointer_animations.h and flight_animations.h.
template <typename Effect>
int GetAnimationEventId() {
    return TypeHash(typeid(Effect));
}

}  // namespace kelvario::AnimationExtension
