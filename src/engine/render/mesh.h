#pragma once

#include <array>
#include <vector>

#include "engine/core/math.h"

namespace kelvario {

class Picture;
class Sprite;

struct Vertex {
    Vec2 position;
    Vec2 uv;  // from (0, 0) at the top left of the picture's pixels to (1, 1)
    Color color;
};

// A convex piece of a picture. A triangle repeats its last corner.
struct Quad {
    std::array<Vertex, 4> corners;
    const Picture* picture = nullptr;  // none for plain colour; must outlive the frame
    float texelsPerUnit = 0;           // lets the picture be cached smaller; 0 to use it as it is
    float texelCount = 0;
};

// What a quad shows at a point of its plane: where that lies in its picture, and with it the colour of its corners
// blended there. A quad is an affine piece of its picture, so three corners tell.
Vec2 UvAt(const Quad& quad, Vec2 point);
Vertex VertexAt(const Quad& quad, Vec2 point);
// Whether a point lies inside a quad, whichever way it winds.
bool Contains(const Quad& quad, Vec2 point);

// By how much the mapping stretches the axis that it stretches most.
float LargestScale(const Affine& mapping);

// What a graphic looks like in this frame, in its own object's space. The graphic's colour is applied afterwards.
class Mesh {
public:
    void Reset(float pixelsPerUnit);
    // How many pixels of the screen one local unit covers.
    float PixelsPerUnit() const { return m_PixelsPerUnit; }

    void AddRectangle(const Rect& area, Color color = {});
    // Stretches the sprite over `area`.
    void AddSprite(const Sprite& sprite, const Rect& area, Color color = {});
    // The same, then moved by `matrix`. With sprite.ViewBox() as the area, it lies where it was drawn in its sheet.
    void AddSprite(const Sprite& sprite, const Rect& area, const Affine& matrix, Color color = {});
    // Stretches only the middle of the sprite; the borders keep their size times `borderScale`.
    void AddSliced(const Sprite& sprite, const Rect& area, float borderScale);
    Quad& AddPicture(const Picture* picture, const Rect& area, Color color);

    // Cuts away all that lies to the right of the line that runs through `point` in `direction`.
    void KeepLeftOf(Vec2 point, Vec2 direction);

    std::vector<Quad> quads;

private:
    void AddSpritePart(const Sprite& sprite, const Rect& area, const Rect& part, Color color, float texelsPerUnit);

    float m_PixelsPerUnit = 1;
};

}  // namespace kelvario
