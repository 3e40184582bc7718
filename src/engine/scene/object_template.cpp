/*
 * Turns parsed markup into scene objects in two passes. The first makes the whole tree under an
 * inactive root; the second binds the components, once every object that a reference may name
 * exists. Wake then sets the root's activity, which is what lets the hooks run. If either pass
 * throws, the root is destroyed and the error goes on to the caller.
 */
#include "engine/scene/object_template.h"

#include <fmt/core.h>

#include "engine/scene/fields.h"
#include "engine/scene/scene.h"
#include "engine/scene/template_pieces.h"

namespace kelvario {
namespace {

// A word such as "top-left", a point, or the two corners of a span.
Rect ReadAnchors(const Markup& element) {
    // Without the attribute the word is "center"; text that names no anchor goes on to be read as
    // numbers.
    if (Vec2 point; ParseAnchorName(element.Get<std::string>("anchor", "center"), point)) {
        return {point, point};
    }
    const auto numbers = element.Get<std::vector<float>>("anchor");
    if (numbers.size() != 2 && numbers.size() != 4) {
        element.FailOn("anchor");
    }
    // Two numbers serve as both corners: "0.5 1" gives (0.5, 1) twice, as the second corner then
    // starts at index 0. Four start it at index 2: "0 0 1 0.5" gives (0, 0) and (1, 0.5).
    return {{numbers[0], numbers[1]}, {numbers[numbers.size() - 2], numbers.back()}};
}

void Place(SceneObject& object, const Markup& element) {
    element.AllowOnly({"name", "active", "anchor", "pivot", "at", "size", "stretch", "scale", "rotation"});
    object.SetPivot(element.Get("pivot", object.Pivot()));
    if (element.Has("stretch")) {
        object.Stretch(element.Get<Insets>("stretch"));
    } else {
        const Rect anchors = ReadAnchors(element);
        object.SetAnchors(anchors.min, anchors.max);
        object.SetSizeDelta(element.Get("size", Vec2{}));
    }
    // An offset from the position that the anchors or the stretch left, so without it that
    // position stands.
    object.SetAnchoredPosition(object.AnchoredPosition() + element.Get("at", Vec2{}));
    object.SetLocalScale(element.Get("scale", object.LocalScale()));
    object.SetLocalRotation(element.Get("rotation", 0.0f));
}

// Makes one instance, asleep: first every object and component, then the bindings between them.
class Builder {
public:
    explicit Builder(std::shared_ptr<const Markup> source) : m_Source(std::move(source)) {}

    // References may lead up to `outermostScope`; without one they stay inside the instance.
    SceneObject& Build(SceneObject* parent, SceneObject* outermostScope) {
        // Inactive whatever the element says, as Wake reads its "active" later. Children can take
        // their own flag at once, because an inactive root keeps them all asleep.
        SceneObject& root = SceneObject::Create(m_Source->Get<std::string>("name", "Object"), parent, false);
        try {
            Fill(root, *m_Source);
            for (const auto& [component, element] : m_Unbound) {
                Bind(*component, *element, outermostScope ? *outermostScope : root);
            }
        } catch (...) {
            // The half-built instance already hangs in the scene, so it has to be taken down here.
            root.Destroy();
            throw;
        }
        return root;
    }

private:
    void Fill(SceneObject& object, const Markup& element) {
        // This pointer shares ownership of the whole markup but points at one element. The markup
        // thus lives as long as any object made from it, and any such object can serve as a
        // prototype.
        object.SetSource({m_Source, &element});
        Place(object, element);
        for (const Markup& child : element.children) {
            if (child.name == "Object") {
                const auto name = child.Get<std::string>("name", "Object");
                Fill(SceneObject::Create(name, &object, child.Get("active", true)), child);
            } else if (auto component = ComponentTypes::Create(child.name)) {
                // Binding waits, since a reference may name an object further down that is not
                // made yet.
                m_Unbound.emplace_back(&object.AddComponent(std::move(component)), &child);
            } else if (child.name != "Slot") {
                child.Fail(fmt::format("there is no component <{}>", child.name));
            }
        }
    }

    static void Bind(Component& component, const Markup& element, SceneObject& outermostScope) {
        Fields fields(element, component.Object(), outermostScope);
        bool enabled = component.IsEnabled();
        // Taken here for every component, so that CheckAllTaken accepts it without each Bind
        // naming it.
        fields("enabled", enabled);
        component.SetEnabled(enabled);
        component.Bind(fields);
        fields.CheckAllTaken();
    }

    std::shared_ptr<const Markup> m_Source;
    std::vector<std::pair<Component*, const Markup*>> m_Unbound;
};

SceneObject& Wake(SceneObject& object, Activation activation) {
    // A root authored as inactive stays asleep even with AsAuthored.
    object.SetActive(activation == Activation::AsAuthored && object.Source()->Get("active", true));
    return object;
}

}  // namespace

std::shared_ptr<const ObjectTemplate> ObjectTemplate::Load(const std::string& path) {
    return std::make_shared<const ObjectTemplate>(Markup::ParseAsset(path));
}

std::shared_ptr<const ObjectTemplate> ObjectTemplate::FromText(std::string_view xml, std::string fileName) {
    return std::make_shared<const ObjectTemplate>(Markup::Parse(xml, std::move(fileName)));
}

ObjectTemplate::ObjectTemplate(Markup source)
    : m_Root(std::make_shared<const Markup>(ExpandPieces(std::move(source)))) {}

bool ObjectTemplate::NeedsArguments(const Markup& source) {
    return std::ranges::any_of(source.children,
                               [](const Markup& child) { return child.name == "Param" && !child.Has("default"); });
}

SceneObject& Instantiate(const ObjectTemplate& source, SceneObject* parent, Activation activation) {
    return Wake(Builder(source.Root()).Build(parent, nullptr), activation);
}

SceneObject& Instantiate(const SceneObject& prototype, SceneObject* parent, Activation activation) {
    if (!prototype.Source()) {
        throw ContentError(fmt::format("{} cannot be copied: it came from no template", prototype.Path()));
    }
    // Bound beside the prototype, so that it sees the same surroundings.
    SceneObject& copy = Builder(prototype.Source()).Build(prototype.Parent(), &Scene::Current().Root());
    // Moved while still inactive, so the creation hooks run under the final parent.
    copy.SetParent(parent);
    return Wake(copy, activation);
}

}  // namespace kelvario
