#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace kelvario {

// How content writes values. Each answers false, leaving `value` alone, when the text is no such value.
bool ParseValue(std::string_view text, std::string& value);
bool ParseValue(std::string_view text, bool& value);  // true, false
bool ParseValue(std::string_view text, int& value);
bool ParseValue(std::string_view text, std::int64_t& value);
bool ParseValue(std::string_view text, float& value);  // 0.25, or a fraction such as 15/60
bool ParseValue(std::string_view text, double& value);
bool ParseValue(std::string_view text, Vec2& value);    // "x y", or one number for both
bool ParseValue(std::string_view text, Insets& value);  // "left top right bottom", or one number for all
bool ParseValue(std::string_view text, Color& value);   // #rgb, #rrggbb, #rrggbbaa
bool ParseValue(std::string_view text, std::vector<std::string>& values);  // Lists are separated by white space.

template <class T>
bool ParseValue(std::string_view text, std::vector<T>& values) {
    std::vector<std::string> words;
    ParseValue(text, words);
    std::vector<T> parsed(words.size());
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (!ParseValue(words[i], parsed[i])) {
            return false;
        }
    }
    values = std::move(parsed);
    return true;
}

// One of the nine places of a rectangle, "top-left" to "bottom-right", as fractions of it.
bool ParseAnchorName(std::string_view text, Vec2& point);

// One XML element of a content file with all that lies inside it. It knows its file and line, so that whoever reads
// it can say exactly where the content is wrong. Every failure is a ContentError.
struct Markup {
    struct Attribute {
        std::string name;
        std::string value;
    };

    template <class T>
    using Choices = std::initializer_list<std::pair<std::string_view, T>>;

    std::string name;
    std::string text;
    std::vector<Attribute> attributes;
    std::vector<Markup> children;
    std::shared_ptr<const std::string> file;
    int line = 0;

    static Markup Parse(std::string_view xml, std::string fileName);
    static Markup ParseAsset(const std::string& assetPath);

    const std::string* Find(std::string_view attribute) const;
    bool Has(std::string_view attribute) const { return Find(attribute) != nullptr; }
    void Set(std::string_view attribute, std::string value);
    void Remove(std::string_view attribute);
    const Markup* Child(std::string_view element) const;

    // An attribute that must be there.
    template <class T = std::string>
    T Get(std::string_view attribute) const {
        if (!Has(attribute)) {
            FailOn(attribute);
        }
        return Get<T>(attribute, T{});
    }

    template <class T>
    T Get(std::string_view attribute, T fallback) const {
        const std::string* value = Find(attribute);
        if (value && !ParseValue(*value, fallback)) {
            FailOn(attribute);
        }
        return fallback;
    }

    // An attribute that holds one of a few words.
    template <class T>
    T Choice(std::string_view attribute, T fallback, Choices<T> choices) const {
        const std::string* value = Find(attribute);
        if (!value) {
            return fallback;
        }
        for (const auto& [word, choice] : choices) {
            if (word == *value) {
                return choice;
            }
        }
        FailOn(attribute);
    }

    // Fails on any other attribute, which catches slips of the pen.
    void AllowOnly(std::initializer_list<std::string_view> known) const;

    // "file:line"
    std::string Where() const;
    [[noreturn]] void Fail(std::string_view message) const;

    // Fails because this attribute is missing or holds a bad value.
    [[noreturn]] void FailOn(std::string_view attribute) const;
};

}  // namespace kelvario
