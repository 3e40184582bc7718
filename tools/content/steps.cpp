/*
 * Runs the steps of the content compiler in turn on one shared ContentBuild. RunStep turns an
 * exception into a build error, so the later steps still run and report their own faults. The
 * sprite lists and the final check depend on what the other steps wrote, so they stand outside the
 * array.
 */
#include "steps.h"

#include <algorithm>
#include <array>

#include "content_build.h"

namespace kelvario {
namespace {

using Step = void (*)(ContentBuild&);

constexpr std::array kSteps = std::to_array<Step>({
    CopyTextAssets,
    CompileTables,
    CompileSheets,
    CompileStudios,
    CompileScores,
});

// What some step compiles is not copied as well.
constexpr std::array kCompiledFolders = std::to_array<std::string_view>({"Maps/", "DataTables/", "Tables/"});
constexpr std::array kCompiledSuffixes = std::to_array<std::string_view>({".svg", ".score", ".md"});

// "Maps/a.txt" counts by its folder, "Res/a.svg" by its suffix.
bool IsCompiled(std::string_view path) {
    return std::ranges::any_of(kCompiledFolders, [&](auto folder) { return path.starts_with(folder); }) ||
           std::ranges::any_of(kCompiledSuffixes, [&](auto suffix) { return path.ends_with(suffix); });
}

void RunStep(Step step, ContentBuild& build) {
    try {
        step(build);
    } catch (const std::exception& error) {
        build.Fail(error.what());
    }
}

}  // namespace

void CopyTextAssets(ContentBuild& build) {
    for (const std::string& path : build.Sources("", "")) {
        if (!IsCompiled(path)) {
            build.Write(path, build.Read(path));
        }
    }
}

void CompileContent(ContentBuild& build) {
    for (const Step step : kSteps) {
        RunStep(step, build);
    }
    RunStep(ListSpritePacks, build);
    build.Finish();
    // Output with faults may be incomplete, so it is not loaded for the check.
    if (build.Errors().empty()) {
        RunStep(CheckContent, build);
    }
}

}  // namespace kelvario
