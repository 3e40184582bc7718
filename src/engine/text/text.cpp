/*
 * Turns a label's text into placed glyphs and their quads, keeping two results between calls: the
 * shaped layout, and the lines fitted to the object's present size. Both are built on first use;
 * Placed() combines them into pen positions, from which FillMesh() and LetterBoxes() work. Setters
 * that change shaping or wrapping drop both through Invalidate(), while alignment is applied
 * afresh in Placed() and leaves them alone. Layout lengths are at full size, and the fit's scale
 * brings them down to the size shown.
 */
#include "engine/text/text.h"

#include <algorithm>
#include <cmath>

#include "engine/render/material.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/text/rich_text.h"
#include "engine/text/text_mesh.h"

namespace kelvario {
namespace {

constexpr Color kCream = Color::FromHex(0xfffae4);
constexpr float kShrinkStep = 0.96f;
constexpr float kUsualLeastScale = 0.5f;
// The blank share of a line above and below its letters, which may stick out of the rectangle.
constexpr float kLeading = TextLayout::kLineHeight - 1;
constexpr float kTolerance = 0.1f;

// Infinity stands for "no limit" and passes through the divisions and comparisons in Fitted()
// without a special case.
float Limit(float length) {
    return length > 0 ? length : INFINITY;
}

// How much of the spare room goes before the text: none, half or all of it.
template <typename Alignment>
float Share(Alignment alignment) {
    // Rests on the order of the enumerators: Left or Top is 0 and gives 0, Center or Middle gives
    // 0.5, Right or Bottom gives 1.
    return static_cast<float>(alignment) / 2;
}

}  // namespace

KV_REGISTER_COMPONENT(Text);

// The lines of the text in a rectangle of one size.
struct Text::Fit {
    // The object size this fit was made for; Fitted() starts over when it differs.
    Vec2 room;
    float scale = 1;
    TextLayout::Lines lines;
    bool overflows = false;
};

Text::Text() {
    SetColor(kCream);
}

// Defined here, where Fit and TextLayout are complete types, as the unique_ptr members need in
// order to delete them.
Text::~Text() = default;

void Text::SetText(std::string_view text) {
    if (text != m_Text) {
        m_Text = text;
        Invalidate();
    }
}

std::string Text::PlainText() const {
    return m_IsRichText ? RichText::WithoutTags(m_Text) : m_Text;
}

void Text::SetFontSize(float size) {
    if (size != m_FontSize) {
        m_FontSize = size;
        Invalidate();
    }
}

void Text::SetRichText(bool isRich) {
    m_IsRichText = isRich;
    Invalidate();
}

void Text::SetWrap(bool wraps) {
    m_Wraps = wraps;
    Invalidate();
}

float Text::PreferredWidth() const {
    return Layout().Break(INFINITY, m_LineSpacing).width;
}

float Text::PreferredHeight() const {
    return Layout().Break(m_Wraps ? Limit(Object().Size().x) : INFINITY, m_LineSpacing).height;
}

float Text::PreferredSize(std::size_t axis) const {
    return axis == kHorizontal ? PreferredWidth() : PreferredHeight();
}

float Text::FittedFontSize() const {
    return m_FontSize * Fitted().scale;
}

bool Text::Overflows() const {
    return Fitted().overflows;
}

std::vector<Rect> Text::LetterBoxes() const {
    // Of a line 1.2 ems high, the letters take the part from a quarter of an em below the baseline, less half the
    // blank, to its top less the other half.
    constexpr float kBelow = TextLayout::kLineHeight - TextLayout::kAscent - kLeading / 2;
    // This makes 0.15 ems below and 0.85 above, so a letter of size 40 reaches from 6 units under
    // the baseline to 34 over it.
    constexpr float kAbove = TextLayout::kAscent - kLeading / 2;
    std::vector<Rect> boxes;
    for (const PlacedItem& placed : Placed()) {
        const char32_t character = placed.item->glyph.character;
        const float advance = placed.item->glyph.advance * placed.size;
        if (character != U' ' && character != U'\n' && advance > 0) {
            boxes.push_back(
                {placed.pen - Vec2{0, kBelow * placed.size}, placed.pen + Vec2{advance, kAbove * placed.size}});
        }
    }
    return boxes;
}

std::vector<PlacedItem> Text::Placed() const {
    const Fit& fit = Fitted();
    const TextLayout& layout = Layout();
    const Rect area = Object().LocalRect();
    std::vector<PlacedItem> placed;
    placed.reserve(layout.Items().size());
    // Y grows upwards. In an area 100 high, lines that take 48 start 26 below the upper edge when
    // set in the middle.
    float top = area.max.y - (area.Height() - fit.lines.height * fit.scale) * Share(m_VerticalAlign);
    for (const TextLayout::Line& line : fit.lines.lines) {
        const float size = line.size * fit.scale;
        // Extra spacing goes above a line, but not above the first, just as Break() counts the
        // height.
        top -= line.first == 0 ? 0 : size * TextLayout::kLineHeight * (m_LineSpacing - 1);
        Vec2 pen{area.min.x + (area.Width() - line.width * fit.scale) * Share(m_Align),
                 top - size * TextLayout::kAscent};
        for (std::size_t index = line.first; index < line.end; ++index) {
            const TextLayout::Item& item = layout.Items()[index];
            // The pointers lead into the layout, so they hold until Invalidate() drops it.
            placed.push_back({&item, &layout.StyleOf(item), pen, layout.StyleOf(item).size * fit.scale});
            pen.x += layout.Advance(item) * fit.scale;
        }
        top -= size * TextLayout::kLineHeight;
    }
    return placed;
}

void Text::FillMesh(Mesh& mesh) {
    AddTextQuads(mesh, Placed(), GetColor(), GetMaterial().get());
}

void Text::Bind(Fields& fields) {
    Graphic::Bind(fields);
    fields("text", m_Text);
    fields("size", m_FontSize);
    fields("min-size", m_MinFontSize);
    fields("line-spacing", m_LineSpacing);
    fields("rich", m_IsRichText);
    fields("wrap", m_Wraps);
    fields("shrink", m_Shrinks);
    fields.Choice("align", m_Align,
                  {{"left", TextAlign::Left}, {"center", TextAlign::Center}, {"right", TextAlign::Right}});
    fields.Choice("valign", m_VerticalAlign,
                  {{"top", TextVerticalAlign::Top},
                   {"middle", TextVerticalAlign::Middle},
                   {"bottom", TextVerticalAlign::Bottom}});
    // The fields are bound straight to the members, past the setters, so results built from the
    // old values have to go.
    Invalidate();
}

std::string_view Text::MaterialFolder() const {
    return Material::kTextFolder;
}

const TextLayout& Text::Layout() const {
    if (!m_Layout) {
        m_Layout = std::make_unique<TextLayout>(m_Text, m_FontSize, m_IsRichText);
    }
    return *m_Layout;
}

// Tries smaller and smaller scales until the text fits. Rather than shape smaller glyphs it
// enlarges the room: at scale 0.96 a width of 200 counts as 208.3, so one layout serves each pass
// and just the line breaks are worked out again.
const Text::Fit& Text::Fitted() const {
    const Vec2 room = Object().Size();
    if (m_Fit && m_Fit->room == room) {
        return *m_Fit;
    }
    m_Fit = std::make_unique<Fit>();
    Fit& fit = *m_Fit;
    fit.room = room;
    // A least size above the font size gives more than 1, which ends the loop at full size on the
    // first pass.
    const float leastScale = m_MinFontSize > 0 ? m_MinFontSize / m_FontSize : kUsualLeastScale;
    while (true) {
        const float width = Limit(room.x) / fit.scale;
        fit.lines = Layout().Break(m_Wraps ? width : INFINITY, m_LineSpacing);
        // A single line of size 40 is 48 high but needs only 40 of room, as one line's blank is
        // taken off.
        fit.overflows = fit.lines.width > width + kTolerance ||
                        fit.lines.height - kLeading * m_FontSize > Limit(room.y) / fit.scale + kTolerance;
        // A split word is a reason to shrink but no overflow: at the least scale it is accepted.
        if (!(fit.overflows || fit.lines.splitsWord) || !m_Shrinks || fit.scale <= leastScale) {
            return fit;
        }
        // Lands the last step on the least scale, not below it: from 1, the 17th step would give
        // 0.4996 and becomes 0.5.
        fit.scale = std::max(leastScale, fit.scale * kShrinkStep);
    }
}

// The fit's lines hold indices into the layout's items, so the two are dropped together.
void Text::Invalidate() {
    m_Layout.reset();
    m_Fit.reset();
    Object().InvalidateLayout();
}

}  // namespace kelvario
