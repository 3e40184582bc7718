#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kelvario {

class Sprite;

// What a sprite tag stands for: a picture, or else characters of the font.
struct InlineSprite {
    std::string name;
    std::shared_ptr<const Sprite> sprite;
    std::string text;
};

// The inline sprites that all labels share.
class TextSettings {
public:
    static constexpr std::string_view kFolder = "Res/Fonts/";
    static constexpr std::string_view kExtension = ".xml";
    static constexpr std::string_view kUsualName = "TextSettings";

    static std::shared_ptr<const TextSettings> Load(const std::string& path);

    // For the labels that are laid out from here on. Until then the usual file is used, if there is one.
    static void Install(std::shared_ptr<const TextSettings> settings);
    static const TextSettings& Installed();

    // A name that is not listed means the common picture of that name, or else the characters themselves.
    InlineSprite Find(const std::string& name) const;
    // Nothing for an index past the list.
    InlineSprite At(int index) const;

private:
    std::vector<InlineSprite> m_Sprites;
};

}  // namespace kelvario
