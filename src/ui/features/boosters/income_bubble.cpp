/*
 * Picks a random line for a bubble type, fits the bubble's width to it and plays a swell, a wobble
 * and a shrink on the same object. The three scale tweens are started together and kept apart by
 * their delays alone, so the timing constants must be changed as a set.
 */
#include "ui/features/boosters/income_bubble.h"

#include <array>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/tween/tweens.h"

namespace kelvario {
namespace {

// The array size must match the number of lines: a larger one would add empty strings that could
// be picked.
constexpr std::array<std::string_view, 3> IdleBubbleInfos{"It's my turn!", "Invite me now!", "Boost ready!"};
constexpr std::array<std::string_view, 3> TapBubbleInfos{"Fire the hole!", "Let's party!", "Tap more!"};
constexpr std::array<std::string_view, 1> EnergyBubbleInfos{"Unlimited Energy!"};

// Room for the bubble's tail and rounded ends beside the text.
constexpr float kBubblePadding = 96;
constexpr float kSwellSeconds = 0.166f;
constexpr float kWobbleScale = 1.1f;
constexpr float kWobbleDelay = 0.416f;
// Ten legs of 0.166 s from 0.416 s end near 2.08 s, well before the shrink starts at 3.166 s.
constexpr int kWobbleLoops = 10;
constexpr float kShrinkDelay = 3.166f;

}  // namespace

KV_REGISTER_COMPONENT(IncomeBubble);

void IncomeBubble::Bind(Fields& fields) {
    KV_FIELD(fields, _bubbleTra);
    KV_FIELD(fields, _bubbleTxt);
}

std::string IncomeBubble::GetBubbleInfo(BubbleType type) {
    switch (type) {
        case BubbleType::Idle:
            return std::string(Random::Pick(IdleBubbleInfos));
        case BubbleType::Tap:
            return std::string(Random::Pick(TapBubbleInfos));
        case BubbleType::Energy:
            return std::string(Random::Pick(EnergyBubbleInfos));
    }
    // Reached by a value outside the three enumerators, since each case returns.
    Log::Error("unexpected bubble type: {0}!", static_cast<int>(type));
    return {};
}

void IncomeBubble::ShowBubble(BubbleType type, std::function<void()> onComplete) {
    _bubbleTxt->SetText(GetBubbleInfo(type));
    // The text has to be set first, because the width is measured from it.
    _bubbleTra->SetWidth(_bubbleTxt->PreferredWidth() + kBubblePadding);
    // Stops an earlier bubble's tweens, whose delayed shrink would otherwise close this one early.
    Tweens::KillAll(_bubbleTra);
    m_Swell = Tweens::Scale(_bubbleTra, 1, kSwellSeconds);
    m_Wobble = Tweens::Scale(_bubbleTra, kWobbleScale, kSwellSeconds)
                   .SetEase(Ease::Linear)
                   .SetLoops(kWobbleLoops, LoopMode::Yoyo)
                   .SetDelay(kWobbleDelay);
    m_Shrink = Tweens::Scale(_bubbleTra, 0, kSwellSeconds).SetDelay(kShrinkDelay).OnComplete([onComplete] {
        if (onComplete) {
            onComplete();
        }
    });
}

}  // namespace kelvario
