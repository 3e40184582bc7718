/*
 * Reads the SVG files under Maps, measures where their groups paint, and supplies the snippets
 * that sheets are assembled from. A Drawing keeps both the raw text, which Contents cuts for
 * pasting, and the parsed tree, which answers questions about groups. Measure draws each group
 * over the whole studio box on a coarse grid, and BoundsAbove walks that same grid to turn samples
 * back into studio units.
 */
#include "content/maps/drawing.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>

#include "content/content_build.h"
#include "content/rasteriser.h"

namespace kelvario {
namespace {

constexpr int kUnitsPerSample = 4;
// Glows and contact shadows are no more opaque than this.
constexpr int kGlowAlpha = 110;

// The box around the samples that are more opaque than `alpha`, with one to spare.
std::optional<Box> BoundsAbove(const Bitmap& samples, int alpha) {
    std::optional<Box> bounds;
    auto sample = samples.pixels.begin();
    for (int y = kStudioBox.top; y < kStudioBox.bottom; y += kUnitsPerSample) {
        for (int x = kStudioBox.left; x < kStudioBox.right; x += kUnitsPerSample, ++sample) {
            if (sample->a > alpha) {
                // A sample covers x to x + 4, and one more on each side allows for edges that fell
                // between samples: a lone sample at (0, 0) gives a box from -4 to 8 both ways.
                const Box around{x - kUnitsPerSample, y - kUnitsPerSample, x + 2 * kUnitsPerSample,
                                 y + 2 * kUnitsPerSample};
                bounds = bounds ? bounds->Joined(around) : around;
            }
        }
    }
    return bounds;
}

}  // namespace

Box Box::Joined(const Box& other) const {
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
}

std::string Box::ViewBox() const {
    return fmt::format("{} {} {} {}", left, top, Width(), Height());
}

Drawing::Drawing(const ContentBuild& build, std::string path)
    : m_Path(std::move(path)), m_Text(build.Read(m_Path)), m_Source({m_Path, m_Text}, "svg") {
    if (!m_Source.Root().first_child()) {
        Fail(m_Source.Root(), "nothing is drawn here");
    }
}

std::string Drawing::Contents() const {
    // Searching from the root's own offset skips an XML declaration or comment in front of it. The
    // next > is taken as the end of the start tag, so the root's attributes must not contain one.
    // The constructor has ruled out a root without children, so a closing tag exists.
    const auto root = static_cast<std::size_t>(m_Source.Root().offset_debug());
    const std::size_t start = m_Text.find('>', root) + 1;
    return m_Text.substr(start, m_Text.rfind("</svg") - start);
}

std::vector<std::string> Drawing::GroupIds() const {
    std::vector<std::string> ids;
    for (const pugi::xml_node group : m_Source.Root().children()) {
        if (const pugi::xml_attribute id = group.attribute("id")) {
            ids.emplace_back(id.value());
        }
    }
    return ids;
}

pugi::xml_node Drawing::Find(const std::string& id) const {
    return m_Source.Root().find_child_by_attribute("id", id.c_str());
}

pugi::xml_node Drawing::Group(const std::string& id) const {
    if (!Has(id)) {
        Fail(m_Source.Root(), fmt::format("no top-level group has the id \"{}\"", id));
    }
    return Find(id);
}

// The definitions go into defs, where references find them but they paint nothing by themselves.
// The grid is 360 by 630 samples for 1440 by 2520 units.
std::map<std::string, Extent> Drawing::Measure(std::string_view definitions) const {
    // The library's own bounds take in the origin wherever a shape has no fill, so look at the pixels instead.
    const Rasteriser rasteriser(
        m_Path, fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{}">{}<defs>{}</defs></svg>)",
                            kStudioBox.ViewBox(), Contents(), definitions));
    const Vec2 size{static_cast<float>(kStudioBox.Width()), static_cast<float>(kStudioBox.Height())};
    std::map<std::string, Extent> extents;
    for (const std::string& id : GroupIds()) {
        const Bitmap picture =
            rasteriser.Draw(id, size, kStudioBox.Width() / kUnitsPerSample, kStudioBox.Height() / kUnitsPerSample);
        const std::optional<Box> ink = BoundsAbove(picture, 0);
        if (!ink) {
            Fail(Group(id), fmt::format("\"{}\" draws nothing within the studio", id));
        }
        // A group that is nowhere solid, such as a mere glow, uses its ink box for both.
        extents[id] = {*ink, BoundsAbove(picture, kGlowAlpha).value_or(*ink)};
    }
    return extents;
}

namespace Svg {

// The matrix sets red, green and blue to 1 whatever the input and keeps alpha, which turns a shape
// into its white silhouette.
const std::string_view kWhiteFilter = R"(<filter id="sheet.white">
  <feColorMatrix values="0 0 0 0 1  0 0 0 0 1  0 0 0 0 1  0 0 0 1 0"/></filter>)";

std::string Document(std::string_view contents) {
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg">{}</svg>)", contents);
}

std::string Use(std::string_view id) {
    return fmt::format(R"(<use href="#{}"/>)", id);
}

std::string Whitened(std::string_view contents) {
    return fmt::format(R"svg(<g filter="url(#sheet.white)">{}</g>)svg", contents);
}

// The prefix keeps the symbol's id apart from that of the group it shows: the sprite Bun may then
// contain a use of #Bun.
std::string Symbol(std::string_view spriteName, const Box& box, std::string_view contents) {
    return fmt::format(R"(<symbol id="symbol.{0}" data-name="{0}" viewBox="{1}">{2}</symbol>)", spriteName,
                       box.ViewBox(), contents);
}

// The inner svg scales evenly and centres: a box of 400 by 200 in a 100 by 100 sprite shrinks to
// 100 by 50, with 25 empty above and below.
std::string FittedSymbol(std::string_view spriteName, int width, int height, const Box& box,
                         std::string_view contents) {
    return Symbol(
        spriteName, {0, 0, width, height},
        fmt::format(R"(<svg width="{}" height="{}" viewBox="{}">{}</svg>)", width, height, box.ViewBox(), contents));
}

}  // namespace Svg

}  // namespace kelvario
