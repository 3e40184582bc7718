#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/render/bitmap.h"

namespace kelvario {

using TextureId = unsigned int;

struct DeviceVertex {
    float x = 0;  // from -1 to 1 across the viewport
    float y = 0;
    float u = 0;
    float v = 0;
    float maskU = 0;
    float maskV = 0;
    Pixel color;
};

// A run of triangles that one draw call covers.
struct Batch {
    TextureId texture = 0;
    TextureId mask = 0;  // 0 for none
    bool isOpaque = false;
    int firstVertex = 0;
    int vertexCount = 0;
};

// One frame, ready for the graphics card.
struct DrawList {
    std::vector<DeviceVertex> vertices;
    std::vector<Batch> batches;
    bool coversViewport = false;
};

// All of the game's OpenGL. It needs a current context for as long as it lives.
class GlDevice {
public:
    GlDevice();
    ~GlDevice();
    GlDevice(const GlDevice&) = delete;
    GlDevice& operator=(const GlDevice&) = delete;

    int LargestTextureSide() const;
    TextureId CreateTexture(int width, int height);
    void Upload(TextureId texture, int x, int y, const Bitmap& pixels);
    void DeleteTexture(TextureId texture);

    // Draws into `viewport` of a surface of the given size, and paints the bars around it.
    void Draw(const DrawList& list, int surfaceWidth, int surfaceHeight, const PixelRect& viewport);
    // Draws off screen and reads the result back.
    Bitmap DrawToBitmap(const DrawList& list, int width, int height);

private:
    unsigned int Program(bool isMasked);

    std::array<unsigned int, 2> m_Programs{};
    unsigned int m_VertexBuffer = 0;
};

}  // namespace kelvario
