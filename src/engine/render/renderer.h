#pragma once

#include <deque>
#include <vector>

#include "engine/render/batcher.h"

namespace kelvario {

class Graphic;
class SceneObject;

// Draws the scene: walks the hierarchy, sorts the graphics by canvas order and hands their quads to the batcher. It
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
    // What an object hands down to its children.
    struct Context {
        int order = 0;
        float alpha = 1;
        Clip clip;
    };
    struct Item {
        Graphic* graphic;
        Context context;
    };

    void Prepare(int width, int height);
    void Visit(const SceneObject& object, Context context);
    void BuildMesh(Graphic& graphic);
    void Submit(const Item& item);

    GlDevice m_Device;
    TextureCache m_Textures{m_Device};
    Batcher m_Batcher{m_Textures};
    Rect m_Viewport;
    Affine m_CanvasToPixels;
    Mesh m_Mesh;
    std::vector<Item> m_Items;
    std::vector<Graphic*> m_Graphics;  // those of the object being visited
    std::deque<std::vector<Quad>> m_Stencils;
};

}  // namespace kelvario
