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

constexpr std::array<std::string_view, 3> kIdleBubbleInfos{"It's my turn!", "Invite me now!", "Boost ready!"};
constexpr std::array<std::string_view, 3> kTapBubbleInfos{"Fire the hole!", "Let's party!", "Tap more!"};
constexpr std::array<std::string_view, 1> kEnergyBubbleInfos{"Unlimited Energy!"};

constexpr float kTextMargin = 96;
constexpr float kPopSeconds = 0.166f;
constexpr float kWobbleScale = 1.1f;
constexpr float kWobbleDelay = 0.416f;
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
            return std::string(Random::Pick(kIdleBubbleInfos));
        case BubbleType::Tap:
            return std::string(Random::Pick(kTapBubbleInfos));
        case BubbleType::Energy:
            return std::string(Random::Pick(kEnergyBubbleInfos));
    }
    Log::Error("unexpected bubble type: {}!", static_cast<int>(type));
    return {};
}

void IncomeBubble::ShowBubble(BubbleType type, std::function<void()> onComplete) {
    _bubbleTxt->SetText(GetBubbleInfo(type));
    _bubbleTra->SetSize({_bubbleTxt->PreferredWidth() + kTextMargin, _bubbleTra->Size().y});
    Tweens::KillAll(*_bubbleTra);
    Tweens::Scale(_bubbleTra, 1, kPopSeconds);
    Tweens::Scale(_bubbleTra, kWobbleScale, kPopSeconds)
        .SetDelay(kWobbleDelay)
        .SetLoops(kWobbleLoops, LoopMode::Yoyo)
        .SetEase(Ease::Linear);
    Tweens::Scale(_bubbleTra, 0, kPopSeconds).SetDelay(kShrinkDelay).OnComplete([onComplete = std::move(onComplete)] {
        if (onComplete) {
            onComplete();
        }
    });
}

}  // namespace kelvario
