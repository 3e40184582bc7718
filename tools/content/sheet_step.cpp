/*
 * Turns SVG sheets into sprite packs, where each symbol directly under a sheet's root becomes one
 * trimmed sprite. AddSheet gathers a sheet and the libraries within its reach, fingerprints their
 * text and adds a job. The job runs CompileSheet, which checks the references, describes the
 * symbols, composes a single document and draws one layer of it per symbol. Symbols, descriptions,
 * layers and pictures are matched by index alone, so every step has to keep the order of the
 * symbols in the sheet. ListSpritePacks then names the packs of each folder in a list file.
 */
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>

#include "content_build.h"
#include "engine/render/sprite_pack.h"
#include "rasteriser.h"
#include "steps.h"
#include "xml_source.h"

namespace kelvario {
namespace {

// Part of every sheet's fingerprint: raise it when the same sheet should give different output.
constexpr std::string_view kSheetVersion = "sheet 2";
constexpr int kLargestSide = 4096;
// Transparent pixels kept around a trimmed sprite, so that its edges stay smooth when it is turned or shrunk.
constexpr int kMargin = 4;

std::string_view FolderOf(std::string_view path) {
    // Keeps the slash, so that "Res/Map/" is no prefix of "Res/Maps/a.svg". Without any slash,
    // npos + 1 wraps to 0 and the folder is empty.
    return path.substr(0, path.rfind('/') + 1);
}

bool IsLibrary(std::string_view path) {
    return path.substr(FolderOf(path).size()).starts_with('_');
}

// Goes depth first, a parent before its children. The node passed in is not visited itself.
template <typename Visit>
void ForEachElement(pugi::xml_node node, const Visit& visit) {
    for (const pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_element) {
            visit(child);
            ForEachElement(child, visit);
        }
    }
}

// The id that an attribute points to, through href="#id" or url(#id); empty if it points to none.
std::string ReferencedId(pugi::xml_attribute attribute) {
    const std::string_view value = attribute.value();
    // The ending covers both href and xlink:href. A link that doesn't start with "#" falls through
    // to the search for url.
    if (std::string_view(attribute.name()).ends_with("href") && value.starts_with('#')) {
        return std::string(value.substr(1));
    }
    constexpr std::string_view kUrl = "url(#";
    const std::size_t start = value.find(kUrl);
    if (start == std::string_view::npos) {
        return {};
    }
    const std::string_view rest = value.substr(start + kUrl.size());
    return std::string(rest.substr(0, rest.find(')')));
}

// The renderer draws nothing for a misspelt id and says nothing either, so look for those first.
void CheckReferences(const std::vector<std::unique_ptr<XmlSource>>& files) {
    // Ids come from all the files, but only the sheet's own references are checked against them.
    // Elements without an id add an empty string, which does no harm because empty references are
    // skipped.
    std::set<std::string> ids;
    for (const auto& file : files) {
        ForEachElement(file->Root(), [&](pugi::xml_node node) { ids.insert(node.attribute("id").value()); });
    }
    const XmlSource& sheet = *files.front();
    ForEachElement(sheet.Root(), [&](pugi::xml_node node) {
        for (const pugi::xml_attribute attribute : node.attributes()) {
            const std::string id = ReferencedId(attribute);
            if (!id.empty() && !ids.contains(id)) {
                sheet.Fail(node, fmt::format("nothing has the id \"{}\"", id));
            }
        }
    });
}

PackedSprite DescribeSymbol(const XmlSource& sheet, pugi::xml_node symbol) {
    const std::vector<float> box = sheet.Numbers(symbol, "viewBox");
    // The count is tested before the sizes are read. Width and height must be positive, as they
    // later become the size of the page and the bitmap.
    if (!symbol.attribute("id") || box.size() != 4 || box[2] <= 0 || box[3] <= 0) {
        sheet.Fail(symbol, "a symbol needs an id and viewBox=\"x y width height\"");
    }
    PackedSprite sprite;
    sprite.name = symbol.attribute("data-name").as_string(symbol.attribute("id").value());
    sprite.left = box[0];
    sprite.top = box[1];
    sprite.width = box[2];
    sprite.height = box[3];
    if (symbol.attribute("data-slice")) {
        const std::vector<float> sides = sheet.Numbers(symbol, "data-slice");
        // Opposite borders may meet but not overlap: 40 and 60 fit a width of 100. The sides are
        // in the symbol's units, before data-scale.
        if (sides.size() != 4 || sides[0] + sides[2] > sprite.width || sides[1] + sides[3] > sprite.height) {
            sheet.Fail(symbol, "data-slice must be \"left top right bottom\" and fit into the symbol");
        }
        sprite.border = {sides[0], sides[1], sides[2], sides[3]};
    }
    const float scale = sheet.Number(symbol, "data-scale", 1, 0.01f, 4);
    if (std::max(sprite.width, sprite.height) * scale > kLargestSide) {
        sheet.Fail(symbol, fmt::format("the picture is over {} pixels long; give it a data-scale", kLargestSide));
    }
    // Rounded up so that a partly covered last pixel isn't lost: 33.3 units at a scale of 0.5 make
    // 17 pixels. As the limit above is a whole number, rounding can't exceed it.
    sprite.fullWidth = static_cast<int>(std::ceil(sprite.width * scale));
    sprite.fullHeight = static_cast<int>(std::ceil(sprite.height * scale));
    return sprite;
}

// Compose gives its layers these ids and CompileSheet draws by them, so both must count from 0 in
// the same order.
std::string LayerId(std::size_t index) {
    return fmt::format("sprite.{}", index);
}

// One document with the definitions of all the files, and a layer for each sprite. Where two files use one id, the
// earlier wins.
std::string Compose(const std::vector<std::unique_ptr<XmlSource>>& files, const std::vector<PackedSprite>& sprites) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("svg");
    root.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
    root.append_attribute("xmlns:xlink") = "http://www.w3.org/1999/xlink";
    for (const pugi::xml_attribute style : files.front()->Root().attributes()) {
        const std::string_view name = style.name();
        // The sheet's root attributes are carried over because its symbols may inherit from them.
        // Its size and viewBox are left out, since they would scale or shift the layers, which are
        // drawn in their own units from the origin. Attributes already set, such as xmlns, are not
        // doubled.
        if (!root.attribute(style.name()) && name != "viewBox" && name != "width" && name != "height") {
            root.append_copy(style);
        }
    }
    // Inside defs nothing is painted by itself, so only the layers added below can be drawn.
    pugi::xml_node definitions = root.append_child("defs");
    for (const auto& file : files) {
        for (const pugi::xml_node child : file->Root().children()) {
            definitions.append_copy(child);
        }
    }
    std::size_t index = 0;
    for (const pugi::xml_node symbol : files.front()->Root().children("symbol")) {
        const PackedSprite& sprite = sprites[index];
        pugi::xml_node layer = root.append_child("use");
        layer.append_attribute("id") = LayerId(index++).c_str();
        layer.append_attribute("href") = fmt::format("#{}", symbol.attribute("id").value()).c_str();
        // With the size of its own viewBox the symbol is drawn at scale one, and the viewBox's top
        // left corner lands on the page's origin. Without a size it would stretch to the whole
        // viewport.
        layer.append_attribute("width") = sprite.width;
        layer.append_attribute("height") = sprite.height;
    }
    std::ostringstream text;
    document.save(text, "", pugi::format_raw);
    return std::move(text).str();
}

