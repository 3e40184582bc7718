#include "bench/bare_window.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "bench/measures.h"
#include "engine/core/math.h"
#include "engine/render/gl_device.h"

namespace kelvario::Bench {
namespace {

constexpr int kSpriteCount = 300;
constexpr float kSpritePixels = 48.0f;

// The atlas: the backdrop and a veil side by side on top, a row of four discs below.
constexpr int kAtlasSide = 256;
constexpr int kCell = kAtlasSide / 2;
constexpr int kDiscCell = kAtlasSide / 4;
constexpr int kDiscs = 4;

struct UvRect {
    float u0, v0, u1, v1;
};

constexpr UvRect CellUv(int x, int y, int side) {
    constexpr auto atlas = static_cast<float>(kAtlasSide);
    return {x / atlas, y / atlas, (x + side) / atlas, (y + side) / atlas};
}

constexpr UvRect kBackdropUv = CellUv(0, 0, kCell);
constexpr UvRect kVeilUv = CellUv(kCell, 0, kCell);

Pixel Premultiplied(int r, int g, int b, float alpha) {
    const auto channel = [alpha](int value) { return static_cast<std::uint8_t>(std::lround(value * alpha)); };
    return {channel(r), channel(g), channel(b), static_cast<std::uint8_t>(std::lround(255 * alpha))};
}

Bitmap PaintAtlas() {
    Bitmap atlas(kAtlasSide, kAtlasSide);
    for (int y = 0; y < kCell; ++y) {
        for (int x = 0; x < kCell; ++x) {
            atlas.At(x, y) = Premultiplied(60 + x, 40 + y, 140, 1.0f);
            atlas.At(kCell + x, y) = Premultiplied(255, 240, 220, 0.25f + 0.5f * y / kCell);
        }
    }
    constexpr float kRadius = kDiscCell / 2.0f - 1.0f;
    for (int disc = 0; disc < kDiscs; ++disc) {
        for (int y = 0; y < kDiscCell; ++y) {
            for (int x = 0; x < kDiscCell; ++x) {
                const float distance = std::hypot(x + 0.5f - kDiscCell / 2.0f, y + 0.5f - kDiscCell / 2.0f);
                const float coverage = std::clamp(kRadius - distance, 0.0f, 1.0f);
                atlas.At(disc * kDiscCell + x, kCell + y) = Premultiplied(255 - 50 * disc, 180, 60 * disc, coverage);
            }
        }
    }
    return atlas;
}

// Two triangles in device coordinates, from -1 to 1 with y up.
void AddQuad(DrawList& list, Vec2 min, Vec2 max, const UvRect& uv) {
    constexpr Pixel kWhite{255, 255, 255, 255};
    const DeviceVertex a{min.x, min.y, uv.u0, uv.v1, 0, 0, kWhite};
    const DeviceVertex b{max.x, min.y, uv.u1, uv.v1, 0, 0, kWhite};
    const DeviceVertex c{max.x, max.y, uv.u1, uv.v0, 0, 0, kWhite};
    const DeviceVertex d{min.x, max.y, uv.u0, uv.v0, 0, 0, kWhite};
    list.vertices.insert(list.vertices.end(), {a, b, c, a, c, d});
}

class BareScene {
public:
    explicit BareScene(WindowSize size) : m_Window(Window::Kind::Offscreen, size), m_Size(size) {
        m_Atlas = m_Device.CreateTexture(kAtlasSide, kAtlasSide);
        m_Device.Upload(m_Atlas, 0, 0, PaintAtlas());
    }
    ~BareScene() { m_Device.DeleteTexture(m_Atlas); }
    BareScene(const BareScene&) = delete;
    BareScene& operator=(const BareScene&) = delete;

    // Lays out the frame anew, as a game does, draws it and waits until it is on the screen.
    void DrawFrame(int frame) {
        m_List.vertices.clear();
        AddQuad(m_List, {-1, -1}, {1, 1}, kBackdropUv);
        AddQuad(m_List, {-1, -1}, {1, 1}, kVeilUv);
        const Vec2 sprite{2 * kSpritePixels / m_Size.width, 2 * kSpritePixels / m_Size.height};
        for (int i = 0; i < kSpriteCount; ++i) {
            // Each sprite circles about its own place in a grid of 15 by 20.
            const float angle = 0.05f * static_cast<float>(frame + i);
            const int row = i / 15;
            const Vec2 centre{-0.95f + 0.13f * static_cast<float>(i % 15) + 0.03f * std::cos(angle),
                              -0.95f + 0.098f * static_cast<float>(row) + 0.02f * std::sin(angle)};
            AddQuad(m_List, centre - sprite / 2, centre + sprite / 2, CellUv(i % kDiscs * kDiscCell, kCell, kDiscCell));
        }
        m_List.batches = {{.state = {.texture = m_Atlas}, .vertexCount = static_cast<int>(m_List.vertices.size())}};
        m_List.coversViewport = true;
        m_Device.Draw(m_List, m_Size.width, m_Size.height, {0, 0, m_Size.width, m_Size.height});
        // Reading a pixel waits for the drawing to end, which a software rasteriser may otherwise put off.
        m_Device.ReadSurface(1, 1);
        m_Window.Present();
    }

private:
    Window m_Window;
    WindowSize m_Size;
    GlDevice m_Device;
    TextureId m_Atlas = 0;
    DrawList m_List;
};

}  // namespace

BareFigures MeasureBareWindow(WindowSize size, int frames) {
    BareScene(size).DrawFrame(0);
    BareScene scene(size);
    scene.DrawFrame(0);
    FrameTimes times;
    times.Run(frames, [&](int frame) { scene.DrawFrame(frame + 1); });
    BareFigures figures;
    figures.frameSeconds = times.Median();
    figures.peakMegabytes = PeakMegabytes();
    return figures;
}

double TimeBareStart(WindowSize size) {
    const Stopwatch start;
    BareScene scene(size);
    scene.DrawFrame(0);
    // Before the window closes: closing is no part of the start.
    return start.Seconds();
}

}  // namespace kelvario::Bench
