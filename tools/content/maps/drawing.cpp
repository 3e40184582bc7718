#include "content/maps/drawing.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "content/content_build.h"

namespace kelvario {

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

std::map<std::string, Box> Drawing::Measure(std::string_view definitions) const {
    const std::string svg =
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{}">{}<defs>{}</defs></svg>)",
                    kStudioBox.ViewBox(), Contents(), definitions);
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), nullptr), &g_object_unref);
    if (!handle) {
        Fail(m_Source.Root(), "this is not valid SVG");
    }
    const RsvgRectangle viewport{0, 0, static_cast<double>(kStudioBox.Width()),
                                 static_cast<double>(kStudioBox.Height())};
    std::map<std::string, Box> boxes;
    for (const std::string& id : GroupIds()) {
        RsvgRectangle ink{};
        rsvg_handle_get_geometry_for_layer(handle.get(), ("#" + id).c_str(), &viewport, &ink, nullptr, nullptr);
        if (ink.width <= 0 || ink.height <= 0) {
            Fail(Group(id), fmt::format("\"{}\" draws nothing", id));
        }
        const auto left = kStudioBox.left + static_cast<int>(std::floor(ink.x));
        const auto top = kStudioBox.top + static_cast<int>(std::floor(ink.y));
        const auto width = static_cast<int>(std::ceil(ink.width)) + 1;
        const auto height = static_cast<int>(std::ceil(ink.height)) + 1;
        boxes[id] = {left, top, left + width, top + height};
    }
    return boxes;
}

namespace Svg {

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

std::string Symbol(std::string_view spriteName, const Box& box, std::string_view contents) {
    return fmt::format(R"(<symbol id="symbol.{0}" data-name="{0}" viewBox="{1}">{2}</symbol>)", spriteName,
                       box.ViewBox(), contents);
}

std::string FittedSymbol(std::string_view spriteName, int width, int height, const Box& box,
                         std::string_view contents) {
    return Symbol(
        spriteName, {0, 0, width, height},
        fmt::format(R"(<svg width="{}" height="{}" viewBox="{}">{}</svg>)", width, height, box.ViewBox(), contents));
}

}  // namespace Svg

}  // namespace kelvario
