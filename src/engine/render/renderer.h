#pragma once

#include "engine/render/batcher.h"
#include "engine/render/draw_order.h"

namespace kelvario {

// Draws the scene: hands the quads of its graphics to the batcher in drawing order. It
// needs a current OpenGL context for as long as it lives.
class Renderer {
public:
    // The drawing code is compiled while the caller goes on, and the first draw waits for it if it must.
    Renderer() { m_Device.CompileUsualStatesMeanwhile(); }
    // A frame drawn meanwhile would wait for the compile.
    bool IsCompiling() const { return m_Device.IsCompiling(); }
    // Draws into `viewport` of the current window, whose size in pixels is given.
    void Draw(int surfaceWidth, int surfaceHeight, const PixelRect& viewport);
    // What was just drawn, before it is presented.
    Bitmap ReadSurface(int width, int height) const { return m_Device.ReadSurface(width, height); }
    // Of the last frame.
    int DrawCalls() const { return static_cast<int>(m_Batcher.List().batches.size()); }

private:
    void Prepare(int width, int height);
    void Submit(const DrawOrder::Item& item);

    GlDevice m_Device;
    TextureCache m_Textures{m_Device};
    Batcher m_Batcher{m_Textures};
    DrawOrder m_Order;
    Mesh m_Mesh;
};

}  // namespace kelvario
