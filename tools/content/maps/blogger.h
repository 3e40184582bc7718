#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/maps/drawing.h"

namespace kelvario {

// The blogger as one map dresses her: her body and rig from Maps/Blogger, and the map's outfit.svg.
class Blogger {
public:
    static constexpr const char* kBodyFile = "Maps/Blogger/body.svg";
    static constexpr std::string_view kOutfit = "Outfit";
    static constexpr std::string_view kHat = "Hat";
    static constexpr int kStages = 3;
    // Everything that she may wear lies within this.
    static constexpr Box kBox{-280, -480, 280, 580};

    Blogger(const ContentBuild& build, const std::string& mapFolder);

    // The sheet of her head and hands, which all maps share.
    static std::string BodySheet(const ContentBuild& build);
    // The sheet of her clothes, and of the white shapes that flash when they are upgraded.
    std::string ClothesSheet() const;
    // Her rig with a skin for every stage. `spriteFolder` is where the sprites of the clothes lie.
    std::string Rig(std::string_view spriteFolder) const;

    // What Portrait and Icon refer to, with ids that cannot clash with a studio's.
    std::string Definitions() const;
    // The whole figure posing in her best clothes.
    static std::string Portrait();
    // The picture of the outfit or the hat for the list of upgrades, and the part of it to show.
    static std::string Icon(std::string_view resource);
    static Box IconBox(std::string_view resource);

private:
    // One sprite of a stage of the outfit or the hat, and the parts of the rig that show it.
    struct Garment {
        std::string name;
        std::vector<std::string_view> parts;
        std::string svg;
    };

    std::vector<Garment> Garments(std::string_view resource, int stage) const;
    std::vector<Garment> OutfitGarments(const std::string& id) const;
    std::string UseIfDrawn(const std::string& id) const;
    std::string Groups() const;
    std::string Skin(std::string_view resource, int stage, std::string_view spriteFolder) const;

    Drawing m_Body;
    Drawing m_Wardrobe;
    Drawing m_Outfit;
    std::string m_Rig;
};

}  // namespace kelvario
