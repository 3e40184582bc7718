/*
 * Moves a switch knob between two stops and reports the chosen side. A tap on the track and the
 * end of a drag both lead to ChangeTo, which may refuse the left side, starts the glide and emits
 * the selection. InitPos and OnDrag place the knob directly, after killing the glide that would
 * otherwise go on writing the position.
 */
#include "ui/widgets/slider_button.h"

#include "data/player/user_game_data_component.h"
#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "events/activity_controller.h"
#include "events/event_activity.h"
#include "game/effects/animation_extension.h"

namespace kelvario {
namespace {

constexpr int kTipFontSize = 54;
constexpr char kPlayToUnlockTip[] = "Play the event to unlock the leaderboard.";

}  // namespace

KV_REGISTER_COMPONENT(SliderBar);
KV_REGISTER_COMPONENT(SliderButton);

void SliderBar::OnPointerClick(const PointerEvent& event) {
    // Unforced, so a tap on the side already selected starts no glide.
    _sbButton->ChangeTo(Object().CanvasToLocal(event.position).x >= 0.0f, false);
}

void SliderBar::Bind(Fields& fields) {
    KV_FIELD(fields, _sbButton);
}

void SliderButton::OnCreate() {
    _newPosition = Object().LocalPosition();
}

void SliderButton::InitPos(bool isLeft) {
    if (auto opened = ActivityController::Instance().OpenedEvent()) {
        _eventActivity = std::move(opened);
    }
    _toTween.Kill();
    MoveKnobTo(isLeft ? MinX : MaxX);
    _lastSelection = isLeft ? 0 : 1;
}

void SliderButton::ChangeTo(bool isMax, bool force) {
    bool goesRight = isMax;
    if (!isMax && _eventActivity && !_eventActivity->IsUnlockRank()) {
        // The rule counts the stars or upgrades of the event's own map, which only the event world has.
        const std::string tip =
            Player().IsInEvent() ? _eventActivity->GetUnlockLeaderboardText() : std::string(kPlayToUnlockTip);
        AnimationExtension::ShowTip(tip, {}, kTipFontSize, EffectLayer::kTips);
        goesRight = true;
    }
    const int requested = isMax ? 1 : 0;
    if (requested == _lastSelection && !force) {
        return;
    }
    _toTween = Tweens::Value(this, _newPosition.x, goesRight ? MaxX : MinX, kGlideSeconds,
                             [this](double x) { MoveKnobTo(static_cast<float>(x)); });
    if (requested != _lastSelection) {
        OnSelectionChanged.Emit(goesRight ? 1 : 0);
    }
    _lastSelection = requested;
}

void SliderButton::OnDrag(const PointerEvent& event) {
    _toTween.Kill();
    // Local positions are relative to the parent, so the pointer is converted to the parent's
    // frame. std::clamp needs MinX <= MaxX.
    MoveKnobTo(std::clamp(Object().Parent()->CanvasToLocal(event.position).x, MinX, MaxX));
}

void SliderButton::OnEndDrag(const PointerEvent&) {
    // Forced, because the knob may have been dropped between the stops with the selection
    // unchanged; the early return would leave it there.
    ChangeTo(_newPosition.x >= 0.0f, true);
}

void SliderButton::MoveKnobTo(float x) {
    // y stays as it was read in OnCreate. The stored x is where the next glide starts.
    _newPosition.x = x;
    Object().SetLocalPosition(_newPosition);
}

void SliderButton::Bind(Fields& fields) {
    KV_FIELD(fields, MinX);
    KV_FIELD(fields, MaxX);
}

}  // namespace kelvario
