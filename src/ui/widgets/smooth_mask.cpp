/*
 * Gives the mask's image the alpha alphaCut on enabling, and answers whether the mask applies and
 * which points it lets through.
 */
#include "ui/widgets/smooth_mask.h"

#include "engine/render/image.h"
#include "engine/scene/fields.h"

namespace kelvario {

KV_REGISTER_COMPONENT(SmoothMask);

void SmoothMask::Bind(Fields& fields) {
    KV_FIELD(fields, alphaCut);
}

void SmoothMask::OnEnable() {
    if (Image* image = Object().GetComponent<Image>()) {
        image->SetColor(Color().WithAlpha(alphaCut));
    }
}

bool SmoothMask::MaskEnabled() const {
    return IsActiveAndEnabled() && Object().GetComponent<Graphic>() != nullptr;
}

bool SmoothMask::IsRaycastLocationValid(Vec2 canvasPoint) const {
    // A mask that is off limits nothing: points outside its object pass too.
    return !IsActiveAndEnabled() || Object().ContainsCanvasPoint(canvasPoint);
}

}  // namespace kelvario
