/*
 * Turns the current scene into one frame: Prepare collects the graphics in drawing order and feeds
 * them to the batcher, and Draw passes the finished list to the device. Submit reuses one mesh for
 * all items, so each must be batched before the next is built.
 */
#include "engine/render/renderer.h"

#include "engine/core/guarded.h"
#include "engine/core/screen.h"
#include "engine/render/graphic.h"
#include "engine/render/material.h"
#include "engine/scene/scene.h"

namespace kelvario {

void Renderer::Draw(int surfaceWidth, int surfaceHeight, const PixelRect& viewport) {
    Prepare(viewport.width, viewport.height);
    m_Textures.EndFrame();
    m_Device.Draw(m_Batcher.List(), surfaceWidth, surfaceHeight, viewport);
}

void Renderer::Prepare(int width, int height) {
    const Vec2 size{static_cast<float>(width), static_cast<float>(height)};
    const Vec2 canvas = Screen::CanvasSize();
    // The canvas has its origin in the middle: it is moved to half the viewport and scaled to its
    // pixels, by 2 for a canvas of 1000 in 2000 pixels.
    m_Order.Build(Scene::Current().Root(), Affine::From(size / 2, 0, {size.x / canvas.x, size.y / canvas.y}),
                  {{}, size});
    m_Batcher.Begin(width, height);
    for (const DrawOrder::Item& item : m_Order.Items()) {
        Guarded([&] { Submit(item); });
    }
}

void Renderer::Submit(const DrawOrder::Item& item) {
    Paint paint{.tint = item.graphic->Tint()};
    paint.tint.a *= item.alpha;
    // Tested before the mesh is built, so unseen graphics cost no geometry.
    if (paint.tint.a < DrawOrder::kFaintestAlpha || item.clip.box.IsEmpty()) {
        return;
    }
    m_Order.BuildMesh(*item.graphic, m_Mesh);
    const Material* material = item.graphic->GetMaterial().get();
    const Shader shader = material != nullptr ? material->GetShader() : Shader::Default;
    paint.tone = shader == Shader::Grey ? Tone::Grey : Tone::Normal;
    paint.isAdditive = shader == Shader::Additive;
    m_Batcher.Add(m_Mesh.quads, paint, item.clip);

    // Above 0 only with a material, so the pointer is not read when there is none.
    const float brightness = shader == Shader::Bright ? material->GetFloat("_Brightness") : 0;
    if (brightness > 0) {
        // The same quads again, in white and added on top: brightness 0.5 at alpha 0.8 adds 0.4.
        m_Batcher.Add(m_Mesh.quads, {Color().WithAlpha(brightness * paint.tint.a), Tone::White, true}, item.clip);
    }
}

}  // namespace kelvario
