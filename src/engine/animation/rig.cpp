/*
 * Builds a cut-out figure from markup in the constructor; after that the rig only answers lookups.
 * Parts are read first, because parents, skins and clip tracks name parts and are turned into
 * indexes into that list. Clips come last, each with a list of part indexes that runs parallel to
 * its tracks, so that playback needs no search by name.
 */
#include "engine/animation/rig.h"

#include <fmt/core.h>

#include "engine/core/assets.h"
#include "engine/core/markup.h"

namespace kelvario {
namespace {

constexpr float kUsualFade = 0.15f;

bool MovesParts(Channel channel) {
    return channel != Channel::Size && channel != Channel::Fill && channel != Channel::Active &&
           channel != Channel::Text;
}

}  // namespace

void Skin::Add(const Skin& other) {
    for (const auto& [part, sprite] : other.sprites) {
        // A null sprite counts too: it replaces the one that was there and leaves the part without
        // a sprite.
        sprites[part] = sprite;
    }
}

std::shared_ptr<const Rig> Rig::Load(const std::string& path) {
    return std::make_shared<const Rig>(Markup::ParseAsset(path));
}

Rig::Rig(const Markup& element) : m_Fade(element.Get("fade", kUsualFade)) {
    element.AllowOnly({"sprites", "clips", "fade"});
    const auto spriteFolder = element.Get<std::string>("sprites", "");
    ReadParts(element, spriteFolder);
    OrderParts(element);
    for (const Markup& child : element.children) {
        if (child.name == "Skin") {
            m_Skins.push_back(ReadSkin(child, spriteFolder));
        } else if (child.name != "Part" && child.name != "Clip") {
            child.Fail(fmt::format("a rig cannot hold <{}>", child.name));
        }
    }
    for (const std::string& name : element.Get("clips", std::vector<std::string>{})) {
        m_Clips.Add(*Assets::LoadNamed<ClipSet>(name));
    }
    // The rig's own clips are read after the shared files, so they win over clips of the same name
    // there. Tracks are bound only once the set is final.
    m_Clips.Read(element);
    for (const auto& clip : m_Clips.All()) {
        BindTracks(*clip);
    }
}

const Skin* Rig::FindSkin(std::string_view name) const {
    const auto found = std::ranges::find(m_Skins, name, &Skin::name);
    return found == m_Skins.end() ? nullptr : &*found;
}

std::size_t Rig::IndexOf(const std::string& part, std::string_view where) const {
    const auto found = std::ranges::find(m_Parts, part, &Part::name);
    if (found == m_Parts.end()) {
        throw ContentError(fmt::format("{}: the rig has no part \"{}\"", where, part));
    }
    return static_cast<std::size_t>(found - m_Parts.begin());
}

void Rig::ReadParts(const Markup& element, std::string_view spriteFolder) {
    for (const Markup& child : element.children) {
        if (child.name != "Part") {
            continue;
        }
        child.AllowOnly({"name", "parent", "sprite", "pivot", "position", "scale", "rotation", "color", "alpha"});
        Part& part = m_Parts.emplace_back();
        part.name = child.Get("name");
        part.sprite = LoadClipSprite(child, spriteFolder, child.Get<std::string>("sprite", "none"));
        // The pose only borrows the sprite; the shared pointer in the part keeps it alive.
        part.rest.sprite = part.sprite.get();
        part.rest.pivot = child.Get("pivot", Vec2{});
        part.rest.position = child.Get("position", Vec2{});
        part.rest.scale = child.Get("scale", part.rest.scale);
        part.rest.rotation = child.Get("rotation", 0.0f);
        part.rest.color = child.Get("color", Color{});
        // The two alphas multiply: a colour with alpha 0.5 and an alpha of 0.5 give 0.25.
        part.rest.color.a *= child.Get("alpha", 1.0f);
    }
}

void Rig::OrderParts(const Markup& element) {
    // Only Part elements count, in step with the order in which ReadParts filled m_Parts.
    std::size_t index = 0;
    for (const Markup& child : element.children) {
        if (child.name == "Part" && child.Has("parent")) {
            m_Parts[index].parent = IndexOf(child.Get("parent"), child.Where());
        }
        index += child.name == "Part" ? 1 : 0;
    }
    std::vector<std::size_t> depths(m_Parts.size());
    for (std::size_t i = 0; i < m_Parts.size(); ++i) {
        for (auto above = m_Parts[i].parent; above; above = m_Parts[*above].parent) {
            // A chain without a circle climbs at most one step fewer than there are parts, so a
            // count above the number of parts proves a circle.
            if (++depths[i] > m_Parts.size()) {
                element.Fail(fmt::format("the parents of \"{}\" go round in a circle", m_Parts[i].name));
            }
        }
        m_ParentsFirst.push_back(i);
    }
    // A parent has a smaller depth than its child. Hand, arm and body with depths 2, 1 and 0 come
    // out as body, arm, hand; parts of equal depth keep their drawing order.
    std::ranges::stable_sort(m_ParentsFirst, {}, [&](std::size_t part) { return depths[part]; });
}

Skin Rig::ReadSkin(const Markup& element, std::string_view spriteFolder) const {
    Skin skin{element.Get("name"), {}};
    for (const Markup& wear : element.children) {
        wear.AllowOnly({"part", "sprite"});
        skin.sprites[IndexOf(wear.Get("part"), wear.Where())] = LoadClipSprite(wear, spriteFolder, wear.Get("sprite"));
    }
    return skin;
}

void Rig::BindTracks(const Clip& clip) {
    // Made even for a clip without tracks, since TargetsOf looks it up with at(). The key is the
    // clip's address, so it must be the very object that m_Clips holds.
    std::vector<std::size_t>& targets = m_Targets[&clip];
    for (const Track& track : clip.tracks) {
        if (!MovesParts(track.channel)) {
            throw ContentError(fmt::format("{}: the parts of a rig have no size, fill, active or text", track.where));
        }
        targets.push_back(IndexOf(track.target, track.where));
    }
}

}  // namespace kelvario
