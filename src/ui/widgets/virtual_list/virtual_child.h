#pragma once

#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace kelvario {

class SceneObject;

// What a row object's layout element asks for; -1 without an object, an element or an opinion.
namespace LayoutElementUtil {

float GetMinSize(const SceneObject* row, std::size_t axis);
float GetPreferredSize(const SceneObject* row, std::size_t axis);
float GetFlexibleSize(const SceneObject* row, std::size_t axis);

}  // namespace LayoutElementUtil

// The light record that stands for one row of a recycling list, whether or not an object shows it at the moment.
struct VirtualChild {
    Handle<SceneObject> uiRect;

    // Where the layout put it: the distance from the group's left and top edge.
    Vec2 start;
    Vec2 sizeDelta;

    Vec2 minSize;
    Vec2 preferredSize;
    Vec2 flexibleSize;

    // With the group's top left corner as the origin and y up.
    Rect GetRect() const { return {{start.x, -start.y - sizeDelta.y}, {start.x + sizeDelta.x, -start.y}}; }

    // What the bound row asks for, else what is recorded.
    float GetMinSize(std::size_t axis) const;
    float GetPreferredSize(std::size_t axis) const;
    float GetFlexibleSize(std::size_t axis) const;

    // Lets the row go but keeps its sizes, so that a tall row is still tall when it scrolls back in.
    void Unbind();
};

}  // namespace kelvario
