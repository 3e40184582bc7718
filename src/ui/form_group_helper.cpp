/*
 * Depth 3 gives sorting order 300; OnCreate applies whatever depth is held by then, which is 0
 * unless SetDepth has run before it.
 */
#include "ui/form_group_helper.h"

#include "engine/render/canvas.h"
#include "engine/scene/scene_object.h"

namespace kelvario {

KV_REGISTER_COMPONENT(FormGroupHelper);

void FormGroupHelper::OnCreate() {
    Object().Stretch();
    SetDepth(m_Depth);
}

void FormGroupHelper::SetDepth(int depth) {
    m_Depth = depth;
    Canvas& canvas = Object().GetOrAddComponent<Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(depth * DepthFactor);
}

}  // namespace kelvario
