#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "content/xml_source.h"

namespace kelvario {

class ContentBuild;

// A rectangle of whole units in studio coordinates: origin at the screen's centre, y down.
struct Box {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    Box Joined(const Box& other) const;
    std::string ViewBox() const;
};

// Where something paints at all, and where it does so solidly.
struct Extent {
    Box ink;
    Box solid;
};

// All of a studio that any screen can show.
inline constexpr Box kStudioBox{-720, -1260, 720, 1260};

// One of the SVG files under Maps, whose top-level groups are drawn in place.
class Drawing {
public:
    Drawing(const ContentBuild& build, std::string path);

    const std::string& Path() const { return m_Path; }
    const std::string& Text() const { return m_Text; }
    // The text between <svg> and </svg>, to be pasted into a sheet.
    std::string Contents() const;

    std::vector<std::string> GroupIds() const;
    bool Has(const std::string& id) const { return static_cast<bool>(Find(id)); }
    std::vector<float> Numbers(pugi::xml_node node, const char* name) const { return m_Source.Numbers(node, name); }
    // The top-level group with this id; a fault in the content when there is none.
    pugi::xml_node Group(const std::string& id) const;
    [[noreturn]] void Fail(pugi::xml_node node, std::string_view message) const { m_Source.Fail(node, message); }

    // Where each top-level group paints. `definitions` is what the file uses from other files. Slow: call it in a job.
    std::map<std::string, Extent> Measure(std::string_view definitions) const;

private:
    pugi::xml_node Find(const std::string& id) const;

    std::string m_Path;
    std::string m_Text;
    XmlSource m_Source;
};

// Bits of SVG text that the generated sheets are made of.
namespace Svg {

// The definition of the filter that Whitened uses.
extern const std::string_view kWhiteFilter;

std::string Document(std::string_view contents);
std::string Use(std::string_view id);
std::string Whitened(std::string_view contents);
std::string Symbol(std::string_view spriteName, const Box& box, std::string_view contents);
// A sprite of the given size into which `box` of the contents is fitted.
std::string FittedSymbol(std::string_view spriteName, int width, int height, const Box& box, std::string_view contents);

}  // namespace Svg

}  // namespace kelvario
