/*
 * Reads typed attribute values from an XML source and reports faults as a ContentError with file
 * and line. Read does the parsing through RowCodec, and both Get and Above go through it, so
 * attributes follow the same rules as table cells.
 */
#include "source_file.h"

#include <fmt/core.h>

#include <algorithm>

#include "content_build.h"

namespace kelvario {

void Origin::Fail(std::string_view message) const {
    throw ContentError(file, line, message);
}

// m_Name is declared before m_Xml, so it is ready when the initialiser of m_Xml uses it.
SourceFile::SourceFile(const ContentBuild& build, const std::string& path, const char* rootName)
    : m_Name(build.SourcePath(path)), m_Xml({m_Name, build.Read(path)}, rootName) {}

pugi::xml_node SourceFile::Child(pugi::xml_node node, const char* name) const {
    const pugi::xml_node child = node.child(name);
    if (!child) {
        OriginOf(node).Fail(fmt::format("<{}> needs a <{}>", node.name(), name));
    }
    return child;
}

void SourceFile::Read(pugi::xml_node node, const char* attribute, const Cell& cell) const {
    if (!node.attribute(attribute)) {
        OriginOf(node).Fail(fmt::format("<{}> needs '{}'", node.name(), attribute));
    }
    std::string text = node.attribute(attribute).value();
    // Lists may be written with spaces: "1 2 3" reaches the codec as "1,2,3". Text for other cell
    // types keeps its spaces.
    if (std::holds_alternative<std::vector<int>*>(cell) || std::holds_alternative<std::vector<double>*>(cell)) {
        std::ranges::replace(text, ' ', ',');
    }
    try {
        RowCodec::ParseCell(text, cell);
    } catch (const std::runtime_error& error) {
        // Adds the attribute's name and the element's line to the codec's message.
        OriginOf(node).Fail(fmt::format("{}: {}", attribute, error.what()));
    }
}

double SourceFile::Above(pugi::xml_node node, const char* attribute, double floor) const {
    const auto value = Get<double>(node, attribute);
    if (value <= floor) {
        OriginOf(node).Fail(fmt::format("{} must be above {}", attribute, floor));
    }
    return value;
}

void SourceFile::AllowOnly(pugi::xml_node node, const std::vector<std::string>& attributes) const {
    for (const pugi::xml_attribute attribute : node.attributes()) {
        if (std::ranges::find(attributes, attribute.name()) == attributes.end()) {
            OriginOf(node).Fail(fmt::format("<{}> has no attribute '{}'", node.name(), attribute.name()));
        }
    }
}

}  // namespace kelvario
