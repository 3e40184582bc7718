#pragma once

#include <cstdint>

#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace kelvario {

class SceneObject;

// What the one finger did. Positions are on the canvas.
struct PointerEvent {
    Vec2 position;
    Vec2 pressPosition;
    Vec2 delta;   // Since the last event.
    Vec2 scroll;  // Notches of the wheel; y is positive away from the player.
    bool dragging = false;
};

// A component hears the pointer by also deriving from these. An event goes to the topmost object under it (see HitTest)
// and from there up to the first object with an enabled handler of that kind.
class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}

    // Always follows a press, also when the object has been hidden or a list has begun to scroll.
    virtual void OnPointerUp(const PointerEvent&) {}

    // Released over the object that was pressed, with no drag in between.
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~PressHandler() = default;
};

class HoverHandler {
public:
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}

protected:
    ~HoverHandler() = default;
};

class DragHandler {
public:
    // At the press, before it is known whether a drag follows.
    virtual void OnPotentialDrag(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

class WheelHandler {
public:
    virtual void OnScroll(const PointerEvent&) = 0;

protected:
    ~WheelHandler() = default;
};

// The one finger. The window and the play driver feed it between frames, and the handlers run inside these calls.
namespace Pointer {

void Move(Vec2 position);
void Press(Vec2 position);
void Release(Vec2 position);
void Wheel(Vec2 position, Vec2 notches);

// Lets go without a click.
void Cancel();

bool IsDown();
// How many presses there have been, for those that wait for the next one wherever it lands.
std::uint64_t PressCount();
Vec2 Position();

// The object whose press handlers a press here would reach, or null.
SceneObject* PressTargetAt(Vec2 position);

// The game only ever sees one finger; a port with a touch screen reads this to drop the others.
void SetMultiTouchEnabled(bool enabled);

}  // namespace Pointer

}  // namespace kelvario
