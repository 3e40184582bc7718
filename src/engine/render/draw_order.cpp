/*
 * Flattens the scene tree into a list of graphics sorted by drawing order. Build resets the lists
 * and starts Visit at the root. Visit hands a Context down by value, so what one object changes
 * reaches its descendants but not its siblings. BuildMesh turns one graphic into quads in viewport
 * pixels; Visit uses it for the shapes of stencil masks, and callers can use it for the finished
 * items. m_Graphics and m_Mesh are scratch storage, reused from object to object.
 */
#include "engine/render/draw_order.h"

#include <algorithm>

#include "engine/render/canvas.h"
#include "engine/render/graphic.h"
#include "engine/render/mask.h"
#include "engine/render/material.h"
#include "engine/render/material_effects.h"
#include "engine/scene/scene_object.h"

namespace kelvario {
namespace {

// The components of an object that drawing heeds, each the first of its kind as GetComponent finds it, with the running
// graphics in their order. Found in one pass: a failed dynamic_cast costs as much as a found one, and most components
// are graphics.
struct DrawnParts {
    const CanvasGroup* group = nullptr;
    const Canvas* canvas = nullptr;
    const StencilMask* stencil = nullptr;
    const RectMask* rectMask = nullptr;
    Graphic* firstGraphic = nullptr;

    explicit DrawnParts(const SceneObject& object, std::vector<Graphic*>& graphics) {
        graphics.clear();
        for (const auto& component : object.Components()) {
            if (auto* graphic = dynamic_cast<Graphic*>(component.get())) {
                // Kept even when it is disabled: a stencil takes its shape from the first graphic,
                // and if that one is off there is no shape, rather than the next graphic's.
                firstGraphic = firstGraphic != nullptr ? firstGraphic : graphic;
                if (graphic->IsEnabled()) {
                    graphics.push_back(graphic);
                }
            } else if (const auto* mask = dynamic_cast<const Mask*>(component.get())) {
                TakeFirst(stencil, mask);
                TakeFirst(rectMask, mask);
            } else {
                TakeFirst(group, component.get());
                TakeFirst(canvas, component.get());
            }
        }
        // Only a running one counts.
        DropIfStopped(group);
        DropIfStopped(canvas);
        DropIfStopped(stencil);
        DropIfStopped(rectMask);
    }

private:
    template <class T, class Base>
    static void TakeFirst(const T*& slot, const Base* component) {
        if (slot == nullptr) {
            slot = dynamic_cast<const T*>(component);
        }
    }
    // Runs after the whole pass, so a disabled first component still holds its slot and a second,
    // enabled one of its kind does not take over.
    template <class T>
    static void DropIfStopped(const T*& slot) {
        if (slot != nullptr && !slot->IsEnabled()) {
            slot = nullptr;
        }
    }
};

}  // namespace

void DrawOrder::Build(const SceneObject& root, const Affine& canvasToPixels, const Rect& viewport) {
    m_CanvasToPixels = canvasToPixels;
    m_Viewport = viewport;
    m_Items.clear();
    m_Stencils.clear();
    Context context;
    context.clip.box = m_Viewport;
    Visit(root, context);
    // Stable, so that equal orders stay as the walk found them: orders 0, 1, 0 become the first 0,
    // the second 0, then 1.
    std::ranges::stable_sort(m_Items, {}, &Item::order);
}

void DrawOrder::Visit(const SceneObject& object, Context context) {
    // A zero determinant flattens the object to a line or a point, with no area to draw. Returning
    // here leaves out its children too.
    if (!object.IsActiveSelf() || object.LocalToCanvas().Determinant() == 0) {
        return;
    }
    const DrawnParts parts(object, m_Graphics);
    if (parts.group != nullptr) {
        context.alpha *= parts.group->Alpha();
    }
    // Alphas multiply on the way down: two nested groups of 0.04 give 0.0016, which is below
    // 1/512, so everything from here down is skipped.
    if (context.alpha < kFaintestAlpha) {
        return;
    }
    if (parts.canvas != nullptr && parts.canvas->OverrideSorting()) {
        context.order = parts.canvas->SortingOrder();
        // Back to the bare viewport with no stencil, which frees the object from the masks above.
        // The alpha is kept, and a mask on this same object still applies, since it is added
        // further down.
        context.clip = {m_Viewport, {}};
    }
    // The object's own graphics are queued before the clip narrows, so its mask cuts only its
    // children.
    if (parts.stencil == nullptr || parts.stencil->ShowMaskGraphic()) {
        for (Graphic* graphic : m_Graphics) {
            m_Items.push_back({graphic, context.order, context.alpha, context.clip});
        }
    }
    if (object.Children().empty()) {
        return;
    }
    if (parts.stencil != nullptr || parts.rectMask != nullptr) {
        context.clip.box = context.clip.box.Intersection(m_CanvasToPixels.Apply(object.CanvasBounds()));
    }
    if (Graphic* shape = parts.stencil != nullptr ? parts.firstGraphic : nullptr;
        shape != nullptr && shape->IsEnabled()) {
        // Of nested stencils the innermost gives the shape; the outer ones still cut to their rectangles.
        BuildMesh(*shape, m_Mesh);
        // The quads are copied out of m_Mesh because the next stencil refills it. A deque leaves
        // its existing elements in place as it grows.
        context.clip.stencil = m_Stencils.emplace_back(m_Mesh.quads);
    }
    for (const SceneObject* child : object.Children()) {
        Visit(*child, context);
    }
}

void DrawOrder::BuildMesh(Graphic& graphic, Mesh& mesh) const {
    const SceneObject& object = graphic.Object();
    const Affine toPixels = m_CanvasToPixels * object.LocalToCanvas();
    mesh.Reset(LargestScale(toPixels));
    graphic.FillMesh(mesh);
    for (const auto& component : object.Components()) {
        // A graphic that is itself a modifier is not run on its own mesh. The others apply in
        // component order, each on the result of the one before.
        auto* modifier = component.get() == &graphic ? nullptr : dynamic_cast<MeshModifier*>(component.get());
        if (modifier != nullptr && modifier->IsEnabled()) {
            modifier->ModifyMesh(mesh);
        }
    }
    if (graphic.GetMaterial() && graphic.GetMaterial()->GetShader() == Shader::Iris) {
        MaterialEffects::Iris(mesh, *graphic.GetMaterial(), object.LocalRect());
    }
    // The move to pixels comes last, since the steps above work in the object's own space. The
    // texel density follows it: 2 texels per unit at 4 pixels per unit become 0.5 texels per
    // pixel.
    for (Quad& quad : mesh.quads) {
        quad.texelsPerUnit /= mesh.PixelsPerUnit();
        for (Vertex& corner : quad.corners) {
            corner.position = toPixels.Apply(corner.position);
        }
    }
}

}  // namespace kelvario
