#pragma once

#include <span>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/texture_cache.h"

namespace kelvario {

class Polygon;

// How quads are laid on what is already there.
struct Paint {
    Color tint;
    Tone tone = Tone::Normal;
    bool isAdditive = false;
};

// The shape that quads are cut to, in viewport pixels.
struct Clip {
    Rect box;
    // If there are any, only what lies in one of them shows, and only as far as its picture is opaque there.
    std::span<const Quad> stencil;
};

// Turns quads into the triangles and draw calls of one frame. Colours are premultiplied, so normal and additive quads
// share a call; only another texture, a stencil mask or a large picture starts a new one.
class Batcher {
public:
    explicit Batcher(TextureCache& textures);

    void Begin(int width, int height);
    // The quads are in viewport pixels, y up.
    void Add(std::span<const Quad> quads, const Paint& paint, const Clip& clip);
    const DrawList& List() const { return m_List; }

private:
    struct Stencil {
        const Quad* quad = nullptr;
        TextureCache::Slot slot;
    };

    void AddQuad(const Quad& quad, const Paint& paint, const Clip& clip);
    TextureCache::Slot SlotOf(const Quad& quad, Tone tone);
    void AddUnmasked(const Polygon& polygon, const TextureCache::Slot& slot, const Paint& paint);
    void Emit(const Polygon& polygon, const TextureCache::Slot& slot, const Paint& paint, const Stencil& stencil,
              const DrawState& state);

    TextureCache& m_Textures;
    std::shared_ptr<const Picture> m_White;
    DrawList m_List;
    Vec2 m_Size;
};

}  // namespace kelvario
