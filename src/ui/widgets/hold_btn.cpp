#include "ui/widgets/hold_btn.h"

#include "util/safe_invoke.h"

namespace kelvario {
namespace {

constexpr int kFirstIntervalFactor = 4;

}  // namespace

KV_REGISTER_COMPONENT(HoldBtn);

void HoldBtn::SetData(int startFrameCount, int intervalFrameCount) {
    _startFrameCount = startFrameCount;
    _intervalFrameNativeCount = std::max(1, intervalFrameCount);
    _intervalFrameCount = kFirstIntervalFactor * _intervalFrameNativeCount;
}

void HoldBtn::OnPointerDown(const PointerEvent& event) {
    Button::OnPointerDown(event);
    SetHeld(IsInteractable());
}

void HoldBtn::OnPointerUp(const PointerEvent& event) {
    Button::OnPointerUp(event);
    SetHeld(false);
}

void HoldBtn::OnPointerExit(const PointerEvent& event) {
    Button::OnPointerExit(event);
    SetHeld(false);
}

void HoldBtn::OnDisable() {
    Button::OnDisable();
    SetHeld(false);
}

void HoldBtn::SetHeld(bool isHeld) {
    _isPointerDown = isHeld;
    _holdFrameCount = 0;
}

void HoldBtn::Update() {
    if (!_isPointerDown) {
        return;
    }
    const int repeatFrames = ++_holdFrameCount - _startFrameCount;
    if (repeatFrames <= 0 || repeatFrames % _intervalFrameCount != 0) {
        return;
    }
    SafeInvoke(_action);
    if (_intervalFrameCount > _intervalFrameNativeCount) {
        --_intervalFrameCount;
    }
}

}  // namespace kelvario
