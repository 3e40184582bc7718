/*
 * Keeps the list of inline sprites that labels share and resolves a sprite tag to a picture or to
 * characters. The list in use sits in a run-wide slot, filled by Install() or, on first need, by
 * Installed(). TextLayout asks it through Find() or At() while it adds a run.
 */
#include "engine/text/text_settings.h"

#include <algorithm>

#include "engine/core/assets.h"
#include "engine/core/guarded.h"
#include "engine/core/markup.h"
#include "engine/core/run_state.h"
#include "engine/render/sprite.h"

namespace kelvario {
namespace {

struct Installation {
    std::shared_ptr<const TextSettings> settings;
};

}  // namespace

std::shared_ptr<const TextSettings> TextSettings::Load(const std::string& path) {
    auto settings = std::make_shared<TextSettings>();
    // The order of the entries matters, as At() counts by it. Where an entry has both a text and a
    // picture, the text wins.
    for (const Markup& entry : Markup::ParseAsset(path).children) {
        entry.AllowOnly({"name", "picture", "text"});
        InlineSprite& added = settings->m_Sprites.emplace_back();
        added.name = entry.Get("name");
        if (entry.Has("text")) {
            added.text = entry.Get("text");
        } else {
            added.sprite = Assets::LoadNamed<Sprite>(entry.Get("picture"));
        }
    }
    return settings;
}

// Installing null empties the slot, so the next Installed() looks for the usual file again.
void TextSettings::Install(std::shared_ptr<const TextSettings> settings) {
    RunState<Installation>().settings = std::move(settings);
}

const TextSettings& TextSettings::Installed() {
    std::shared_ptr<const TextSettings>& settings = RunState<Installation>().settings;
    if (!settings) {
        // The empty list goes in first: if loading throws, the assignment does not happen, the
        // list stays, and later calls do not try again.
        settings = std::make_shared<TextSettings>();
        if (const std::string path = Assets::PathOf<TextSettings>(kUsualName); Assets::Exists<TextSettings>(path)) {
            Guarded([&] { settings = Assets::Load<TextSettings>(path); });
        }
    }
    return *settings;
}

InlineSprite TextSettings::Find(const std::string& name) const {
    // With duplicate names the first entry wins.
    if (const auto listed = std::ranges::find(m_Sprites, name, &InlineSprite::name); listed != m_Sprites.end()) {
        return *listed;
    }
    // Numbers come a character at a time and change often; they should not cost a look at the disk.
    const std::string path = Assets::PathOf<Sprite>("Common/" + name);
    // The length is in bytes, so "7" skips the lookup and comes back as the text "7", to be set in
    // the font.
    if (name.size() > 1 && Sprite::Exists(path)) {
        return {name, Assets::Load<Sprite>(path), {}};
    }
    return {name, nullptr, name};
}

InlineSprite TextSettings::At(int index) const {
    // The empty result has neither sprite nor text, so the layout adds no items for it.
    return index >= 0 && index < std::ssize(m_Sprites) ? m_Sprites[index] : InlineSprite();
}

}  // namespace kelvario