PixelRect TrimmedArea(const Bitmap& picture) {
    const PixelRect visible = picture.VisibleBounds();
    // A blank picture keeps its empty area; adding the margin would give it pixels.
    if (visible.width == 0) {
        return visible;
    }
    // The margin stops at the picture's edge. In a picture 100 wide, content at x 2 with width 10
    // gives left 0 and right 16.
    const int left = std::max(0, visible.x - kMargin);
    const int top = std::max(0, visible.y - kMargin);
    const int right = std::min(picture.width, visible.x + visible.width + kMargin);
    const int bottom = std::min(picture.height, visible.y + visible.height + kMargin);
    return {left, top, right - left, bottom - top};
}

// `sources` is the sheet, then its libraries, nearest first.
std::string CompileSheet(const std::vector<SourceText>& sources) {
    std::vector<std::unique_ptr<XmlSource>> files;
    files.reserve(sources.size());
    for (const SourceText& source : sources) {
        files.push_back(std::make_unique<XmlSource>(source, "svg"));
    }
    CheckReferences(files);
    std::vector<PackedSprite> sprites;
    for (const pugi::xml_node symbol : files.front()->Root().children("symbol")) {
        sprites.push_back(DescribeSymbol(*files.front(), symbol));
    }
    const Rasteriser rasteriser(sources.front().name, Compose(files, sprites));
    std::vector<Bitmap> pictures;
    for (PackedSprite& sprite : sprites) {
        // One picture is added per round, so their count is the index of the current sprite and
        // thus of its layer.
        const Bitmap whole = rasteriser.Draw(LayerId(pictures.size()), {sprite.width, sprite.height}, sprite.fullWidth,
                                             sprite.fullHeight);
        sprite.trimmed = TrimmedArea(whole);
        sprite.isOpaque = pictures.emplace_back(whole.Cropped(sprite.trimmed)).IsOpaque();
    }
    return SpritePack::Encode(std::move(sprites), pictures);
}

