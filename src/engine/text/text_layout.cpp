/*
 * Shapes a text into one flat list of items, glyphs, sprites and line feeds, and breaks that list
 * into lines on request. The constructor fills the list run by run, and each item refers by index
 * to the style it was added under. Break() then changes nothing in the layout: it alternates
 * between LineEnd(), which finds where a line stops, and Measure(), which gives its width and
 * size. A caller can therefore try many widths on one layout.
 */
#include "engine/text/text_layout.h"

#include <algorithm>

#include "engine/core/assets.h"
#include "engine/core/run_state.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/text/rich_text.h"
#include "engine/text/text_settings.h"

namespace kelvario {
namespace {

// Stands in the item list for an inline sprite, which has no character of its own.
constexpr char32_t kSpriteCharacter = 0xfffc;
constexpr char32_t kFirstIdeograph = 0x2e80;
// So that a box made exactly as wide as its text never wraps it.
constexpr float kWidthTolerance = 0.05f;

bool IsBlank(char32_t character) {
    return character == U' ' || character == U'\n';
}

bool AllowsBreakAfter(char32_t character) {
    return character == U' ' || character == U'-' || (character >= kFirstIdeograph && character != kSpriteCharacter);
}

}  // namespace

TextLayout::TextLayout(std::string_view text, float size, bool isRich) : m_Size(size) {
    if (!isRich) {
        m_Styles.emplace_back().size = size;
        AddCharacters(text);
        return;
    }
    for (const TextRun& run : RichText::Parse(text)) {
        AddRun(run);
    }
}

// Height is the sum of the lines' largest sizes times 1.2, with the spacing applied from the
// second line on: three lines of size 40 at spacing 1.5 take 48 + 72 + 72 = 192. A text without
// items gives no lines and no height.
TextLayout::Lines TextLayout::Break(float width, float lineSpacing) const {
    Lines result;
    for (std::size_t first = 0; first < m_Items.size();) {
        const std::size_t end = LineEnd(first, width, result.splitsWord);
        const Line& line = result.lines.emplace_back(Measure(first, end));
        result.width = std::max(result.width, line.width);
        result.height += line.size * kLineHeight * (first == 0 ? 1 : lineSpacing);
        // Goes on from the untrimmed end, so blanks that Measure() cut off are not carried to the
        // next line. LineEnd() takes at least one item, which keeps this loop moving.
        first = end;
    }
    return result;
}

// The style is added before the items, since they refer to the last one in the list.
void TextLayout::AddRun(const TextRun& run) {
    Style& style = m_Styles.emplace_back();
    // A large negative offset stops at size 1: 40 with an offset of -60 does not turn negative.
    style.size = std::max(1.0f, m_Size * run.style.sizeFactor + run.style.sizeOffset);
    style.color = run.style.color;
    const std::string material = Assets::PathOf(run.style.material, Material::kTextFolder, Material::kExtension);
    // Without a material that exists the style's stays null, and AddTextQuads() falls back on the
    // label's own.
    if (!run.style.material.empty() && Assets::Exists<Material>(material)) {
        style.material = Assets::Load<Material>(material);
    }
    if (!run.spriteName && !run.spriteIndex) {
        AddCharacters(run.characters);
        return;
    }
    const TextSettings& settings = TextSettings::Installed();
    const InlineSprite found = run.spriteName ? settings.Find(*run.spriteName) : settings.At(*run.spriteIndex);
    if (!found.sprite) {
        AddCharacters(found.text);
        return;
    }
    style.sprite = found.sprite;
    // In ems, like a glyph's advance: a picture of 60 by 40 gets 1.15 * 1.5 = 1.725.
    const float advance = kSpriteHeight * found.sprite->Size().x / found.sprite->Size().y;
    m_Items.push_back({{.id = {}, .character = kSpriteCharacter, .advance = advance}, m_Styles.size() - 1});
}

void TextLayout::AddCharacters(std::string_view characters) {
    std::u32string printable = RichText::DecodeUtf8(characters);
    // Drops tabs, carriage returns and other control characters before shaping; line feeds stay to
    // end rows.
    std::erase_if(printable, [](char32_t character) { return character < U' ' && character != U'\n'; });
    for (std::u32string_view rest = printable; !rest.empty();) {
        const std::u32string_view row = rest.substr(0, rest.find(U'\n'));
        for (const ShapedGlyph& glyph : RunState<Fonts>().Shape(row)) {
            m_Items.push_back({glyph, m_Styles.size() - 1});
        }
        rest.remove_prefix(row.size());
        if (!rest.empty()) {
            m_Items.push_back({{.id = {}, .character = U'\n'}, m_Styles.size() - 1});
            rest.remove_prefix(1);
        }
    }
}

// Returns the index after the line's last item. With letters 10 wide, a space of 5 and a width of
// 30, "ab cd" passes the limit at "c" and goes back to index 3, after the space. "abcd" has no
// such place, so it is cut before "d" and `splitsWord` is set; the flag is not cleared here, so it
// covers the whole text.
std::size_t TextLayout::LineEnd(std::size_t first, float width, bool& splitsWord) const {
    std::size_t lastBreak = first;
    float pen = 0;
    for (std::size_t index = first; index < m_Items.size(); ++index) {
        const char32_t character = m_Items[index].glyph.character;
        if (character == U'\n') {
            return index + 1;
        }
        pen += Advance(m_Items[index]);
        // Blanks may hang over the edge, and the first item is taken however wide it is, or the
        // line would stay empty.
        if (pen > width + kWidthTolerance && !IsBlank(character) && index > first) {
            splitsWord = splitsWord || lastBreak == first;
            return lastBreak == first ? index : lastBreak;
        }
        if (AllowsBreakAfter(character)) {
            lastBreak = index + 1;
        }
    }
    return m_Items.size();
}

TextLayout::Line TextLayout::Measure(std::size_t first, std::size_t end) const {
    // Starts from the first item's size so that a line of nothing but blanks, which is trimmed to
    // width 0, still has a height.
    Line line{first, end, 0, StyleOf(m_Items[first]).size};
    while (line.end > first && IsBlank(m_Items[line.end - 1].glyph.character)) {
        --line.end;
    }
    for (std::size_t index = first; index < line.end; ++index) {
        line.width += Advance(m_Items[index]);
        line.size = std::max(line.size, StyleOf(m_Items[index]).size);
    }
    return line;
}

}  // namespace kelvario
