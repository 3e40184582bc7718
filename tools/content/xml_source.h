#pragma once

#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace kelvario {

struct SourceText {
    std::string name;
    std::string text;
};

// A parsed XML source whose faults are thrown as ContentError with the line of the node.
class XmlSource {
public:
    XmlSource(SourceText source, const char* rootName);

    pugi::xml_node Root() const { return m_Document.document_element(); }
    // The numbers of an attribute, parted by blanks or commas; none if it is absent.
    std::vector<float> Numbers(pugi::xml_node node, const char* attribute) const;
    float Number(pugi::xml_node node, const char* attribute, float fallback, float least, float most) const;
    [[noreturn]] void Fail(pugi::xml_node node, std::string_view message) const;

private:
    int LineAt(std::ptrdiff_t offset) const;

    SourceText m_Source;
    pugi::xml_document m_Document;
};

}  // namespace kelvario
