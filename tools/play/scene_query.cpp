/*
 * Answers questions about the current scene by walking its active objects. Match turns the end of
 * a path into objects, ReachablePoint probes their rectangles with the same hit tests that input
 * uses, and VisibleTexts filters texts by what would show. Nothing is kept between calls, so an
 * answer holds only until the scene changes.
 */
#include "play/scene_query.h"

#include <fmt/core.h>

#include "engine/core/screen.h"
#include "engine/core/strings.h"
#include "engine/render/canvas.h"
#include "engine/scene/scene.h"
#include "engine/text/text.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/pointer.h"
#include "framework/base/framework.h"
#include "framework/ui/ui_component.h"
#include "framework/ui/ui_form.h"

namespace kelvario::SceneQuery {
namespace {

// Where in an object's rectangle to try, as fractions: the middle first, as a player would.
constexpr float kProbes[] = {0.5f, 0.25f, 0.75f, 0.04f, 0.96f};

// Inactive siblings are not counted: of three named "Close" with the second inactive, the third is
// number 2. The object must have a parent.
int NamesakeNumber(const SceneObject& object) {
    int number = 1;
    for (const SceneObject* sibling : object.Parent()->Children()) {
        if (sibling == &object) {
            break;
        }
        number += sibling->IsActiveSelf() && sibling->Name() == object.Name() ? 1 : 0;
    }
    return number;
}

std::string NumberedName(const SceneObject& object) {
    return fmt::format("{}[{}]", object.Name(), NamesakeNumber(object));
}

// The root matches no name, which also keeps NumberedName away from an object without a parent.
// "Close" fits all namesakes, "Close[1]" only the first.
bool IsNamed(const SceneObject& object, const std::string& name) {
    return object.Parent() && (name == object.Name() || (name.ends_with(']') && name == NumberedName(object)));
}

bool EndsIn(const SceneObject* object, const std::vector<std::string>& names, bool skipsLevels) {
    for (auto name = names.rbegin(); name != names.rend(); ++name, object = object->Parent()) {
        // The last name must be the object's own; only above it may levels be passed over. For
        // "ShopView/Close", an object at ShopView/Panel/Close matches "Close", then climbs past
        // Panel to ShopView. The climb stops at the root, which IsNamed refuses, so the walk never
        // goes on to a null parent.
        while (skipsLevels && name != names.rbegin() && object->Parent() && !IsNamed(*object, *name)) {
            object = object->Parent();
        }
        if (!IsNamed(*object, *name)) {
            return false;
        }
    }
    return true;
}

bool Reaches(const SceneObject& object, Vec2 point) {
    const SceneObject* pressed = Pointer::PressTargetAt(point);
    if (object.GetComponent<PressHandler>()) {
        return pressed == &object;
    }
    // A label stands for the button around it; a panel or a list for whatever it holds.
    const SceneObject* hit = HitTest(point);
    return (pressed && object.IsBelow(*pressed)) || (hit && hit->IsBelow(object));
}

bool IsSeen(const Text& text) {
    // One group faded to zero, at whatever height above the text, hides it.
    for (const SceneObject* object = &text.Object(); object; object = object->Parent()) {
        if (const auto* group = object->GetComponent<CanvasGroup>(); group && group->Alpha() <= 0.0f) {
            return false;
        }
    }
    const Rect onCanvas = text.Object().CanvasBounds().Intersection(Screen::CanvasRect());
    // A determinant of zero means that the text is scaled flat and covers no area.
    return text.IsEnabled() && text.Alpha() > 0.0f && !text.GetText().empty() && onCanvas.Width() >= 0.0f &&
           onCanvas.Height() >= 0.0f && text.Object().LocalToCanvas().Determinant() != 0.0f;
}

}  // namespace

std::string UniquePath(const SceneObject& object) {
    if (!object.Parent()) {
        return {};
    }
    const std::string above = UniquePath(*object.Parent());
    return above + (above.empty() ? "" : "/") + (NamesakeNumber(object) > 1 ? NumberedName(object) : object.Name());
}

std::vector<SceneObject*> Match(std::string_view pathEnding) {
    const auto names = Strings::Split(pathEnding, '/');
    auto objects = Scene::Current().Root().Subtree(false);
    // Where nothing ends in exactly these names, levels may be skipped, as in a template: "ShopView/Close".
    const bool skipsLevels =
        std::ranges::none_of(objects, [&](const SceneObject* object) { return EndsIn(object, names, false); });
    std::erase_if(objects, [&](const SceneObject* object) { return !EndsIn(object, names, skipsLevels); });
    return objects;
}

std::optional<Vec2> ReachablePoint(const SceneObject& object) {
    const Rect area = object.CanvasBounds().Intersection(Screen::CanvasRect());
    if (area.Width() < 0.0f || area.Height() < 0.0f) {
        return std::nullopt;
    }
    // Up to 25 points are tried, within the part that lies on the canvas. For an area from x 200
    // to 300, the columns are 250, 225, 275, 204 and 296.
    for (const float x : kProbes) {
        for (const float y : kProbes) {
            if (const Vec2 point = area.min + area.Size() * Vec2{x, y}; Reaches(object, point)) {
                return point;
            }
        }
    }
    return std::nullopt;
}

std::vector<SceneObject*> TapTargets() {
    auto objects = Scene::Current().Root().Subtree(false);
    std::erase_if(objects, [](const SceneObject* object) {
        return !object->GetComponent<PressHandler>() || !ReachablePoint(*object);
    });
    return objects;
}

std::vector<Text*> VisibleTexts(SceneObject& root) {
    auto texts = root.GetComponentsInChildren<Text>();
    std::erase_if(texts, [](const Text* text) { return !IsSeen(*text); });
    return texts;
}

std::vector<std::string> OpenForms() {
    std::vector<std::string> names;
    if (const auto* ui = Framework::GetComponent<UIComponent>()) {
        for (const UIForm* form : ui->GetAllLoadedUIForms()) {
            // "Forms/ShopView.prefab" gives "ShopView"; a name without a dot stays whole.
            const std::string file = Strings::Split(form->UIFormAssetName(), '/').back();
            names.push_back(file.substr(0, file.find('.')));
        }
    }
    return names;
}

}  // namespace kelvario::SceneQuery
