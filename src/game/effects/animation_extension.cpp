/*
 * Starts effects by name: each function packs its arguments into a payload and passes it through
 * one helper to the animation component, which answers the serial id. Money bursts are built from
 * many such effects, one for each coin and one for the amount. The coin count follows from the
 * level, and it in turn sets how far the coins scatter and how long they pause.
 */
#include "game/effects/animation_extension.h"

#include <utility>

#include "engine/core/random.h"
#include "framework/animation/animation_component.h"
#include "game/game_component_center.h"
#include "game/screen_links.h"
#include "util/sound/enum_sound.h"
#include "util/sound/sound_extension.h"
#include "util/text/double_extension.h"

namespace kelvario::AnimationExtension {
namespace {

constexpr int kFewestCoins = 10;
constexpr int kCoinsPerLevel = 5;
constexpr int kHighestLevel = 5;
constexpr float kSecondsBetweenCoins = 1.0F / 60;

// Coins scatter, in world units, between a gap around the two axes and a reach that grows with their number.
constexpr float kScatterGap = 0.15F;
constexpr Vec2 kScatterReach{0.75F, 0.5F};
// Comes to 0.0125 units a coin, so a burst of 30 reaches 0.25 further on both axes than one of 10.
constexpr float kReachPerExtraCoin = 0.375F / 30;

// The payload travels as std::any, so nothing checks at compile time that its type is the one the
// named effect reads; change both together.
int Create(std::string_view name, int layer, std::any payload, std::function<void()> onStart = {}) {
    return GameComponentCenter::Anim->CreateAnimation(name, layer, 0, std::move(onStart), std::move(payload));
}

// Level 2 gives 15 coins and level 5 gives 30; a level outside 2 to 5 falls back to 10.
int CoinCount(int level) {
    return level >= 2 && level <= kHighestLevel ? kCoinsPerLevel * (level + 1) : kFewestCoins;
}

// Sign and distance are drawn apart, which keeps coins out of the band around zero. The reach must
// stay above the gap.
float Scatter(float reach) {
    const bool isNegative = Random::Range(0, 2) == 1;
    const float distance = Random::Range(kScatterGap, reach);
    return isNegative ? -distance : distance;
}

// Coins start one after another but share one pause, so they also leave in order. With 30 coins,
// the last starts after 29/60 s and each pauses for half a second.
CoinPath PathOfCoin(int index, int count) {
    const float extraReach = static_cast<float>(count - kFewestCoins) * kReachPerExtraCoin;
    return {.scatter = {Scatter(kScatterReach.x + extraReach), Scatter(kScatterReach.y + extraReach)},
            .delay = static_cast<float>(index) * kSecondsBetweenCoins,
            .pause = static_cast<float>(count) * kSecondsBetweenCoins};
}

}  // namespace

int ShowTip(const std::string& text, Vec2 startPos, int fontSize, int layer) {
    return Create("ShowTip", layer, TipAnimInfo{startPos, fontSize, text});
}

// With three arguments the last is the layer, not the font size.
int ShowTip(const std::string& text, Vec2 startPos, int layer) {
    return Create("ShowTip", layer, DefaultAnimInfo{startPos, {}, text});
}

int ShowBubble(const std::string& text, Vec2 startPos, int layer) {
    return Create("Bubble", layer, DefaultAnimInfo{startPos, {}, text});
}

int ShowDropDown(const std::string& text, int layer) {
    return Create("DropDownBox", layer, text);
}

int PopEmoji(Vec2 startPos, int emojiCount, int emojiId, bool isRight, int layer) {
    return Create("PopEmoji", layer, DefaultAnimInfo{startPos, {}, EmojiAnimInfo{emojiCount, emojiId, isRight}});
}

int CreateHoldGuideAnimation(Vec2 startPos, int layer) {
    return Create("HoldGuide", layer, DefaultAnimInfo{startPos});
}

int CreateBatteryGuideAnimation(const Handle<SceneObject>& target, int layer) {
    return Create("BatteryGuide", layer, target);
}

int CreateArrowGuideAnimation(const Handle<SceneObject>& tsf, float rotation, float offSet, int layer) {
    return Create("ArrowGuide", layer, ArrowAnimInfo{tsf, rotation, offSet});
}

int PlayGetStarAnim(GetStarAnimInfo info, std::function<void()> onStart, int layer) {
    return Create("GetStar", layer, std::move(info), std::move(onStart));
}

int PlayEventRewardFlyAnim(Vec2 startPos, Vec2 endPos, std::shared_ptr<const Sprite> sprite,
                           std::function<void()> onStart, int layer) {
    return Create("EventRewardFly", layer, DefaultAnimInfo{startPos, endPos, std::move(sprite)}, std::move(onStart));
}

int PlayCommonRewardFlyAnim(int id, const Handle<SceneObject>& tsf, Vec2 endPos, int layer) {
    return Create("CommonRewardFly", layer, CommonRewardFlyModel{id, tsf, endPos});
}

int PlayBTAFlyAnim(std::shared_ptr<const Sprite> sprite, Vec2 endPos, int layer) {
    return Create("BTAFly", layer, BTAFlyModel{std::move(sprite), endPos});
}

// The sound is played here, once for the burst rather than for each coin.
void GetCashAnimation(double num, int level, int layer) {
    GetMoneyAnimation(num, level, layer, true, false);
    SoundExtension::PlaySound(EnumSound::GetCash);
}

void GetBullionAnimation(double num, int level, int layer, bool isInShop) {
    GetMoneyAnimation(num, level, layer, false, isInShop);
}

void GetMoneyAnimation(double num, int level, int layer, bool isCash, bool isInShop) {
    const int count = CoinCount(level);
    for (int i = 0; i < count; ++i) {
        const CoinPath path = PathOfCoin(i, count);
        if (isCash) {
            // Cash marks its first coin, whereas bullion below marks its last.
            Create("GetCash", layer, CashCoinInfo{path, WorldPositionOf(Screens().CashTra), i == 0});
        } else {
            Create("GetBullion", layer, BullionCoinInfo{path, {isInShop, i == count - 1}});
        }
    }
    // One layer up, so that the amount draws over the coins.
    Create("GetMoneyTxt", layer + 1, MoneyTextInfo{{}, DoubleExtension::MinifyFormat(num)});
}

}  // namespace kelvario::AnimationExtension
