#pragma once

#include <memory>

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/pointer.h"

namespace kelvario {

class EventActivity;
class SliderButton;

// The track of a two-position switch: a tap on its left half asks for the left side, any other for the right.
// Template attribute: _sbButton, the knob.
class SliderBar final : public Component, public PressHandler {
public:
    void OnPointerClick(const PointerEvent& event) override;
    void Bind(Fields& fields) override;

private:
    Handle<SliderButton> _sbButton;
};

// The knob of a two-position switch: left is selection 0, right is 1. It can be dragged, and on release it glides to
// the side it was let go on. While the open event's leaderboard is locked the left side is refused with a tip, and the
// knob goes back to the right. Template attributes: MinX and MaxX, the knob's local x at the two stops.
class SliderButton final : public Component, public DragHandler {
public:
    static constexpr float kGlideSeconds = 0.3f;

    Signal<int> OnSelectionChanged;

    // Puts the knob on a side at once and tells nobody.
    void InitPos(bool isLeft);
    void ChangeTo(bool isMax, bool force);
    int LastSelection() const { return _lastSelection; }

    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void Bind(Fields& fields) override;

private:
    void OnCreate() override;
    void MoveKnobTo(float x);

    float MinX = 0.0f;
    float MaxX = 0.0f;
    Vec2 _newPosition;
    TweenSlot _toTween;
    int _lastSelection = 1;
    std::shared_ptr<EventActivity> _eventActivity;
};

}  // namespace kelvario
