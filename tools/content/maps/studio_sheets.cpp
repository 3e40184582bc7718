/*
 * Builds the SVG text of a studio map's sheets: its props, its upgrade icons, its previews and its
 * unlock picture. Each sheet is the studio's art with generated symbols put in before the closing
 * tag, so that the symbols can refer to elements of the art by id. Scene stacks whole props into
 * one picture and Framed cuts that picture to a rounded window; the preview and unlock sheets go
 * through both. Sheets that may show the blogger start their additions with its definitions.
 */
#include <fmt/core.h>

#include "content/maps/studio.h"

namespace kelvario {
namespace {

constexpr int kIconSide = 170;
constexpr int kIconStage = 2;
// Room for its shadow: an icon keeps a twentieth of its size clear.
constexpr int kIconMarginShare = 20;

// A framed view of the studio.
struct Frame {
    int width;
    int height;
    Box view;
};

// Boxes run left, top, right, bottom. The view has the same proportions as the output, here 1440
// by 792 units for 800 by 440, so both axes shrink by 1.8. Change the two together, or the picture
// no longer fills its frame.
constexpr Frame kPreviewFrame{800, 440, {-720, -440, 720, 352}};
constexpr Frame kUnlockFrame{760, 760, {-660, -620, 660, 700}};
// Measured in output units; Framed converts it to view units.
constexpr int kFrameCornerRadius = 36;
// Stands for the last stage: Scene lowers it to each item's own count, so it has to stay above the
// stage count of any item.
constexpr int kBestStage = 99;
constexpr int kStageUnderWay = 2;

// The art keeps its place at the top, so that the lines in error messages are those of its file.
std::string Sheet(const Studio& studio, std::string_view additions) {
    // The last closing tag is the outermost one, so nested svg elements in the art do no harm. Art
    // without a closing tag makes insert throw, because rfind then returns npos.
    std::string svg = studio.Art().Text();
    return svg.insert(svg.rfind("</svg"), additions);
}

// The box depends on the item and not on the stage, so all symbols made here for one prop share it
// and can replace or cover each other without shifting. A prop that isn't living becomes one
// symbol of the whole stage; a living one gets its stage element alone, with any moving piece in a
// symbol of its own.
std::string StageSymbols(const Studio& studio, const MapItem& item, int stage) {
    const Box box = studio.PropBox(item);
    const std::string name = "Map_" + Studio::StageId(item, stage);
    if (!Studio::IsLiving(item)) {
        return Svg::Symbol(name, box, studio.WholeStage(item, stage));
    }
    std::string svg = Svg::Symbol(name, box, Svg::Use(Studio::StageId(item, stage)));
    if (studio.MovingPieceOf(item, stage)) {
        svg += Svg::Symbol(name + "_Move", box, Svg::Use(Studio::MoveId(item, stage)));
    }
    if (item.prop == "SkeletonGuys") {
        svg += Svg::Symbol(name + "_White", box, Svg::Whitened(studio.WholeStage(item, stage)));
    }
    return svg;
}

std::string Icon(const Studio& studio, const MapItem& item) {
    const std::string name = fmt::format("UpgradeView_{}_{}", item.resource, studio.Map().id);
    const auto fitted = [&](const Box& box, std::string_view svg) {
        // The longer side sets the margin for all four edges: a box of 200 by 100 gets 10 on each,
        // so the view becomes 220 by 120.
        const int margin = std::max(box.Width(), box.Height()) / kIconMarginShare;
        const Box view{box.left - margin, box.top - margin, box.right + margin, box.bottom + margin};
        return Svg::FittedSymbol(name, kIconSide, kIconSide, view, svg);
    };
    if (item.prop == "Blogger") {
        return fitted(Blogger::IconBox(item.resource), Blogger::Icon(item.resource));
    }
    const std::string ownIcon = item.resource + "-icon";
    // An item that is no prop has no stage to draw instead, so it takes this path even when the
    // art lacks the icon.
    if (studio.Art().Has(ownIcon) || !Studio::IsProp(item)) {
        return fitted(studio.ExtentOf(ownIcon).solid, Svg::Use(ownIcon));
    }
    return fitted(studio.StageExtent(item, kIconStage).solid, studio.WholeStage(item, kIconStage));
}

// Every prop at that stage, or at its last.
std::string Scene(const Studio& studio, int stage, std::string_view blogger) {
    // SVG paints in document order, so within a layer later items of the map cover earlier ones.
    // Two passes over the items let the blogger stand between the back and the front props.
    const auto layer = [&](bool isFront) {
        std::string svg;
        for (const MapItem& item : studio.Map().items) {
            if (Studio::IsProp(item) && item.isFront == isFront) {
                svg += studio.WholeStage(item, std::min(stage, item.stages));
            }
        }
        return svg;
    };
    return fmt::format("{}{}{}{}", Svg::Use(Studio::kBackdrop), layer(false), blogger, layer(true));
}

// The clip path's id contains the name because one sheet can hold several frames, as the previews
// do; a shared id would clip them all by the same rectangle.
std::string Framed(std::string_view name, const Frame& frame, std::string_view scene) {
    const Box& view = frame.view;
    // The rectangle lies inside the symbol and is therefore in view units. The radius is scaled to
    // match: 36 * 1440 / 800 gives about 64 units for a preview.
    const std::string svg = fmt::format(
        R"svg(<clipPath id="frame.{0}"><rect x="{1}" y="{2}" width="{3}" height="{4}" rx="{5}"/></clipPath>
              <g clip-path="url(#frame.{0})">{6}</g>)svg",
        name, view.left, view.top, view.Width(), view.Height(), kFrameCornerRadius * view.Width() / frame.width, scene);
    return Svg::FittedSymbol(name, frame.width, frame.height, view, svg);
}

}  // namespace

