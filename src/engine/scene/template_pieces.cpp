/*
 * Flattens template markup into a tree of objects and components. ExpandPieces fills in the file's
 * own parameters, then Expand walks the tree from the leaves up and, for each <Piece>, copies the
 * cached source, substitutes the arguments, expands the copy and lays the rest of the use over it.
 * Conditions are settled during substitution, so a <Piece> that is dropped is never loaded. The
 * code counts on Fail and FailOn not returning, since it goes on as if the check had passed.
 */
#include "engine/scene/template_pieces.h"

#include <fmt/core.h>

#include "engine/core/assets.h"
#include "engine/core/files.h"
#include "engine/core/strings.h"
#include "engine/scene/object_template.h"

namespace kelvario {
namespace {

// Deeper than this, a piece surely contains itself.
constexpr int kMaxNesting = 16;

// A piece's file as it is written, cached because a screen uses the same button many times.
struct PieceSource {
    Markup root;

    static std::shared_ptr<const PieceSource> Load(const std::string& path) {
        return std::make_shared<const PieceSource>(PieceSource{Markup::ParseAsset(path)});
    }
};

using Arguments = std::vector<Markup::Attribute>;

// Removes the piece's <Param> elements, and from `use` the attributes that give them values.
Arguments TakeArguments(Markup& piece, Markup& use) {
    Arguments arguments;
    for (const Markup& child : piece.children) {
        if (child.name == "Param") {
            const auto name = child.Get("name");
            if (!use.Has(name) && !child.Has("default")) {
                use.FailOn(name);
            }
            // For <Param name="label" default="OK"/>, a use with label="Play" gives {"$(label)",
            // "Play"} and a use without it gives {"$(label)", "OK"}.
            arguments.push_back({"$(" + name + ")", use.Has(name) ? use.Get(name) : child.Get("default")});
            // Apply writes whatever is left on the use onto the piece's root object, so a
            // parameter must not stay there.
            use.Remove(name);
        }
    }
    std::erase_if(piece.children, [](const Markup& child) { return child.name == "Param"; });
    return arguments;
}

// "./Name" means an asset beside the file; it is made absolute before the value can travel into another file.
std::string AnchorAssetNames(const Markup& element, const std::string& value) {
    if (!value.starts_with("./") || !element.file->starts_with(Assets::Root())) {
        return value;
    }
    const std::string folder = Files::FolderOf(std::string_view(*element.file).substr(Assets::Root().size()));
    return Strings::ReplaceAll(value, "./", "/" + folder + "/");
}

// Absent attributes default to values that keep the element. Empty text and "false" do not hold;
// anything else does, even "0". Both attributes are removed so that they do not end up on the
// finished object.
bool TakeCondition(Markup& element) {
    const auto holds = [](const std::string& value) { return !value.empty() && value != "false"; };
    const bool keep = holds(element.Get<std::string>("if", "true")) && !holds(element.Get<std::string>("unless", ""));
    element.Remove("if");
    element.Remove("unless");
    return keep;
}

void Substitute(Markup& element, const Arguments& arguments) {
    for (auto& [name, value] : element.attributes) {
        // Arguments apply in the order of the <Param> elements, so a default may name a parameter
        // declared after its own, but not one declared before it.
        for (auto it = arguments.begin(); it != arguments.end() && value.find("$(") != std::string::npos; ++it) {
            value = Strings::ReplaceAll(value, it->name, it->value);
        }
        if (value.find("$(") != std::string::npos) {
            element.Fail(fmt::format("\"{}\" names a parameter that this file does not have", value));
        }
        // This comes after the replacement so that a default is anchored beside the piece. A "./"
        // value from the caller was already made absolute when the caller's file was substituted.
        value = AnchorAssetNames(element, value);
    }
    for (Markup& child : std::exchange(element.children, {})) {
        Substitute(child, arguments);
        // The child's own attributes are filled in by now, so if="$(name)" tests the argument's
        // value.
        if (TakeCondition(child)) {
            element.children.push_back(std::move(child));
        }
    }
}

// The first object below `object` whose path ends in these names; levels may be skipped.
Markup* FindObject(Markup& object, std::string_view pathEnding) {
    // "Panel/Icon" finds a Panel and then an Icon at any depth below it. If that Panel has no
    // Icon, the search goes on with the next one.
    const auto slash = pathEnding.find('/');
    for (Markup& child : object.children) {
        const std::string* name = child.name == "Object" ? child.Find("name") : nullptr;
        if (name && *name == pathEnding.substr(0, slash)) {
            Markup* found = slash == std::string_view::npos ? &child : FindObject(child, pathEnding.substr(slash + 1));
            if (found) {
                return found;
            }
        }
    }
    for (Markup& child : object.children) {
        if (Markup* found = child.name == "Object" ? FindObject(child, pathEnding) : nullptr) {
            return found;
        }
    }
    return nullptr;
}

Markup* FindSlotHolder(Markup& object) {
    if (object.Child("Slot")) {
        return &object;
    }
    for (Markup& child : object.children) {
        if (Markup* holder = FindSlotHolder(child)) {
            return holder;
        }
    }
    return nullptr;
}

void Overwrite(Markup& target, Markup& changes) {
    for (auto& [name, value] : changes.attributes) {
        target.Set(name, std::move(value));
    }
    // A mistake is more likely in the change than in the shared piece, so errors point there.
    target.file = changes.file;
    target.line = changes.line;
}

void MergeComponent(Markup& object, Markup& component) {
    const auto existing = std::ranges::find(object.children, component.name, &Markup::name);
    if (existing == object.children.end()) {
        object.children.push_back(std::move(component));
        return;
    }
    Overwrite(*existing, component);
    std::ranges::move(component.children, std::back_inserter(existing->children));
}

// Applies a <Piece> or an <Edit> element to an object. New children take the place of the <Slot> that `findHolder`
// finds.
void Apply(Markup& changes, Markup& object, Markup* (*findHolder)(Markup&)) {
    // A size or anchor in the change replaces the piece's stretch. This must precede Overwrite, or
    // a stretch set by the change itself would be lost too.
    if (changes.Has("size") || changes.Has("anchor")) {
        object.Remove("stretch");
    }
    Overwrite(object, changes);
    std::vector<Markup> added;
    // New objects are held back until the loop ends, so an <Edit> beside them cannot pick one as
    // its target.
    for (Markup& change : changes.children) {
        if (change.name == "Object" || change.name == "Slot") {
            added.push_back(std::move(change));
        } else if (change.name == "Edit") {
            Markup* target = FindObject(object, change.Get("path"));
            if (!target) {
                change.FailOn("path");
            }
            change.Remove("path");
            // An edit puts its new children straight into the edited object, not into a slot
            // further down.
            Apply(change, *target, [](Markup& edited) { return &edited; });
        } else {
            MergeComponent(object, change);
        }
    }
    if (!added.empty()) {
        Markup* holder = findHolder(object);
        auto& siblings = (holder ? *holder : object).children;
        const auto slot = std::ranges::find(siblings, "Slot", &Markup::name);
        // The slot gives way to the new children: Image, Slot, Label with A and B added becomes
        // Image, A, B, Label. Without a slot they go at the end.
        const auto place = slot == siblings.end() ? slot : siblings.erase(slot);
        siblings.insert(place, std::make_move_iterator(added.begin()), std::make_move_iterator(added.end()));
    }
}

Markup LoadPiece(const Markup& use) {
    const std::string path = Assets::PathOf<ObjectTemplate>(use.Get("from"));
    if (!Assets::Locate(path)) {
        use.Fail(fmt::format("the piece {} does not exist", path));
    }
    // The return value is a copy, because the caller edits it while the cached source stays
    // shared.
    return Assets::Load<PieceSource>(path)->root;
}

void Expand(Markup& element, int nesting) {
    // Children go first because Apply takes <Object> and <Slot> as new children and would merge an
    // unexpanded <Piece> as if it were a component.
    for (Markup& child : element.children) {
        Expand(child, nesting);
    }
    if (element.name != "Piece") {
        return;
    }
    if (nesting > kMaxNesting) {
        element.Fail("this piece contains itself");
    }
    Markup piece = LoadPiece(element);
    element.Remove("from");
    Substitute(piece, TakeArguments(piece, element));
    // The piece is expanded before Apply, so that edits can reach objects that come from pieces
    // inside it.
    Expand(piece, nesting + 1);
    Apply(element, piece, FindSlotHolder);
    element = std::move(piece);
}

}  // namespace

Markup ExpandPieces(Markup source) {
    // The outermost file has no caller, so its parameters take their defaults, and one without a
    // default fails.
    Markup noArguments{.name = "Piece", .text = {}, .attributes = {}, .children = {}, .file = source.file};
    Substitute(source, TakeArguments(source, noArguments));
    Expand(source, 0);
    if (source.name != "Object") {
        source.Fail("a template begins with <Object> or <Piece>");
    }
    return source;
}

}  // namespace kelvario
