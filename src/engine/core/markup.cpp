/*
 * Turns XML text into a tree of Markup elements, and attribute texts into typed values. Parse lets
 * pugixml read the document, then a Converter copies it element by element with file and line
 * attached, so the result doesn't depend on the library's document. Callers read attributes
 * through Find and convert them with the ParseValue overloads. A refused value becomes a
 * ContentError in FailOn, which goes through Fail to gain its place in the file.
 */
#include "engine/core/markup.h"

#include <fmt/core.h>

#include <charconv>
#include <pugixml.hpp>

#include "engine/core/assets.h"
#include "engine/core/numbers.h"
#include "engine/core/strings.h"

namespace kelvario {
namespace {

template <class T>
bool ParseInteger(std::string_view text, T& value) {
    const auto parsed = Numbers::Parse<T>(text);
    // On failure value_or hands back the old value, so the caller's default survives.
    value = parsed.value_or(value);
    return parsed.has_value();
}

// Turns the library's document into ours, in document order, counting lines on the way.
class Converter {
public:
    Converter(std::string_view xml, std::string fileName)
        : m_Xml(xml), m_File(std::make_shared<const std::string>(std::move(fileName))) {}

    Markup At(std::ptrdiff_t offset) {
        for (; m_Counted < m_Xml.size() && static_cast<std::ptrdiff_t>(m_Counted) < offset; ++m_Counted) {
            m_Line += m_Xml[m_Counted] == '\n' ? 1 : 0;
        }
        Markup markup;
        markup.file = m_File;
        markup.line = m_Line;
        return markup;
    }

    Markup Convert(const pugi::xml_node& node) {
        // Must run before the children are converted, since their offsets are larger.
        Markup markup = At(node.offset_debug());
        markup.name = node.name();
        markup.text = Strings::Trim(node.text().get());
        for (const pugi::xml_attribute& attribute : node.attributes()) {
            // pugixml accepts a repeated attribute, and Find would stop at the first.
            if (markup.Has(attribute.name())) {
                markup.Fail(fmt::format("'{}' is given twice", attribute.name()));
            }
            markup.attributes.push_back({attribute.name(), attribute.value()});
        }
        for (const pugi::xml_node& child : node.children()) {
            if (child.type() == pugi::node_element) {
                markup.children.push_back(Convert(child));
            }
        }
        return markup;
    }

private:
    std::string_view m_Xml;
    std::shared_ptr<const std::string> m_File;
    std::size_t m_Counted = 0;
    int m_Line = 1;
};

}  // namespace

bool ParseValue(std::string_view text, std::string& value) {
    value = text;
    return true;
}

bool ParseValue(std::string_view text, bool& value) {
    if (text != "true" && text != "false") {
        return false;
    }
    value = text == "true";
    return true;
}

bool ParseValue(std::string_view text, int& value) {
    return ParseInteger(text, value);
}

bool ParseValue(std::string_view text, std::int64_t& value) {
    return ParseInteger(text, value);
}

bool ParseValue(std::string_view text, double& value) {
    const auto slash = text.find('/');
    const auto dividend = Numbers::Parse<double>(text.substr(0, slash));
    const auto divisor = slash == std::string_view::npos ? 1.0 : Numbers::Parse<double>(text.substr(slash + 1));
    // Catches division by zero as well: "1/0" is infinite and "0/0" is not a number.
    if (!dividend || !divisor || !std::isfinite(*dividend / *divisor)) {
        return false;
    }
    value = *dividend / *divisor;
    return true;
}

bool ParseValue(std::string_view text, float& value) {
    // Starts from the old value, so after a failure the cast back restores it.
    double wide = value;
    const bool parsed = ParseValue(text, wide);
    value = static_cast<float>(wide);
    return parsed;
}

bool ParseValue(std::string_view text, Vec2& value) {
    std::vector<float> numbers;
    if (!ParseValue(text, numbers) || numbers.empty() || numbers.size() > 2) {
        return false;
    }
    // With a single number, front and back are the same element, so "3" gives (3, 3).
    value = {numbers.front(), numbers.back()};
    return true;
}

bool ParseValue(std::string_view text, Insets& value) {
    std::vector<float> numbers;
    if (!ParseValue(text, numbers) || (numbers.size() != 1 && numbers.size() != 4)) {
        return false;
    }
    // Fills up a single number, so "8" becomes 8 8 8 8; four numbers stay as they are.
    numbers.resize(4, numbers.front());
    value = {numbers[0], numbers[1], numbers[2], numbers[3]};
    return true;
}

bool ParseValue(std::string_view text, Color& value) {
    if (!text.starts_with('#')) {
        return false;
    }
    std::string digits(text.substr(1));
    if (digits.size() == 3) {
        // "#f80" grows to ff8800 here and to the opaque ff8800ff below.
        digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
    }
    if (digits.size() == 6) {
        digits += "ff";
    }
    unsigned rgba = 0;
    const char* const end = digits.data() + digits.size();
    // Eight digits fit the 32 bits of rgba. Requiring the end to be reached refuses a stray
    // letter, at which from_chars would stop early.
    if (digits.size() != 8 || std::from_chars(digits.data(), end, rgba, 16).ptr != end) {
        return false;
    }
    value = Color::FromHex(rgba >> 8U, static_cast<float>(rgba & 0xffU) / 255.0f);
    return true;
}

bool ParseValue(std::string_view text, std::vector<std::string>& values) {
    values = Strings::Words(text);
    return true;
}

bool ParseAnchorName(std::string_view text, Vec2& point) {
    constexpr std::string_view kNames[3][3] = {
        {"bottom-left", "bottom", "bottom-right"}, {"left", "center", "right"}, {"top-left", "top", "top-right"}};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (text == kNames[row][column]) {
                // Rows count from the bottom, so y grows upwards: "left" is column 0, row 1 and
                // gives (0, 0.5).
                point = Vec2{static_cast<float>(column), static_cast<float>(row)} / 2.0f;
                return true;
            }
        }
    }
    return false;
}

