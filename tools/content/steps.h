#pragma once

#include <functional>
#include <string>

namespace kelvario {

class ContentBuild;

// The steps of the content compiler. steps.cpp lists them in the order they run.

// Copies the assets that the game reads as they were written: templates, materials, clips, rigs, settings.
void CopyTextAssets(ContentBuild& build);

// Makes the balance tables from content/Tables and the maps, and checks them.
void CompileTables(ContentBuild& build);

// Rasterises every SVG sheet under Res.
void CompileSheets(ContentBuild& build);

// Derives the sprites, icons, pictures, rig and scene of every map from its folder under Maps.
void CompileStudios(ContentBuild& build);

// Synthesises every score under Res/Sounds.
void CompileScores(ContentBuild& build);

// Writes each folder's list of sprite packs. It comes after every step that adds sheets.
void ListSpritePacks(ContentBuild& build);

// Loads the finished output as the game would, and reports whatever is missing or unbound.
void CheckContent(ContentBuild& build);

// Runs all the steps. The faults are in build.Errors() afterwards.
void CompileContent(ContentBuild& build);

// An SVG sheet, read from a file or put together by a step.
struct SheetSource {
    // Where the sheet counts as lying: "Res/Pics/Upgrade/map1.svg" puts its sprites into Res/Pics/Upgrade.
    std::string path;
    std::string svg;
    // The source file to name in errors. The `_*.svg` files in its folder and above are available to the sheet, as are
    // those of `path`.
    std::string origin;
    // For a text that is slow to put together: gives it, on a worker thread. `svg` then holds all that it depends on.
    std::function<std::string()> makeSvg = nullptr;
};

void AddSheet(ContentBuild& build, const SheetSource& sheet);

}  // namespace kelvario
