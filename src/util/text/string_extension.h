#pragma once

#include <string>
#include <string_view>

// Turns texts into the inline sprite tags of rich text.
namespace kelvario::StringExtension {

// One sprite for each character, named by that character.
std::string ToSpriteFont(std::string_view num);

// The sprite of that name, one to three times.
std::string ToRandomEmoji(std::string_view emojiIndex);

}  // namespace kelvario::StringExtension