// A library is in reach if it lies in the folder of the sheet or of its origin, or in a folder
// above. "Res/Maps/One/a.svg" can use "Res/_x.svg" and "Res/Maps/_y.svg", but not
// "Res/Icons/_z.svg".
std::vector<std::string> LibrariesFor(const ContentBuild& build, const SheetSource& sheet) {
    std::vector<std::string> libraries = build.Sources("", ".svg");
    std::erase_if(libraries, [&](const std::string& path) {
        const bool isInReach = sheet.path.starts_with(FolderOf(path)) || sheet.origin.starts_with(FolderOf(path));
        return !IsLibrary(path) || !isInReach;
    });
    // Along one path a longer folder is a nearer one, so sorting by length puts the nearest first,
    // and Compose lets its ids win. The sort is stable, so libraries of one folder keep the order
    // in which the build gave them.
    std::ranges::stable_sort(libraries, std::greater{}, [](const std::string& path) { return FolderOf(path).size(); });
    return libraries;
}

}  // namespace

void AddSheet(ContentBuild& build, const SheetSource& sheet) {
    std::vector<SourceText> sources{{sheet.origin.empty() ? sheet.path : sheet.origin, sheet.svg}};
    for (const std::string& library : LibrariesFor(build, sheet)) {
        sources.push_back({library, build.Read(library)});
    }
    std::string inputs(kSheetVersion);
    for (const SourceText& source : sources) {
        // For a sheet with makeSvg, this is the text given with the sheet and not the generated
        // one. That text must therefore change whenever the result of makeSvg would, or the
        // fingerprint stays the same.
        inputs += source.text;
    }
    const std::string output = sheet.path.substr(0, sheet.path.rfind('.')) + std::string(SpritePack::kExtension);
    // The sources are moved only after the fingerprint has been built from them. The job is
    // mutable because it replaces the sheet's text with the generated one just before compiling.
    build.AddJob(output, inputs, [sources = std::move(sources), makeSvg = sheet.makeSvg]() mutable {
        if (makeSvg) {
            sources.front().text = makeSvg();
        }
        return CompileSheet(sources);
    });
}

void ListSpritePacks(ContentBuild& build) {
    std::map<std::string, std::string> lists;
    for (const std::string& pack : build.Outputs(SpritePack::kExtension)) {
        const std::string_view folder = FolderOf(pack);
        // Each entry is the pack's file name without its folder, on a line of its own. A folder
        // without packs gets no list.
        lists[fmt::format("{}{}", folder, SpritePack::kListName)] += pack.substr(folder.size()) + "\n";
    }
    for (const auto& [path, list] : lists) {
        build.Write(path, list);
    }
}

void CompileSheets(ContentBuild& build) {
    for (const std::string& path : build.Sources("Res", ".svg")) {
        // Libraries get no pack of their own; their content reaches the output only through sheets
        // that use it.
        if (!IsLibrary(path)) {
            AddSheet(build, {path, build.Read(path), path});
        }
    }
}

}  // namespace kelvario
