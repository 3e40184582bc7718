/*
 * Dresses the blogger in one map's clothes by composing SVG text. Garments describes a stage of
 * the outfit or the hat as named pieces, and the other methods draw on it: ClothesSheet makes the
 * sprites, Skin names those sprites for the rig, and Groups gives every piece an id. Sprite names
 * and the leaving out of empty pieces have to agree between ClothesSheet and Skin. Portrait and
 * Icon hold only references, which resolve in a document that also contains Definitions.
 */
#include "content/maps/blogger.h"

#include <fmt/core.h>

#include <array>

#include "content/content_build.h"
#include "engine/core/strings.h"

namespace kelvario {
namespace {

constexpr std::string_view kSkinColor = "#f7bd94";
constexpr std::string_view kIdPrefix = "blogger.";
constexpr std::array kResources = {Blogger::kOutfit, Blogger::kHat};
constexpr int kIconStage = 2;

std::string StageId(std::string_view resource, int stage) {
    return fmt::format("{}{}", resource, stage);
}

// Adds a mirror image about x = 0, the middle of the figure, so that one drawn limb serves for
// both: a point at x = 90 appears at -90 too. The raw string needs its own delimiter because the
// text contains a closing bracket followed by a quote.
std::string OnBothSides(const std::string& svg) {
    return fmt::format(R"svg({0}<g transform="scale(-1 1)">{0}</g>)svg", svg);
}

// A plain piece of clothing from body.svg, or nothing when it has no colour.
std::string Wear(std::string_view piece, std::string_view color) {
    if (color.empty()) {
        return {};
    }
    return fmt::format(R"(<use href="#wear-{}" color="{}"/>)", piece, color == "skin" ? kSkinColor : color);
}

// Renames definitions and references alike: href="#Bun" becomes href="#blogger.Bun". The space
// before id keeps attributes such as data-id out. Text must pass through here only once, or the
// prefix is doubled.
std::string Prefixed(std::string svg) {
    for (const std::string_view mention : {" id=\"", "href=\"#", "url(#"}) {
        svg = Strings::ReplaceAll(svg, mention, fmt::format("{}{}", mention, kIdPrefix));
    }
    return svg;
}

std::string UpperBody(const std::string& id) {
    return Svg::Use(id + ".Torso") + OnBothSides(Svg::Use(id + ".UpperArm") + Svg::Use(id + ".Forearm"));
}

}  // namespace

Blogger::Blogger(const ContentBuild& build, const std::string& mapFolder)
    : m_Body(build, kBodyFile),
      m_Wardrobe(build, "Maps/Blogger/wardrobe.svg"),
      m_Outfit(build, mapFolder + "/outfit.svg"),
      m_Rig(build.Read("Maps/Blogger/blogger.xml")) {}

std::string Blogger::UseIfDrawn(const std::string& id) const {
    return m_Outfit.Has(id) ? Svg::Use(id) : std::string();
}

std::vector<Blogger::Garment> Blogger::OutfitGarments(const std::string& id) const {
    const pugi::xml_node group = m_Outfit.Group(id);
    // Missing colours follow the neighbouring piece: with only data-top="#222" the sleeve and
    // forearm are #222 as well, while data-sleeve="skin" bares the forearm too. A missing cuff
    // stays empty and is not drawn.
    const char* top = group.attribute("data-top").value();
    const char* sleeve = group.attribute("data-sleeve").as_string(top);
    const char* forearm = group.attribute("data-forearm").as_string(sleeve);
    const char* cuff = group.attribute("data-cuff").value();
    const char* pants = group.attribute("data-pants").value();
    const char* shins = group.attribute("data-shins").as_string(pants);
    const char* shoes = group.attribute("data-shoes").value();
    if (*top == '\0' || *pants == '\0' || *shoes == '\0') {
        m_Outfit.Fail(group, "an outfit needs data-top, data-pants and data-shoes");
    }
    return {
        {"Back", {"Back"}, UseIfDrawn(id + "-back")},
        {"Leg", {"LegL", "LegR"}, Wear("shin", shins) + Wear("thigh", pants) + Wear("shoe", shoes)},
        {"Torso", {"Torso"}, Wear("torso", top) + Svg::Use(id) + Svg::Use("torso-shade")},
        {"UpperArm", {"ArmL", "ArmR"}, Wear("upper-arm", sleeve)},
        {"Forearm", {"ForearmL", "ForearmR"}, Wear("forearm", forearm) + Wear("cuff", cuff)},
    };
}

std::vector<Blogger::Garment> Blogger::Garments(std::string_view resource, int stage) const {
    const std::string id = StageId(resource, stage);
    if (resource == kOutfit) {
        return OutfitGarments(id);
    }
    // A missing data-hides reads as empty text, so the bun stays by default.
    const bool hidesBun = std::string_view(m_Outfit.Group(id).attribute("data-hides").value()) == "Bun";
    return {
        {"HatBack", {"HatBack"}, UseIfDrawn(id + "-back")},
        {"Bun", {"Bun"}, hidesBun ? std::string() : Svg::Use("Bun")},
        {"Hat", {"Hat"}, Svg::Use(id)},
    };
}

// The three files, then a group such as "Outfit2.Torso" for every garment and "worn-Torso" for the best of each.
std::string Blogger::Groups() const {
    std::string svg = m_Outfit.Contents() + m_Body.Contents() + m_Wardrobe.Contents();
    for (const std::string_view resource : kResources) {
        for (int stage = 1; stage <= kStages; ++stage) {
            // Empty garments get a group too, so that a reference such as Hat2.HatBack has a
            // target at every stage.
            for (const Garment& garment : Garments(resource, stage)) {
                svg += fmt::format(R"(<g id="{}.{}">{}</g>)", StageId(resource, stage), garment.name, garment.svg);
            }
        }
        for (const Garment& garment : Garments(resource, kStages)) {
            svg += fmt::format(R"(<g id="worn-{}">{}</g>)", garment.name, garment.svg);
        }
    }
    return svg;
}

std::string Blogger::BodySheet(const ContentBuild& build) {
    const Drawing body(build, kBodyFile);
    std::string svg = body.Contents();
    // Every sprite made here shares kBox, 560 by 1060 units, so they line up when laid over each
    // other at the same position.
    for (const std::string& id : body.GroupIds()) {
        svg += Svg::Symbol(id, kBox, Svg::Use(id));
    }
    return Svg::Document(svg);
}

std::string Blogger::ClothesSheet() const {
    std::string svg = Groups() + std::string(Svg::kWhiteFilter);
    for (const std::string_view resource : kResources) {
        for (int stage = 1; stage <= kStages; ++stage) {
            const std::string id = StageId(resource, stage);
            for (const Garment& garment : Garments(resource, stage)) {
                if (!garment.svg.empty()) {
                    svg += Svg::Symbol(id + garment.name, kBox, garment.svg);
                }
            }
            // The white shape is one silhouette of the outfit, with the second leg and arm
            // mirrored; a hat needs only its own group.
            const std::string shape =
                resource == kOutfit ? OnBothSides(Svg::Use(id + ".Leg")) + UpperBody(id) : Svg::Use(id);
            svg += Svg::Symbol("Map_Switch_" + id, kBox, Svg::Whitened(shape));
        }
    }
    return Svg::Document(svg);
}

std::string Blogger::Skin(std::string_view resource, int stage, std::string_view spriteFolder) const {
    const std::string id = StageId(resource, stage);
    std::string skin = fmt::format("  <Skin name=\"{}/{}\">\n", resource, id);
    for (const Garment& garment : Garments(resource, stage)) {
        // ClothesSheet makes no sprite for an empty garment, so its parts are told "none" instead
        // of a name that does not exist.
        const std::string sprite =
            garment.svg.empty() ? "none" : fmt::format("{}/{}{}", spriteFolder, id, garment.name);
        for (const std::string_view part : garment.parts) {
            skin += fmt::format("    <Wear part=\"{}\" sprite=\"{}\"/>\n", part, sprite);
        }
    }
    return skin + "  </Skin>\n";
}

std::string Blogger::Rig(std::string_view spriteFolder) const {
    std::string skins;
    for (const std::string_view resource : kResources) {
        for (int stage = 1; stage <= kStages; ++stage) {
            skins += Skin(resource, stage, spriteFolder);
        }
    }
    // The skins go in front of the closing Rig tag, which blogger.xml has to contain exactly once.
    return Strings::ReplaceAll(m_Rig, "</Rig>", skins + "</Rig>");
}

std::string Blogger::Definitions() const {
    return Prefixed(Groups());
}

std::string Blogger::Portrait() {
    return Prefixed(Svg::Use("Portrait"));
}

std::string Blogger::Icon(std::string_view resource) {
    const std::string id = StageId(resource, kIconStage);
    if (resource == kOutfit) {
        return Prefixed(UpperBody(id));
    }
    // Painted from back to front: the hat's rear, the bun, the head, then the hat itself.
    return Prefixed(Svg::Use(id + ".HatBack") + Svg::Use(id + ".Bun") + Svg::Use("PlainHead") + Svg::Use(id));
}

// In the figure's coordinates, where y grows downwards: the outfit's box is 380 by 350 and starts
// at y = -10, the hat's is 380 by 390 and ends at y = 10.
Box Blogger::IconBox(std::string_view resource) {
    constexpr Box kOutfitIcon{-190, -10, 190, 340};
    constexpr Box kHatIcon{-190, -380, 190, 10};
    return resource == kOutfit ? kOutfitIcon : kHatIcon;
}

}  // namespace kelvario
