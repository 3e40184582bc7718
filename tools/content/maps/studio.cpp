/*
 * Gathers everything that one map's studio is made from and queues its outputs. CompileStudios
 * loads each map into a Studio on the calling thread; AddStudio then hands the shared pointer to
 * the jobs, which keep the Studio alive after this code has returned. The jobs only read it,
 * except for the extents, which the first one to ask measures under a lock for all the others.
 */
#include "content/maps/studio.h"

#include <fmt/core.h>

#include "content/content_build.h"
#include "content/steps.h"

namespace kelvario {
namespace {

// Part of every studio's fingerprint: raise it when the same sources should give different output.
constexpr std::string_view kStudioVersion = "studio 2";

std::string SourceFolder(const MapSource& map) {
    return fmt::format("Maps/Map{}", map.id);
}

void AddStudio(ContentBuild& build, const std::shared_ptr<const Studio>& studio) {
    const int id = studio->Map().id;
    const std::string folder = studio->Folder();
    const auto addSheet = [&](std::string path, std::string (*make)(const Studio&)) {
        // The inner lambda copies the pointer and make; references to them would dangle by the
        // time the job runs.
        AddSheet(build, {std::move(path), studio->Fingerprint(), studio->Art().Path(), [=] { return make(*studio); }});
    };
    addSheet(folder + "/props.svg", PropSheet);
    addSheet(fmt::format("Res/Pics/Upgrade/map{}.svg", id), IconSheet);
    addSheet(fmt::format("Res/Pics/Map/map{}.svg", id), PreviewSheet);
    addSheet(fmt::format("Res/Pics/Large/UnlockMap/map{}.svg", id), UnlockSheet);
    build.AddJob(folder + "/MapBg.template", studio->Fingerprint(), [studio] { return SceneTemplate(*studio); });

    const Blogger& blogger = studio->GetBlogger();
    // The finished SVG text stands where the other sheets pass their fingerprint, so a change to
    // art.svg alone does not affect the clothes.
    AddSheet(build,
             {folder + "/Role/clothes.svg", blogger.ClothesSheet(), SourceFolder(studio->Map()) + "/outfit.svg"});
    build.Write(folder + "/Role/Blogger.rig", blogger.Rig(fmt::format("/{}/Role", folder)));
}

}  // namespace

// The map is moved into m_Map first, so the later initialisers must read m_Map and not the emptied
// parameter.
Studio::Studio(const ContentBuild& build, MapSource map)
    : m_Map(std::move(map)), m_Art(build, SourceFolder(m_Map) + "/art.svg"), m_Blogger(build, SourceFolder(m_Map)) {
    for (const std::string& path : build.Sources("Maps", ".svg")) {
        if (path.starts_with("Maps/_")) {
            m_SharedDefinitions += Drawing(build, path).Contents();
        }
    }
    // Definitions brings in the body, wardrobe and outfit files. Any new source that a job reads
    // has to be added here, or its changes go unnoticed.
    m_Fingerprint = fmt::format("{}{}{}{}{}", kStudioVersion, build.Read(SourceFolder(m_Map) + "/map.xml"),
                                m_Art.Text(), m_SharedDefinitions, m_Blogger.Definitions());
}

std::string Studio::Folder() const {
    return fmt::format("Res/Map{}", m_Map.id);
}

std::string Studio::StageId(const MapItem& item, int stage) {
    return fmt::format("{}{}", item.resource, stage);
}

std::optional<MovingPiece> Studio::MovingPieceOf(const MapItem& item, int stage) const {
    if (!m_Art.Has(MoveId(item, stage))) {
        return std::nullopt;
    }
    const pugi::xml_node group = m_Art.Group(MoveId(item, stage));
    const std::vector<float> pivot = m_Art.Numbers(group, "data-pivot");
    if (pivot.size() != 2 || !group.attribute("data-motion")) {
        m_Art.Fail(group, "a moving piece needs data-motion and data-pivot=\"x y\"");
    }
    return MovingPiece{group.attribute("data-motion").value(), {pivot[0], pivot[1]}};
}

std::string Studio::WholeStage(const MapItem& item, int stage) const {
    const std::string moveId = MoveId(item, stage);
    return Svg::Use(StageId(item, stage)) + (m_Art.Has(moveId) ? Svg::Use(moveId) : std::string());
}

Extent Studio::ExtentOf(const std::string& id) const {
    // Fails on an unknown id before any measuring. It also proves that the art has a group with an
    // id, so a finished measurement is never empty and emptiness can stand for "not yet measured".
    m_Art.Group(id);
    const std::scoped_lock lock(m_Measuring);
    if (m_Extents.empty()) {
        m_Extents = m_Art.Measure(m_SharedDefinitions);
    }
    return m_Extents.at(id);
}

Extent Studio::StageExtent(const MapItem& item, int stage) const {
    const Extent still = ExtentOf(StageId(item, stage));
    // Without a moving piece the still box is joined with itself, which changes nothing.
    const Extent moving = m_Art.Has(MoveId(item, stage)) ? ExtentOf(MoveId(item, stage)) : still;
    return {still.ink.Joined(moving.ink), still.solid.Joined(moving.solid)};
}

Box Studio::PropBox(const MapItem& item) const {
    Box box = StageExtent(item, 1).ink;
    for (int stage = 2; stage <= item.stages; ++stage) {
        box = box.Joined(StageExtent(item, stage).ink);
    }
    return box;
}

void CompileStudios(ContentBuild& build) {
    if (!build.HasSource(Blogger::kBodyFile)) {
        return;
    }
    AddSheet(build, {"Res/Blogger/body.svg", Blogger::BodySheet(build), Blogger::kBodyFile});
    for (MapSource& map : ReadMapSources(build)) {
        AddStudio(build, std::make_shared<const Studio>(build, std::move(map)));
    }
}

}  // namespace kelvario
