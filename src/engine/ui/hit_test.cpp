/*
 * Finds the object under a position in one depth-first walk from the scene's root. Each visit
 * reads the object's components, weighs the object against the best hit so far, and goes on to the
 * active children with the sorting order and mask state it arrived at.
 */
#include "engine/ui/hit_test.h"

#include <limits>

#include "engine/render/canvas.h"
#include "engine/render/graphic.h"
#include "engine/render/mask.h"
#include "engine/scene/scene.h"
#include "engine/ui/pointer.h"

namespace kelvario {
namespace {

bool TakesPointer(const Component& component) {
    const auto* graphic = dynamic_cast<const Graphic*>(&component);
    return (graphic && graphic->RaycastTarget()) || dynamic_cast<const PressHandler*>(&component) ||
           dynamic_cast<const DragHandler*>(&component);
}

// Walks the scene in the order in which it is drawn, so the last hit of the highest sorting order is the topmost.
struct Search {
    Vec2 position;
    SceneObject* topmost = nullptr;
    int topmostOrder = std::numeric_limits<int>::min();

    // The order and maskedOut are copies, so what a canvas or mask changes reaches the objects
    // below it but not its siblings.
    void Visit(SceneObject& object, int order, bool maskedOut) {
        const bool inside = object.ContainsCanvasPoint(position);
        bool takes = false;
        bool masks = false;
        for (const auto& component : object.Components()) {
            if (!component->IsEnabled()) {
                continue;
            }
            if (const auto* group = dynamic_cast<const CanvasGroup*>(component.get());
                group && !group->BlocksRaycasts()) {
                // Gives up the whole subtree, not just this object.
                return;
            }
            if (const auto* canvas = dynamic_cast<const Canvas*>(component.get());
                canvas && canvas->OverrideSorting()) {
                // A canvas that sorts by itself also escapes the masks above it.
                order = canvas->SortingOrder();
                maskedOut = false;
            }
            takes = takes || (inside && TakesPointer(*component));
            masks = masks || (!inside && dynamic_cast<const Mask*>(component.get()));
        }
        // On equal orders the later one wins: hits with orders 0, 5, 5 and 0 leave the second 5.
        if (takes && !maskedOut && order >= topmostOrder) {
            topmost = &object;
            topmostOrder = order;
        }
        // Children are visited even when the position is outside this object, since they may reach
        // beyond its rectangle.
        for (SceneObject* child : object.Children()) {
            if (child->IsActiveSelf()) {
                Visit(*child, order, maskedOut || masks);
            }
        }
    }
};

}  // namespace

SceneObject* HitTest(Vec2 position) {
    Search search{position};
    search.Visit(Scene::Current().Root(), 0, false);
    return search.topmost;
}

}  // namespace kelvario
