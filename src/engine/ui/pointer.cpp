/*
 * Turns the positions of a single finger into calls on the handler components of scene objects.
 * The state lives in one Finger held by RunState: Press picks the click and drag targets, Move
 * updates the hover and turns a long enough press into a drag, and Release sends the click and
 * leaves the remaining cleanup to Cancel. Handlers run inside these calls and may call back in, so
 * lists are taken out or copied before they are sent.
 */
#include "engine/ui/pointer.h"

#include "engine/core/guarded.h"
#include "engine/core/run_state.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/text_field.h"

namespace kelvario::Pointer {
namespace {

// How far the finger must travel, in canvas units, before a press becomes a drag.
constexpr float kDragThreshold = 20.0f;

struct Finger {
    PointerEvent event;
    bool isDown = false;
    std::uint64_t pressCount = 0;
    bool multiTouch = true;
    std::vector<Handle<Component>> pressed;  // These are owed their release.
    Handle<SceneObject> clickTarget;
    Handle<SceneObject> dragTarget;
    std::vector<Handle<SceneObject>> hovered;
};

// Yields handles and not raw pointers, because an earlier handler may destroy a later one; Send
// looks each up again just before its call.
template <class Handler>
std::vector<Handle<Component>> HandlersOn(const SceneObject* object) {
    std::vector<Handle<Component>> handlers;
    if (object) {
        for (const auto& component : object->Components()) {
            if (component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component.get())) {
                handlers.emplace_back(*component);
            }
        }
    }
    return handlers;
}

template <class Handler>
SceneObject* NearestWith(SceneObject* object) {
    // A disabled handler does not stop the climb. The result is null when no ancestor qualifies.
    while (object && HandlersOn<Handler>(object).empty()) {
        object = object->Parent();
    }
    return object;
}

template <class Handler>
void Send(const std::vector<Handle<Component>>& handlers, void (Handler::*hook)(const PointerEvent&)) {
    // A copy, so that a handler that starts or cancels a press does not change what the handlers
    // after it receive.
    const PointerEvent event = RunState<Finger>().event;
    for (const Handle<Component>& component : handlers) {
        if (auto* handler = dynamic_cast<Handler*>(component.Get())) {
            Guarded([&] { (handler->*hook)(event); });
        }
    }
}

template <class Handler>
void Send(const SceneObject* object, void (Handler::*hook)(const PointerEvent&)) {
    Send(HandlersOn<Handler>(object), hook);
}

// The hit object and all its ancestors count as being under the finger.
void Hover(SceneObject* hit) {
    std::vector<Handle<SceneObject>> now;
    for (SceneObject* object = hit; object; object = object->Parent()) {
        now.emplace_back(object);
    }
    // The new list is stored before handlers run. Going from one button to another in the same
    // panel sends an exit and an enter to the buttons but nothing to the panel, which is in both
    // lists.
    const auto before = std::exchange(RunState<Finger>().hovered, now);
    const auto sendToThoseMissingFrom = [](const auto& objects, const auto& others, auto hook) {
        for (const Handle<SceneObject>& object : objects) {
            if (std::ranges::find(others, object) == others.end()) {
                Send(object.Get(), hook);
            }
        }
    };
    sendToThoseMissingFrom(before, now, &HoverHandler::OnPointerExit);
    sendToThoseMissingFrom(now, before, &HoverHandler::OnPointerEnter);
}

void BeginDrag(Finger& finger) {
    finger.event.dragging = true;
    Send(finger.dragTarget.Get(), &DragHandler::OnBeginDrag);
    // A button in a list lets go when the list takes over.
    if (std::exchange(finger.clickTarget, nullptr) != finger.dragTarget) {
        // Taking the list leaves it empty, so Release and Cancel do not send a second OnPointerUp.
        // An object that is both click and drag target stays pressed, though its click is lost.
        Send(std::exchange(finger.pressed, {}), &PressHandler::OnPointerUp);
    }
}

}  // namespace

void Move(Vec2 position) {
    Finger& finger = RunState<Finger>();
    finger.event.delta = position - std::exchange(finger.event.position, position);
    // A finger that is not on the glass is nowhere, so a mouse that merely passes over something does nothing.
    if (!finger.isDown) {
        return;
    }
    Hover(HitTest(position));
    // Measured from the press and not from the last event, so slow steps add up: three moves of 8
    // units one way reach 24 and start the drag.
    if (finger.dragTarget && !finger.event.dragging &&
        (position - finger.event.pressPosition).Length() >= kDragThreshold) {
        BeginDrag(finger);
    }
    if (finger.event.dragging) {
        Send(finger.dragTarget.Get(), &DragHandler::OnDrag);
    }
}

void Press(Vec2 position) {
    // Settles a press that is still down before its event is overwritten.
    Cancel();
    Finger& finger = RunState<Finger>();
    finger.event = {.position = position, .pressPosition = position};
    finger.isDown = true;
    ++finger.pressCount;
    TextField::EndEditingOutside(HitTest(position));

    // Tested again, since ending an edit runs listeners that may have changed the scene.
    SceneObject* hit = HitTest(position);
    finger.clickTarget = NearestWith<PressHandler>(hit);
    finger.dragTarget = NearestWith<DragHandler>(hit);
    finger.pressed = HandlersOn<PressHandler>(finger.clickTarget.Get());
    Hover(hit);
    // Sent from a copy, as a handler that calls Cancel empties the stored list during the loop.
    Send(std::vector(finger.pressed), &PressHandler::OnPointerDown);
    Send(finger.dragTarget.Get(), &DragHandler::OnPotentialDrag);
}

void Release(Vec2 position) {
    Finger& finger = RunState<Finger>();
    if (position != finger.event.position) {
        Move(position);
    }
    Send(std::exchange(finger.pressed, {}), &PressHandler::OnPointerUp);
    if (finger.clickTarget && finger.clickTarget == PressTargetAt(position)) {
        Send(finger.clickTarget.Get(), &PressHandler::OnPointerClick);
    }
    Cancel();
}

void Wheel(Vec2 position, Vec2 notches) {
    PointerEvent& event = RunState<Finger>().event;
    event.scroll = notches;
    Send(NearestWith<WheelHandler>(HitTest(position)), &WheelHandler::OnScroll);
    event.scroll = {};
}

void Cancel() {
    Finger& finger = RunState<Finger>();
    // Cleared first, so a nested Cancel from a handler returns here.
    if (!std::exchange(finger.isDown, false)) {
        return;
    }
    finger.clickTarget = nullptr;
    Send(std::exchange(finger.pressed, {}), &PressHandler::OnPointerUp);
    if (const auto dragged = std::exchange(finger.dragTarget, nullptr); finger.event.dragging) {
        Send(dragged.Get(), &DragHandler::OnEndDrag);
    }
    Hover(nullptr);
}

std::uint64_t PressCount() {
    return RunState<Finger>().pressCount;
}

bool IsDown() {
    return RunState<Finger>().isDown;
}

Vec2 Position() {
    return RunState<Finger>().event.position;
}

SceneObject* PressTargetAt(Vec2 position) {
    return NearestWith<PressHandler>(HitTest(position));
}

void SetMultiTouchEnabled(bool enabled) {
    RunState<Finger>().multiTouch = enabled;
}

}  // namespace kelvario::Pointer
