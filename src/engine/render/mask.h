#pragma once

#include "engine/scene/component.h"

namespace kelvario {

// Hides whatever lies below its object and outside its shape. The pointer reaches those only inside its rectangle.
class Mask : public Component {};

// A mask in the shape of its object's rectangle, which stays upright. It costs nothing to draw.
class RectMask : public Mask {};

// A mask in the shape of the graphic on the same object, with smooth edges. The graphic's colour plays no part.
class StencilMask : public Mask {
public:
    // Whether the graphic is seen as well.
    bool ShowMaskGraphic() const { return m_ShowMaskGraphic; }
    void SetShowMaskGraphic(bool show) { m_ShowMaskGraphic = show; }

    void Bind(Fields& fields) override;

private:
    bool m_ShowMaskGraphic = false;
};

}  // namespace kelvario
