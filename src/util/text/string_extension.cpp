/*
 * Builds rich text sprite tags, either one for each UTF-8 character of a text or one tag repeated
 * at random.
 */
#include "util/text/string_extension.h"

#include <fmt/core.h>

#include "engine/core/random.h"

namespace kelvario::StringExtension {
namespace {

std::string SpriteTag(std::string_view name) {
    return fmt::format("<sprite name=\"{0}\">", name);
}

bool ContinuesCharacter(char byte) {
    // In UTF-8 each byte after the first of a character has the form 10xxxxxx.
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

}  // namespace

std::string ToSpriteFont(std::string_view num) {
    std::string tags;
    while (!num.empty()) {
        // Starting at 1 makes every round consume something, even if the text begins with a
        // continuation byte.
        std::size_t length = 1;
        while (length < num.size() && ContinuesCharacter(num[length])) {
            ++length;
        }
        tags += SpriteTag(num.substr(0, length));
        num.remove_prefix(length);
    }
    return tags;
}

std::string ToRandomEmoji(std::string_view emojiIndex) {
    constexpr int kMostRepeats = 3;
    std::string tags;
    // The upper bound of the range is exclusive, hence the + 1 for up to three tags.
    for (int left = Random::Range(1, kMostRepeats + 1); left > 0; --left) {
        tags += SpriteTag(emojiIndex);
    }
    return tags;
}

}  // namespace kelvario::StringExtension
