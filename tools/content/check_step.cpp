/*
 * Checks the built content once the outputs are there. CheckContent first compares tables and
 * sprite packs by name, which needs no engine, then starts one, mounts the output folder and loads
 * each output whose suffix is listed in kChecks. Problems found this way go to ContentBuild::Fail,
 * so one run can report many of them.
 */
#include <fmt/core.h>
#include <fmt/ranges.h>

#include <set>

#include "content_build.h"
#include "engine/animation/rig.h"
#include "engine/core/files.h"
#include "engine/core/markup.h"
#include "engine/engine.h"
#include "engine/render/material.h"
#include "engine/render/sprite_pack.h"
#include "engine/scene/object_template.h"
#include "engine/text/text_settings.h"
#include "steps.h"

namespace kelvario {
namespace {

// Building the objects binds every reference and loads every asset. They stay inactive, so no game code runs.
void CheckTemplate(const std::string& path) {
    // A template that needs arguments cannot be built on its own, so it is only parsed here.
    if (!ObjectTemplate::NeedsArguments(Markup::ParseAsset(path))) {
        Instantiate(*Assets::Load<ObjectTemplate>(path), nullptr, Activation::Inactive).Destroy();
    }
}

// The asset itself is dropped; the check is that loading does not throw.
template <class T>
void CheckLoads(const std::string& path) {
    Assets::Load<T>(path);
}

// Pairs the end of an output's path with the function that tries such a file. The function reports
// a problem by throwing.
struct Check {
    std::string_view suffix;
    void (*run)(const std::string& path);
};

constexpr Check kChecks[] = {
    {Material::kExtension, CheckLoads<Material>}, {"TextSettings.xml", CheckLoads<TextSettings>},
    {ClipSet::kExtension, CheckLoads<ClipSet>},   {Rig::kExtension, CheckLoads<Rig>},
    {ObjectTemplate::kExtension, CheckTemplate},
};

// Returns the sprites drawn, as "Res/Pics/Story/11".
std::set<std::string> CheckSpriteNames(ContentBuild& build) {
    // Maps each sprite's folder and name to the pack that holds it. The folder is part of the key,
    // so two folders may use the same name, while a repeat within one folder is an error.
    std::map<std::string, std::string> packOf;
    for (const std::string& pack : build.Outputs(SpritePack::kExtension)) {
        for (const PackedSprite& sprite : SpritePack::ReadIndex(fmt::format("{}/{}", build.OutputRoot(), pack))) {
            // On a repeat, emplace leaves the first entry alone, and the message can name both
            // packs.
            const auto [first, isNew] = packOf.emplace(fmt::format("{}/{}", Files::FolderOf(pack), sprite.name), pack);
            if (!isNew) {
                build.Fail(fmt::format("{} is drawn in both {} and {}", sprite.name, first->second, pack));
            }
        }
    }
    std::set<std::string> sprites;
    for (const auto& [sprite, pack] : packOf) {
        sprites.insert(sprite);
    }
    return sprites;
}

// The story screen shows character c in mood m (1 calm, 2 happy, 3 shocked) as the sprite Story/(c * 10 + m).
void CheckPortraits(ContentBuild& build, const std::set<std::string>& sprites) {
    constexpr const char* kCast = "Tables/Stories/Cast.xml";
    constexpr int kMoods = 3;
    if (!build.HasSource(kCast)) {
        return;
    }
    for (const Markup& character : Markup::Parse(build.Read(kCast), kCast).children) {
        if (character.name != "Character") {
            continue;
        }
        std::vector<int> missing;
        for (int mood = 1; mood <= kMoods; ++mood) {
            // Character 3 in mood 2 needs picture 32.
            const int picture = character.Get<int>("id") * 10 + mood;
            if (!sprites.contains(fmt::format("Res/Pics/Story/{}", picture))) {
                missing.push_back(picture);
            }
        }
        // Reports a character's missing moods in one message rather than one for each.
        if (!missing.empty()) {
            build.Fail(fmt::format("{}: {} has no portrait Story/{} in Res/Pics/Story", character.Where(),
                                   character.Get("name"), fmt::join(missing, ", ")));
        }
    }
}

void CheckSoundFiles(ContentBuild& build) {
    constexpr const char* kTable = "Tables/Sound.xml";
    if (!build.HasSource(kTable)) {
        return;
    }
    for (const Markup& row : Markup::Parse(build.Read(kTable), kTable).children) {
        // The table's names must match the score files' names exactly, as the path is built
        // straight from the row.
        if (row.name == "Row" && !build.HasSource(fmt::format("Res/Sounds/{}.score", row.Get("Name")))) {
            build.Fail(fmt::format("{}: the sound {} has no score", row.Where(), row.Get("Name")));
        }
    }
}

}  // namespace

void CheckContent(ContentBuild& build) {
    CheckSoundFiles(build);
    CheckPortraits(build, CheckSpriteNames(build));
    // Has to exist before the loads below and outlive them, so it stands outside the loop.
    const Engine engine;
    Assets::Mount(build.OutputRoot());
    for (const Check& check : kChecks) {
        for (const std::string& path : build.Outputs(check.suffix)) {
            // Caught for each file, so that one broken asset does not hide the others.
            try {
                check.run(path);
            } catch (const std::exception& error) {
                // Adds the path only where the message does not already begin with it.
                const bool namesFile = std::string_view(error.what()).starts_with(path);
                build.Fail(namesFile ? error.what() : fmt::format("{} (in {})", error.what(), path));
            }
        }
    }
}

}  // namespace kelvario
