/*
 * Answers size questions for a record by asking the layout element of its bound row first and
 * falling back to the stored sizes. Unbind writes the answers of that moment into the record, so
 * later layouts still get them without the row.
 */
#include "ui/widgets/virtual_list/virtual_child.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/layout.h"

namespace kelvario {
namespace {

float GetLayoutElementSize(const SceneObject* row, float (LayoutElement::*selector)(std::size_t) const,
                           std::size_t axis) {
    const LayoutElement* element = row ? row->GetComponent<LayoutElement>() : nullptr;
    return element ? (element->*selector)(axis) : -1.0f;
}

float OpinionOr(float opinion, float recorded) {
    // Zero is an opinion too: a row that asks for 0 overrides a recorded 40, while -1 keeps the
    // 40.
    return opinion >= 0.0f ? opinion : recorded;
}

}  // namespace

float LayoutElementUtil::GetMinSize(const SceneObject* row, std::size_t axis) {
    return GetLayoutElementSize(row, &LayoutElement::MinSize, axis);
}

float LayoutElementUtil::GetPreferredSize(const SceneObject* row, std::size_t axis) {
    return GetLayoutElementSize(row, &LayoutElement::PreferredSize, axis);
}

float LayoutElementUtil::GetFlexibleSize(const SceneObject* row, std::size_t axis) {
    return GetLayoutElementSize(row, &LayoutElement::FlexibleSize, axis);
}

float VirtualChild::GetMinSize(std::size_t axis) const {
    return OpinionOr(LayoutElementUtil::GetMinSize(uiRect.Get(), axis), minSize[axis]);
}

float VirtualChild::GetPreferredSize(std::size_t axis) const {
    // The recorded minimum is a floor for the fallback only: with 30 and 20 recorded the result is
    // 30, but a bound row asking for 10 gets 10.
    return OpinionOr(LayoutElementUtil::GetPreferredSize(uiRect.Get(), axis),
                     std::max(minSize[axis], preferredSize[axis]));
}

float VirtualChild::GetFlexibleSize(std::size_t axis) const {
    return OpinionOr(LayoutElementUtil::GetFlexibleSize(uiRect.Get(), axis), flexibleSize[axis]);
}

void VirtualChild::Unbind() {
    for (const std::size_t axis : {kHorizontal, kVertical}) {
        minSize[axis] = GetMinSize(axis);
        preferredSize[axis] = GetPreferredSize(axis);
        flexibleSize[axis] = GetFlexibleSize(axis);
    }
    // This comes last because the getters above read the row through this handle.
    uiRect = nullptr;
}

}  // namespace kelvario
