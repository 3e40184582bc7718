#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/text/fonts.h"

namespace kelvario {

class Material;
class Sprite;
struct TextRun;

// A text shaped once, which can then be broken into lines for any width and size. It needs no graphics.
class TextLayout {
public:
    // A line is this many ems high, with its capitals in the middle.
    static constexpr float kLineHeight = 1.2f;
    static constexpr float kAscent = 0.95f;
    static constexpr float kCapHeight = 0.7f;
    static constexpr float kSpriteHeight = 1.15f;

    // What the tags said about a stretch of glyphs.
    struct Style {
        float size = 0;
        std::optional<Color> color;
        std::shared_ptr<const Material> material;
        std::shared_ptr<const Sprite> sprite;
    };
    struct Item {
        ShapedGlyph glyph;
        std::size_t style = 0;
    };
    // The items from `first` up to `end`. Width and size are before shrinking.
    struct Line {
        std::size_t first = 0;
        std::size_t end = 0;
        float width = 0;
        float size = 0;
    };
    struct Lines {
        std::vector<Line> lines;
        float width = 0;
        float height = 0;
        bool splitsWord = false;
    };

    TextLayout(std::string_view text, float size, bool isRich);

    // Breaks at line feeds, and between words where a line would get wider than `width`.
    Lines Break(float width, float lineSpacing) const;

    const std::vector<Item>& Items() const { return m_Items; }
    const Style& StyleOf(const Item& item) const { return m_Styles[item.style]; }
    float Advance(const Item& item) const { return item.glyph.advance * StyleOf(item).size; }

private:
    void AddRun(const TextRun& run);
    void AddCharacters(std::string_view characters);
    std::size_t LineEnd(std::size_t first, float width, bool& splitsWord) const;
    Line Measure(std::size_t first, std::size_t end) const;

    float m_Size;
    std::vector<Style> m_Styles;
    std::vector<Item> m_Items;
};

}  // namespace kelvario
