/*
 * Pops small bursts of emojis at a spot that depends on the map, after random intervals of whole
 * seconds. Update adds up frame time until the drawn interval is reached, and stands still while a
 * story runs.
 */
#include "ui/main/emoji_handler.h"

#include "data/player/user_game_data_component.h"
#include "engine/core/clocks.h"
#include "engine/core/numbers.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/scene/fields.h"
#include "game/effects/animation_extension.h"
#include "game/screen_links.h"

namespace kelvario {
namespace {

constexpr int kMostEmojis = 3;
constexpr int kEmojiKinds = 8;
constexpr double kChanceOfRight = 1.0 / 3;

}  // namespace

KV_REGISTER_COMPONENT(EmojiHandler);

void EmojiHandler::Bind(Fields& fields) {
    KV_FIELD(fields, localPosMap1);
    KV_FIELD(fields, localPosMap2);
    KV_FIELD(fields, intervalRange);
}

void EmojiHandler::Update() {
    if (Screens().IsStoryOngoing) {
        return;
    }
    m_Duration += Time::Delta();
    if (m_Duration >= m_Interval) {
        Pop();
        // Subtracting keeps the overshoot: at 5.02 of 5 seconds, 0.02 counts towards the next
        // interval. It has to come before DrawInterval, which replaces the value subtracted.
        m_Duration -= m_Interval;
        DrawInterval();
    }
}

void EmojiHandler::DrawInterval() {
    // The added 1 lets the upper end be drawn too, so a range of 3 to 6 gives 3, 4, 5 or 6.
    m_Interval =
        static_cast<float>(Random::Range(Numbers::ToInt(intervalRange.x), Numbers::ToInt(intervalRange.y) + 1));
}

void EmojiHandler::Pop() const {
    const Vec2 onCanvas = Object().LocalToCanvas().Apply(Player().CurrentMapId() == 1 ? localPosMap1 : localPosMap2);
    const int count = Random::Range(1, kMostEmojis + 1);
    const int emojiId = Random::Range(1, kEmojiKinds + 1);
    const bool isRight = Random::Value() < kChanceOfRight;
    // The position is in canvas units until this division turns it into world units.
    AnimationExtension::PopEmoji(onCanvas / Screen::kCanvasUnitsPerWorldUnit, count, emojiId, isRight);
}

}  // namespace kelvario
