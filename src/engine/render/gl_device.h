#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/bitmap.h"

namespace kelvario {

class ContextLoan;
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

// How triangles are drawn. Those that follow each other in the same state share a draw call.
struct DrawState {
    TextureId texture = 0;
    TextureId mask = 0;  // 0 for none
    // Short cuts that let a software rasteriser fill large areas about twice as fast.
    bool skipsTint = false;
    bool skipsBlending = false;

    bool operator==(const DrawState&) const = default;
};

struct Batch {
    DrawState state;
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

    // A software rasteriser compiles code for each shader and state the first time that a draw uses them, which stalls
    // that frame. This has it done on a worker thread for the states that nearly every frame draws with, while the
    // caller goes on with what needs no GL; any other use of the device waits for it to end.
    void CompileUsualStatesMeanwhile();
    bool IsCompiling() const;

    int LargestTextureSide() const;
    TextureId CreateTexture(int width, int height);
    void Upload(TextureId texture, int x, int y, Bitmap pixels);
    // The two halves of Upload: the first needs no context and may run on any thread.
    void PutInTextureOrder(Bitmap& pixels) const;
    void UploadInTextureOrder(TextureId texture, int x, int y, const Bitmap& pixels);
    void DeleteTexture(TextureId texture);

    // Draws into `viewport` of a surface of the given size, and paints the bars around it.
    void Draw(const DrawList& list, int surfaceWidth, int surfaceHeight, const PixelRect& viewport);
    Bitmap ReadSurface(int width, int height) const;

private:
    void CompileUsualStates();
    // Takes the context back from a compile that may still be running.
    void Settle() const;
    TextureId NewTexture(int width, int height);
    void SetVertices(std::span<const DeviceVertex> vertices);
    void Use(const DrawState& state);

    std::array<unsigned int, 3> m_Programs{};
    unsigned int m_TextureFormat = 0;
    unsigned int m_VertexBuffer = 0;
    mutable std::unique_ptr<ContextLoan> m_Compiling;
};

}  // namespace kelvario
