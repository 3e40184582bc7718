#pragma once

#include "engine/core/math.h"

// The shape of the canvas: 1080 units wide, y up, origin at the centre. It is chosen once, at the start of a run; a
// window that is resized later scales the canvas and letterboxes it.
namespace kelvario::Screen {

constexpr float kCanvasWidth = 1080.0f;
constexpr float kCanvasUnitsPerWorldUnit = 200.0f;

// The height follows the display's shape, kept between 4:3 and 21:9 upright.
void SetPixelSize(int width, int height);
int PixelWidth();
int PixelHeight();

Vec2 CanvasSize();
Rect CanvasRect();

// The part of the canvas that no notch or system bar covers.
Rect SafeArea();
void SetSafeInsets(Insets canvasUnits);

}  // namespace kelvario::Screen