Markup Markup::Parse(std::string_view xml, std::string fileName) {
    Converter converter(xml, std::move(fileName));
    pugi::xml_document document;
    const auto result = document.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) {
        converter.At(result.offset).Fail(result.description());
    }
    return converter.Convert(document.document_element());
}

Markup Markup::ParseAsset(const std::string& assetPath) {
    return Parse(Assets::Read(assetPath), assetPath);
}

// The pointer aims into attributes and holds only until they change.
const std::string* Markup::Find(std::string_view attribute) const {
    const auto found = std::ranges::find(attributes, attribute, &Attribute::name);
    return found == attributes.end() ? nullptr : &found->value;
}

// Removing first keeps the name unique; an attribute that is set again moves to the end.
void Markup::Set(std::string_view attribute, std::string value) {
    Remove(attribute);
    attributes.push_back({std::string(attribute), std::move(value)});
}

void Markup::Remove(std::string_view attribute) {
    std::erase_if(attributes, [&](const Attribute& each) { return each.name == attribute; });
}

const Markup* Markup::Child(std::string_view element) const {
    const auto found = std::ranges::find(children, element, &Markup::name);
    return found == children.end() ? nullptr : &*found;
}

// Looks only for strangers: a known attribute that is absent passes, and Get without a fallback is
// what reports it.
void Markup::AllowOnly(std::initializer_list<std::string_view> known) const {
    for (const Attribute& attribute : attributes) {
        if (std::ranges::find(known, attribute.name) == known.end()) {
            Fail(fmt::format("<{}> has no attribute '{}'", name, attribute.name));
        }
    }
}

std::string Markup::Where() const {
    return fmt::format("{}:{}", file ? *file : "(made in code)", line);
}

void Markup::Fail(std::string_view message) const {
    throw ContentError(fmt::format("{}: {}", Where(), message));
}

void Markup::FailOn(std::string_view attribute) const {
    const std::string* value = Find(attribute);
    // An image with width="abc" gets the first message, one with no width at all the second.
    Fail(value ? fmt::format("\"{}\" is no value for '{}' of <{}>", *value, attribute, name)
               : fmt::format("<{}> lacks '{}'", name, attribute));
}

}  // namespace kelvario
