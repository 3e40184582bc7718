#pragma once

#include <deque>
#include <vector>

#include "engine/render/batcher.h"

namespace kelvario {

class Graphic;
class SceneObject;

// The graphics that a frame draws, in the order in which it draws them, each with what the objects above it hand down:
// the alpha of its groups and the shape that its masks cut it to. The renderer draws from it; whoever asks what a
// player sees where reads the same order without drawing.
class DrawOrder {
public:
    // Fainter than this is not drawn at all.
    static constexpr float kFaintestAlpha = 1.0f / 512;

    struct Item {
        Graphic* graphic = nullptr;
        int order = 0;
        float alpha = 1;
        Clip clip;
    };

    // Walks the scene from `root`, with the clips in the pixels of `viewport` that the canvas is mapped to. What the
    // last walk found is good until the next one or the end of the frame.
    void Build(const SceneObject& root, const Affine& canvasToPixels, const Rect& viewport);
    const std::vector<Item>& Items() const { return m_Items; }

    // The quads of a graphic that the walk found, in those pixels.
    void BuildMesh(Graphic& graphic, Mesh& mesh) const;

private:
    struct Context {
        int order = 0;
        float alpha = 1;
        Clip clip;
    };

    void Visit(const SceneObject& object, Context context);

    Affine m_CanvasToPixels;
    Rect m_Viewport;
    Mesh m_Mesh;
    std::vector<Item> m_Items;
    std::vector<Graphic*> m_Graphics;  // those of the object being visited
    std::deque<std::vector<Quad>> m_Stencils;
};

}  // namespace kelvario
