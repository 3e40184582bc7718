/*
 * Loads a source's XML and turns each fault it finds into a ContentError with the source's name
 * and a line. The constructor refuses text that does not parse or has another root element, so the
 * reading methods start from a parsed document. Number builds on Numbers, and both report through
 * Fail, which finds the line by counting breaks in the kept text.
 */
#include "xml_source.h"

#include <fmt/core.h>

#include <algorithm>
#include <locale>
#include <sstream>

#include "content_build.h"

namespace kelvario {

XmlSource::XmlSource(SourceText source, const char* rootName) : m_Source(std::move(source)) {
    // load_buffer parses a copy, so m_Source.text keeps its bytes for LineAt.
    const auto result = m_Document.load_buffer(m_Source.text.data(), m_Source.text.size());
    if (!result) {
        throw ContentError(m_Source.name, LineAt(result.offset), result.description());
    }
    if (std::string_view(Root().name()) != rootName) {
        Fail(Root(), fmt::format("the root element must be <{}>", rootName));
    }
}

std::vector<float> XmlSource::Numbers(pugi::xml_node node, const char* attribute) const {
    std::string text = node.attribute(attribute).value();
    std::ranges::replace(text, ',', ' ');
    std::istringstream stream(text);
    // Keeps the point as the decimal sign whatever the global locale is.
    stream.imbue(std::locale::classic());
    std::vector<float> numbers;
    for (float number = 0; stream >> number;) {
        numbers.push_back(number);
    }
    // Reading "1; 2" stops at the semicolon before the end, so it fails here instead of passing as
    // 1.
    if (!stream.eof()) {
        Fail(node, fmt::format("{} must hold numbers", attribute));
    }
    return numbers;
}

float XmlSource::Number(pugi::xml_node node, const char* attribute, float fallback, float least, float most) const {
    // The fallback is not held to the range; an attribute that is present but empty fails the
    // count below.
    if (!node.attribute(attribute)) {
        return fallback;
    }
    const std::vector<float> numbers = Numbers(node, attribute);
    if (numbers.size() != 1 || numbers[0] < least || numbers[0] > most) {
        Fail(node, fmt::format("{} must be a number from {} to {}", attribute, least, most));
    }
    return numbers[0];
}

void XmlSource::Fail(pugi::xml_node node, std::string_view message) const {
    throw ContentError(m_Source.name, LineAt(node.offset_debug()), message);
}

int XmlSource::LineAt(std::ptrdiff_t offset) const {
    const auto end = std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(m_Source.text));
    return 1 + static_cast<int>(std::count(m_Source.text.begin(), m_Source.text.begin() + end, '\n'));
}

}  // namespace kelvario
