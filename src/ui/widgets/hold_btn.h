#pragma once

#include <functional>

#include "engine/ui/button.h"

namespace kelvario {

// A button that repeats an action while it is held; its ordinary click still comes on release. It takes drags for
// itself, so that a trembling finger does not scroll the list that it stands in.
class HoldBtn final : public Button, public DragHandler {
public:
    // The repeats begin after `startFrameCount` frames, four intervals apart, and quicken to one interval for good.
    void SetData(int startFrameCount, int intervalFrameCount);
    // Replaces the action given before.
    void AddHoldListener(std::function<void()> action) { _action = std::move(action); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

private:
    void OnDisable() override;
    void Update() override;
    void SetHeld(bool isHeld);

    std::function<void()> _action;
    bool _isPointerDown = false;
    int _holdFrameCount = 0;
    int _startFrameCount = 20;
    int _intervalFrameCount = 5;
    int _intervalFrameNativeCount = 5;
};

}  // namespace kelvario
