/*
 * Splits label markup into runs of text or sprites, each with the size, colour and material in
 * force at that point. The parser goes through the text once; tags push onto or pop from three
 * stacks, and AddRun copies the tops into each new run. Whatever is not understood as a tag stays
 * in the text as written, so parsing has no failure result. DecodeUtf8 is separate and turns bytes
 * into characters, with a replacement for malformed ones.
 */
#include "engine/text/rich_text.h"

#include <algorithm>
#include <array>
#include <bit>

#include "engine/core/markup.h"
#include "engine/core/numbers.h"

namespace kelvario::RichText {
namespace {

constexpr char32_t kReplacement = 0xfffd;
constexpr float kLargestSize = 1000;

constexpr auto kNamedColors = std::to_array<std::pair<std::string_view, std::string_view>>({
    {"white", "#ffffff"},
    {"black", "#000000"},
    {"red", "#ff4757"},
    {"green", "#4cd964"},
    {"blue", "#3fb4ff"},
    {"yellow", "#ffd84d"},
    {"orange", "#ffb53d"},
    {"purple", "#6c4fd8"},
});

std::string_view Unquoted(std::string_view value) {
    // The size check keeps a lone quote from counting as both the opening and the closing one.
    const bool isQuoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    return isQuoted ? value.substr(1, value.size() - 2) : value;
}

class Parser {
public:
    std::vector<TextRun> Run(std::string_view text) {
        while (!text.empty()) {
            // A tag must close before another '<' begins, so in "a < b <br>" the first bracket is
            // plain text and <br> still works.
            const std::size_t close = text.front() == '<' ? text.find_first_of("<>", 1) : text.npos;
            if (close != text.npos && text[close] == '>' && ApplyTag(text.substr(1, close - 1))) {
                text.remove_prefix(close + 1);
                continue;
            }
            // The search starts at 1 so that a '<' which opens no tag is consumed as text;
            // otherwise the loop would never advance.
            const std::string_view plain = text.substr(0, text.find('<', 1));
            AddRun().characters = plain;
            text.remove_prefix(plain.size());
        }
        return std::move(m_Runs);
    }

private:
    struct Size {
        float factor;
        float offset;
    };

    // The reference holds until the next AddRun, which may move the runs.
    TextRun& AddRun() {
        TextRun& run = m_Runs.emplace_back();
        run.style = {m_Sizes.back().factor, m_Sizes.back().offset, m_Colors.back(), m_Materials.back()};
        return run;
    }

    // Returning false makes Run show the tag as plain text, so nothing may be pushed or added on
    // that path.
    bool ApplyTag(std::string_view tag) {
        if (tag.starts_with('#')) {
            return PushColor(tag);
        }
        const std::size_t equals = tag.find('=');
        if (equals == tag.npos) {
            return ApplyBareTag(tag);
        }
        const std::string_view name = tag.substr(0, equals);
        const std::string_view value = Unquoted(tag.substr(equals + 1));
        if (name == "size") {
            return PushSize(value);
        }
        if (name == "color") {
            return PushColor(value);
        }
        if (name == "material") {
            m_Materials.emplace_back(value);
            return true;
        }
        if (name == "sprite name") {
            AddRun().spriteName = value;
            return true;
        }
        if ((name == "sprite index" || name == "sprite") && Numbers::Parse<int>(value)) {
            AddRun().spriteIndex = Numbers::Parse<int>(value);
            return true;
        }
        return false;
    }

    bool ApplyBareTag(std::string_view tag) {
        if (tag == "br") {
            AddRun().characters = "\n";
            return true;
        }
        // Pop succeeds even when nothing is open, so a stray closing tag vanishes instead of being
        // shown.
        return (tag == "/size" && Pop(m_Sizes)) || (tag == "/color" && Pop(m_Colors)) ||
               (tag == "/material" && Pop(m_Materials));
    }

    bool PushSize(std::string_view value) {
        const bool isPercent = value.ends_with('%');
        const bool isRelative = value.starts_with('+') || value.starts_with('-');
        value.remove_suffix(isPercent ? 1 : 0);
        const std::optional<float> number = Numbers::Parse<float>(value);
        // Written as a negation so that NaN, which fails both comparisons, is refused too. The
        // limit applies before the division, so 1000% is the largest percentage.
        if (!number || !(*number >= -kLargestSize && *number <= kLargestSize)) {
            return false;
        }
        // "50%" becomes {0.5, 0}, "-4" becomes {1, -4} and "30" becomes {0, 30}. The enclosing
        // size is not consulted, so nested sizes replace each other and do not multiply.
        m_Sizes.push_back(isPercent ? Size{*number / 100, 0} : Size{isRelative ? 1.0f : 0.0f, *number});
        return true;
    }

    bool PushColor(std::string_view value) {
        const auto named = std::ranges::find_if(kNamedColors, [&](const auto& entry) { return entry.first == value; });
        Color color;
        // A named colour is swapped for its hex text and parsed like one written out. Names must
        // match exactly, in lower case.
        if (!ParseValue(named == kNamedColors.end() ? value : named->second, color)) {
            return false;
        }
        m_Colors.emplace_back(color);
        return true;
    }

    // The first entry of each stack is the label's own, and stays.
    template <typename T>
    static bool Pop(std::vector<T>& stack) {
        if (stack.size() > 1) {
            stack.pop_back();
        }
        return true;
    }

    std::vector<TextRun> m_Runs;
    std::vector<Size> m_Sizes{{1, 0}};
    std::vector<std::optional<Color>> m_Colors{std::nullopt};
    std::vector<std::string> m_Materials{std::string()};
};

}  // namespace

std::vector<TextRun> Parse(std::string_view text) {
    return Parser().Run(text);
}

std::string WithoutTags(std::string_view text) {
    std::string plain;
    for (const TextRun& run : Parse(text)) {
        // A named sprite leaves its name in the plain text, and <br> leaves a line break.
        plain += run.spriteName.value_or(run.characters);
    }
    return plain;
}

std::u32string DecodeUtf8(std::string_view text) {
    constexpr int kBitsPerFollower = 6;
    constexpr int kLongestSequence = 4;
    std::u32string characters;
    for (std::size_t next = 0; next < text.size();) {
        const auto lead = static_cast<unsigned char>(text[next++]);
        // The count of leading ones is 0 for ASCII, 1 for a stray follower and 2 to 4 for the
        // start of a longer sequence.
        const int length = std::countl_one(lead);
        char32_t character = lead & (0x7f >> length);
        int read = 1;
        for (; read < length && next < text.size() && (text[next] & 0xc0) == 0x80; ++read) {
            // For the bytes e2 82 ac the lead gives 2, then 2 * 64 + 2 = 130, then 130 * 64 + 44 =
            // 8364, which is U+20AC.
            character = character << kBitsPerFollower | (text[next++] & 0x3f);
        }
        // A sequence cut short becomes one replacement character. The byte that broke it has not
        // been consumed and is read next as a lead of its own.
        const bool isWhole = length == 0 || (length > 1 && length <= kLongestSequence && read == length);
        characters += isWhole ? character : kReplacement;
    }
    return characters;
}

}  // namespace kelvario::RichText