std::string PropSheet(const Studio& studio) {
    std::string svg = Svg::Symbol(Studio::kBackdrop, kStudioBox, Svg::Use(Studio::kBackdrop));
    svg += Svg::kWhiteFilter;
    for (const MapItem& item : studio.Map().items) {
        // Stages count from 1 up to and including the last. The prop test sits in the loop's
        // condition, so an item that is no prop skips its stages but still reaches the belt check
        // below.
        for (int stage = 1; Studio::IsProp(item) && stage <= item.stages; ++stage) {
            svg += StageSymbols(studio, item, stage);
        }
        if (item.hasBelt) {
            svg += Svg::Symbol(Studio::kBelt, studio.ExtentOf(std::string(Studio::kBelt)).ink, Svg::Use(Studio::kBelt));
        }
    }
    for (const MapDecoration& decoration : studio.Map().decorations) {
        svg += Svg::Symbol(Studio::DecorationSprite(decoration), studio.ExtentOf(decoration.art).ink,
                           Svg::Use(decoration.art));
    }
    return Sheet(studio, svg);
}

std::string IconSheet(const Studio& studio) {
    std::string svg = studio.GetBlogger().Definitions();
    for (const MapItem& item : studio.Map().items) {
        svg += Icon(studio, item);
    }
    return Sheet(studio, svg);
}

std::string PreviewSheet(const Studio& studio) {
    // A map with id 3 gets the names Map_3_Lock, Map_3_Unlock and Map_3_Finish.
    const auto preview = [&](std::string_view state, const std::string& scene) {
        return Framed(fmt::format("Map_{}_{}", studio.Map().id, state), kPreviewFrame, scene);
    };
    // Has to follow the scene in the text, so that it is painted over the props and darkens them.
    const std::string lightsOff =
        fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" fill="#2b1b4d" opacity=".68"/>)", kStudioBox.left,
                    kStudioBox.top, kStudioBox.Width(), kStudioBox.Height());
    return Sheet(studio, studio.GetBlogger().Definitions() +
                             preview("Lock", Scene(studio, kBestStage, "") + lightsOff) +
                             preview("Unlock", Scene(studio, kStageUnderWay, Blogger::Portrait())) +
                             preview("Finish", Scene(studio, kBestStage, Blogger::Portrait())));
}

std::string UnlockSheet(const Studio& studio) {
    const std::string name = fmt::format("UnlockMap_Map{}", studio.Map().id);
    return Sheet(studio, studio.GetBlogger().Definitions() +
                             Framed(name, kUnlockFrame, Scene(studio, kBestStage, Blogger::Portrait())));
}

}  // namespace kelvario
