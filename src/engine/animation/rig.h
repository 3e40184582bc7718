#pragma once

#include <map>
#include <optional>

#include "engine/animation/clip.h"

namespace kelvario {

// How one part of a rig stands. Its sprite is drawn where it lies in its sheet, then turned and scaled about the pivot
// and moved by the position, along with its parent.
struct PartPose {
    Vec2 pivot;
    Vec2 position;
    Vec2 scale{1, 1};
    float rotation = 0;
    Color color;
    const Sprite* sprite = nullptr;
};

// Sprites that take the place of those that some parts have at rest.
struct Skin {
    std::string name;
    std::map<std::size_t, std::shared_ptr<const Sprite>> sprites;  // by part

    // Where both dress a part, `other` wins.
    void Add(const Skin& other);
};

// A cut-out figure as data: its parts in drawing order, its skins and its clips. docs/content.md has the format.
class Rig {
public:
    static constexpr std::string_view kFolder = "Res/";
    static constexpr std::string_view kExtension = ".rig";

    struct Part {
        std::string name;
        std::optional<std::size_t> parent;
        PartPose rest;
        std::shared_ptr<const Sprite> sprite;
    };

    static std::shared_ptr<const Rig> Load(const std::string& path);
    explicit Rig(const Markup& element);

    const std::vector<Part>& Parts() const { return m_Parts; }
    // The indexes of the parts, each after its parent.
    const std::vector<std::size_t>& ParentsFirst() const { return m_ParentsFirst; }
    const ClipSet& Clips() const { return m_Clips; }
    // The part that each of the clip's tracks moves.
    const std::vector<std::size_t>& TargetsOf(const Clip& clip) const { return m_Targets.at(&clip); }
    // Null when there is none of that name.
    const Skin* FindSkin(std::string_view name) const;
    // How many seconds one clip takes to blend into the next.
    float Fade() const { return m_Fade; }

private:
    std::size_t IndexOf(const std::string& part, std::string_view where) const;
    void ReadParts(const Markup& element, std::string_view spriteFolder);
    void OrderParts(const Markup& element);
    Skin ReadSkin(const Markup& element, std::string_view spriteFolder) const;
    void BindTracks(const Clip& clip);

    std::vector<Part> m_Parts;
    std::vector<std::size_t> m_ParentsFirst;
    std::vector<Skin> m_Skins;
    ClipSet m_Clips;
    std::map<const Clip*, std::vector<std::size_t>> m_Targets;
    float m_Fade = 0;
};

}  // namespace kelvario
