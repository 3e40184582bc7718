#include "engine/render/renderer.h"

#include <algorithm>

#include "engine/core/guarded.h"
#include "engine/core/screen.h"
#include "engine/render/canvas.h"
#include "engine/render/graphic.h"
#include "engine/render/mask.h"
#include "engine/render/material.h"
#include "engine/render/material_effects.h"
#include "engine/scene/scene.h"

namespace kelvario {
namespace {

constexpr float kFaintestAlpha = 1.0f / 512;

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
    template <class T>
    static void DropIfStopped(const T*& slot) {
        if (slot != nullptr && !slot->IsEnabled()) {
            slot = nullptr;
        }
    }
};

}  // namespace

void Renderer::Draw(int surfaceWidth, int surfaceHeight, const PixelRect& viewport) {
    Prepare(viewport.width, viewport.height);
    m_Textures.EndFrame();
    m_Device.Draw(m_Batcher.List(), surfaceWidth, surfaceHeight, viewport);
}

void Renderer::Prepare(int width, int height) {
    const Vec2 size{static_cast<float>(width), static_cast<float>(height)};
    const Vec2 canvas = Screen::CanvasSize();
    m_CanvasToPixels = Affine::From(size / 2, 0, {size.x / canvas.x, size.y / canvas.y});
    m_Viewport = {{}, size};
    m_Items.clear();
    m_Stencils.clear();
    Context context;
    context.clip.box = m_Viewport;
    Visit(Scene::Current().Root(), context);
    std::ranges::stable_sort(m_Items, {}, [](const Item& item) { return item.context.order; });

    m_Batcher.Begin(width, height);
    for (const Item& item : m_Items) {
        Guarded([&] { Submit(item); });
    }
}

void Renderer::Visit(const SceneObject& object, Context context) {
    if (!object.IsActiveSelf() || object.LocalToCanvas().Determinant() == 0) {
        return;
    }
    const DrawnParts parts(object, m_Graphics);
    if (parts.group != nullptr) {
        context.alpha *= parts.group->Alpha();
    }
    if (context.alpha < kFaintestAlpha) {
        return;
    }
    if (parts.canvas != nullptr && parts.canvas->OverrideSorting()) {
        context.order = parts.canvas->SortingOrder();
        context.clip = {m_Viewport, {}};
    }
    if (parts.stencil == nullptr || parts.stencil->ShowMaskGraphic()) {
        for (Graphic* graphic : m_Graphics) {
            m_Items.push_back({graphic, context});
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
        BuildMesh(*shape);
        context.clip.stencil = m_Stencils.emplace_back(m_Mesh.quads);
    }
    for (const SceneObject* child : object.Children()) {
        Visit(*child, context);
    }
}

void Renderer::BuildMesh(Graphic& graphic) {
    const SceneObject& object = graphic.Object();
    const Affine toPixels = m_CanvasToPixels * object.LocalToCanvas();
    m_Mesh.Reset(LargestScale(toPixels));
    graphic.FillMesh(m_Mesh);
    for (const auto& component : object.Components()) {
        auto* modifier = component.get() == &graphic ? nullptr : dynamic_cast<MeshModifier*>(component.get());
        if (modifier != nullptr && modifier->IsEnabled()) {
            modifier->ModifyMesh(m_Mesh);
        }
    }
    if (graphic.GetMaterial() && graphic.GetMaterial()->GetShader() == Shader::Iris) {
        MaterialEffects::Iris(m_Mesh, *graphic.GetMaterial(), object.LocalRect());
    }
    for (Quad& quad : m_Mesh.quads) {
        quad.texelsPerUnit /= m_Mesh.PixelsPerUnit();
        for (Vertex& corner : quad.corners) {
            corner.position = toPixels.Apply(corner.position);
        }
    }
}

void Renderer::Submit(const Item& item) {
    Paint paint{.tint = item.graphic->Tint()};
    paint.tint.a *= item.context.alpha;
    if (paint.tint.a < kFaintestAlpha || item.context.clip.box.IsEmpty()) {
        return;
    }
    BuildMesh(*item.graphic);
    const Material* material = item.graphic->GetMaterial().get();
    const Shader shader = material != nullptr ? material->GetShader() : Shader::Default;
    paint.tone = shader == Shader::Grey ? Tone::Grey : Tone::Normal;
    paint.isAdditive = shader == Shader::Additive;
    m_Batcher.Add(m_Mesh.quads, paint, item.context.clip);

    const float brightness = shader == Shader::Bright ? material->GetFloat("_Brightness") : 0;
    if (brightness > 0) {
        m_Batcher.Add(m_Mesh.quads, {Color().WithAlpha(brightness * paint.tint.a), Tone::White, true},
                      item.context.clip);
    }
}

}  // namespace kelvario
