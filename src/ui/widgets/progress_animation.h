#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace kelvario {

// A progress bar that shows its value as the width of a fill picture.
class ProgressAnimation final : public Component {
public:
    // With `startWithMin` the value spans the widths from the least to the full one; without, it is a share of the full
    // width that never falls below the least. With `setProgressActive` an empty bar hides its fill.
    void Set(float progressValue, bool startWithMin, bool setProgressActive);
    void Set(double progressValue, bool startWithMin, bool setProgressActive);
    // The inverse of Set with `startWithMin`.
    float GetPercentage() const;
    // Replaces the least width, unless the bar has been used already.
    void Init(float initialWidth);

    void Bind(Fields& fields) override;

private:
    Vec2 FullSize() const;

    Handle<SceneObject> progress;
    // Where these two are left out, the full fill is as large as its parent.
    float height = 0;
    float maxWidth = 0;
    float minWidth = 0;
    bool _isInit = false;
};

}  // namespace kelvario
