#pragma once

#include "engine/core/math.h"
#include "engine/render/mask.h"

namespace kelvario {

// Shows what lies below its object only within the shape of the image on that object, which is not seen itself.
class SmoothMask final : public StencilMask {
public:
    bool MaskEnabled() const;
    bool IsRaycastLocationValid(Vec2 canvasPoint) const;

    void Bind(Fields& fields) override;

private:
    void OnEnable() override;

    float alphaCut = 0.6f;
};

}  // namespace kelvario
