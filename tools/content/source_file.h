#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "data/rows/data_row.h"
#include "xml_source.h"

namespace kelvario {

class ContentBuild;

// Where something was written.
struct Origin {
    std::string file;
    int line = 0;

    [[noreturn]] void Fail(std::string_view message) const;
};

// An XML source whose attributes are read as the types of table columns. A missing or unreadable one is a fault.
class SourceFile {
public:
    SourceFile(const ContentBuild& build, const std::string& path, const char* rootName);

    pugi::xml_node Root() const { return m_Xml.Root(); }
    Origin OriginOf(pugi::xml_node node) const { return {m_Name, m_Xml.LineOf(node)}; }
    pugi::xml_node Child(pugi::xml_node node, const char* name) const;

    void Read(pugi::xml_node node, const char* attribute, const Cell& cell) const;

    template <class T>
    T Get(pugi::xml_node node, const char* attribute) const {
        T value{};
        Read(node, attribute, &value);
        return value;
    }

    template <class T>
    T Get(pugi::xml_node node, const char* attribute, T fallback) const {
        return node.attribute(attribute) ? Get<T>(node, attribute) : fallback;
    }

    // A number, which must lie above `floor`.
    double Above(pugi::xml_node node, const char* attribute, double floor) const;

    // The enumerator that the attribute names, among those numbered `first` to `last`.
    template <class Enum>
    Enum Named(pugi::xml_node node, const char* attribute, Enum first, Enum last) const {
        const auto name = Get<std::string>(node, attribute);
        for (int value = static_cast<int>(first); value <= static_cast<int>(last); ++value) {
            if (!name.empty() && ToString(static_cast<Enum>(value)) == name) {
                return static_cast<Enum>(value);
            }
        }
        OriginOf(node).Fail("unknown " + std::string(attribute) + " '" + name + "'");
    }

    // Catches a misspelt attribute, which would otherwise leave a default in force.
    void AllowOnly(pugi::xml_node node, const std::vector<std::string>& attributes) const;

private:
    std::string m_Name;
    XmlSource m_Xml;
};

}  // namespace kelvario
