#pragma once

#include <mutex>
#include <optional>

#include "content/map_source.h"
#include "content/maps/blogger.h"
#include "engine/core/math.h"

namespace kelvario {

// The piece of a stage that moves by itself: a tail, a fan, a flame.
struct MovingPiece {
    std::string motion;
    Vec2 pivot;  // in studio coordinates
};

// All the sources of one map's studio, and where its props lie. Worker threads may share it.
class Studio {
public:
    static constexpr std::string_view kBackdrop = "Backdrop";
    static constexpr std::string_view kBelt = "Belt";

    Studio(const ContentBuild& build, MapSource map);

    const MapSource& Map() const { return m_Map; }
    const Drawing& Art() const { return m_Art; }
    const Blogger& GetBlogger() const { return m_Blogger; }
    // Where the map's compiled assets go: "Res/Map3".
    std::string Folder() const;
    // Changes whenever any of the sources does.
    const std::string& Fingerprint() const { return m_Fingerprint; }

    static bool IsProp(const MapItem& item) { return !item.prop.empty() && item.prop != "Blogger"; }
    static bool IsLiving(const MapItem& item) { return IsProp(item) && item.prop != "Static"; }
    // The id of a stage's group, and that of its moving piece.
    static std::string StageId(const MapItem& item, int stage);
    static std::string MoveId(const MapItem& item, int stage) { return StageId(item, stage) + "-move"; }
    static std::string DecorationSprite(const MapDecoration& decoration) { return "Deco_" + decoration.art; }
    std::optional<MovingPiece> MovingPieceOf(const MapItem& item, int stage) const;
    // A stage with its moving piece at rest, as SVG.
    std::string WholeStage(const MapItem& item, int stage) const;

    // These measure the art when first asked, which is slow: call them in a job.
    Extent ExtentOf(const std::string& id) const;
    Extent StageExtent(const MapItem& item, int stage) const;
    // Around all the stages.
    Box PropBox(const MapItem& item) const;

private:
    MapSource m_Map;
    Drawing m_Art;
    Blogger m_Blogger;
    std::string m_SharedDefinitions;
    std::string m_Fingerprint;
    mutable std::mutex m_Measuring;
    mutable std::map<std::string, Extent> m_Extents;
};

// The sheets of the backdrop and the props, of the upgrade icons, of the map list's previews and of the unlock page.
std::string PropSheet(const Studio& studio);
std::string IconSheet(const Studio& studio);
std::string PreviewSheet(const Studio& studio);
std::string UnlockSheet(const Studio& studio);

// The template of the scene.
std::string SceneTemplate(const Studio& studio);

}  // namespace kelvario
