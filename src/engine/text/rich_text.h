#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace kelvario {

// How a stretch of rich text differs from its label.
struct TextStyle {
    // The size is the label's times `sizeFactor`, plus `sizeOffset`.
    float sizeFactor = 1;
    float sizeOffset = 0;
    std::optional<Color> color;
    std::string material;
};

// Characters in one style, or one inline sprite.
struct TextRun {
    TextStyle style;
    std::string characters;
    std::optional<std::string> spriteName;
    std::optional<int> spriteIndex;
};

namespace RichText {

// Knows <size=40|+8|120%>, <color=#RRGGBB|name>, <#RRGGBB>, <material=Name>, their closing tags, <sprite name="x">,
// <sprite index=1> and <br>. A tag left open lasts to the end; anything else in angle brackets is plain text.
std::vector<TextRun> Parse(std::string_view text);

// What a reader sees. A sprite gives its name; one by index gives nothing.
std::string WithoutTags(std::string_view text);

// Bytes that are not UTF-8 become the replacement character.
std::u32string DecodeUtf8(std::string_view text);

}  // namespace RichText
}  // namespace kelvario
