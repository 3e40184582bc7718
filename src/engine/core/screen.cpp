/*
 * Keeps the display's pixel size and unsafe edges in one run state and computes the canvas from
 * them on every call, so a later change of either shows in the next result.
 */
#include "engine/core/screen.h"

#include "engine/core/run_state.h"

namespace kelvario::Screen {
namespace {

constexpr float kWidestShape = 4.0f / 3.0f;
constexpr float kTallestShape = 21.0f / 9.0f;

struct Display {
    int width = 540;
    int height = 960;
    Insets unsafe;
};

}  // namespace

void SetPixelSize(int width, int height) {
    Display& display = RunState<Display>();
    // At least 1, because CanvasSize divides by the width.
    display.width = std::max(width, 1);
    display.height = std::max(height, 1);
}

int PixelWidth() {
    return RunState<Display>().width;
}

int PixelHeight() {
    return RunState<Display>().height;
}

Vec2 CanvasSize() {
    const float shape = static_cast<float>(PixelHeight()) / static_cast<float>(PixelWidth());
    // 540 x 960 gives 1920 units of height; any landscape display is held at 1440, and the tallest
    // get 2520.
    return {kCanvasWidth, std::round(kCanvasWidth * std::clamp(shape, kWidestShape, kTallestShape))};
}

Rect CanvasRect() {
    const Vec2 half = CanvasSize() * 0.5f;
    return {-half, half};
}

Rect SafeArea() {
    const Insets& unsafe = RunState<Display>().unsafe;
    const Rect canvas = CanvasRect();
    return {canvas.min + Vec2{unsafe.left, unsafe.bottom}, canvas.max - Vec2{unsafe.right, unsafe.top}};
}

void SetSafeInsets(Insets canvasUnits) {
    RunState<Display>().unsafe = canvasUnits;
}

}  // namespace kelvario::Screen
