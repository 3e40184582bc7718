/*
 * Keeps the records, ties row objects to them and tells the list about both events it cares for: a
 * record losing its row, and a finished layout. Changing the records triggers a layout, which runs
 * through Arrange and writes each rectangle by SetChildAlongAxis. A bound row is moved along with
 * its record; an unbound one takes its place in BindChild.
 */
#include "ui/widgets/virtual_list/virtual_layout_group.h"

#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/scene/scene_object.h"

namespace kelvario {

void VirtualLayoutGroup::InitChildren(int count, float preferredWidth, float preferredHeight) {
    const Vec2 size{preferredWidth, preferredHeight};
    // Replaces all the records without reporting the rows bound to the old ones, unlike
    // ChangeChildrenCount.
    m_Children.assign(std::max(count, 0), {.minSize = size, .preferredSize = size});
    Layout::RebuildNow(Object());
}

void VirtualLayoutGroup::ChangeChildrenCount(int newCount, float preferredWidth, float preferredHeight) {
    newCount = std::max(newCount, 0);
    if (newCount == ChildCount()) {
        return;
    }
    for (int index = newCount; index < ChildCount(); ++index) {
        // Must run before the resize, since the report reads the record: going from 10 to 7
        // reports 7, 8 and 9, with a null row where none is bound.
        ReportUnbind(index);
    }
    m_Children.resize(newCount, {.preferredSize = {preferredWidth, preferredHeight}});
    Layout::RebuildNow(Object());
}

void VirtualLayoutGroup::BindChild(int idx, SceneObject& row) {
    if (!CheckIndex(idx, "bindchild")) {
        return;
    }
    if (m_Children[idx].uiRect && m_Children[idx].uiRect != &row) {
        ReportUnbind(idx);
    }
    // Looked up only after the report, because the callback could change the vector and leave an
    // earlier reference dangling.
    VirtualChild& child = m_Children.at(idx);
    child.uiRect = row;
    for (const std::size_t axis : {kHorizontal, kVertical}) {
        // Writes the record's own values back to move the new row onto its rectangle, without a
        // new layout.
        SetChildAlongAxis(child, axis, child.start[axis], child.sizeDelta[axis]);
    }
}

void VirtualLayoutGroup::UnBindChild(int index) {
    if (index >= 0 && index < ChildCount()) {
        m_Children[index].Unbind();
    }
}

Rect VirtualLayoutGroup::GetChildRect(int idx) const {
    return CheckIndex(idx, "bindchild") ? m_Children[idx].GetRect() : Rect{};
}

Vec2 VirtualLayoutGroup::GetChildCenter(int idx) const {
    if (!CheckIndex(idx, "GetChildCenter")) {
        return {};
    }
    const Rect own = Object().LocalRect();
    // Shifts the record from the group's top left corner into its local space: with a local
    // rectangle from (-100, -150) to (100, 150), a centre of (100, -50) becomes (0, 100).
    const Vec2 local = Vec2{own.min.x, own.max.y} + m_Children[idx].GetRect().Center();
    return Object().LocalToCanvas().Apply(local) / Screen::kCanvasUnitsPerWorldUnit;
}

void VirtualLayoutGroup::SetCallback(std::function<void(int, SceneObject*)> onUnbind, std::function<void()> layoutEnd) {
    onChildUnbind = std::move(onUnbind);
    onLayoutEnd = std::move(layoutEnd);
}

void VirtualLayoutGroup::SetChildAlongAxis(VirtualChild& child, std::size_t axis, float position, float size) {
    child.start[axis] = position;
    child.sizeDelta[axis] = size;
    if (child.uiRect) {
        Layout::Place(*child.uiRect, axis, position, size);
    }
}

void VirtualLayoutGroup::Arrange(std::size_t axis) {
    SetChildrenAlongAxis(axis);
    // Vertical is the second pass, so the listener finds both axes of each rectangle settled.
    if (axis == kVertical && onLayoutEnd) {
        onLayoutEnd();
    }
}

// Leaves the handle in the record; the callers then overwrite it or drop the record.
void VirtualLayoutGroup::ReportUnbind(int index) {
    if (onChildUnbind) {
        onChildUnbind(index, m_Children[index].uiRect.Get());
    }
}

bool VirtualLayoutGroup::CheckIndex(int idx, std::string_view operation) const {
    const bool valid = idx >= 0 && idx < ChildCount();
    if (!valid) {
        Log::Error("{} out of bound idx:{},len:{}", operation, idx, ChildCount());
    }
    return valid;
}

}  // namespace kelvario
