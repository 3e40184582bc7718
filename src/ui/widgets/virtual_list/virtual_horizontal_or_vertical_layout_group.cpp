/*
 * Lays records out in one line and finds the ones in view. GetChildSizes gives the wishes of one
 * record, CalcAlongAxis combines them into the group's own wishes, and SetChildrenAlongAxis
 * compares those totals with the real size to hand each record its room. The other axis goes to
 * SetChildrenAcross, where each record is sized by itself. Both end in FitInto, which writes the
 * record. RecordsAcross relies on the order that this leaves.
 */
#include "ui/widgets/virtual_list/virtual_horizontal_or_vertical_layout_group.h"

#include <algorithm>

#include "engine/scene/fields.h"

namespace kelvario {
namespace {

constexpr float kTolerance = 0.0001f;

}  // namespace

KV_REGISTER_COMPONENT(VirtualHorizontalLayoutGroup);
KV_REGISTER_COMPONENT(VirtualVerticalLayoutGroup);

void VirtualHorizontalOrVerticalLayoutGroup::Bind(Fields& fields) {
    VirtualLayoutGroup::Bind(fields);
    fields("control-width", m_ChildControl[kHorizontal]);
    fields("control-height", m_ChildControl[kVertical]);
    fields("expand-width", m_ChildForceExpand[kHorizontal]);
    fields("expand-height", m_ChildForceExpand[kVertical]);
}

auto VirtualHorizontalOrVerticalLayoutGroup::GetChildSizes(const VirtualChild& child, std::size_t axis) const -> Sizes {
    // A size the group does not control is both minimum and preferred, so the record is neither
    // squeezed nor stretched; a forced share below only widens the room around it.
    Sizes sizes{child.sizeDelta[axis], child.sizeDelta[axis], 0.0f};
    if (m_ChildControl[axis]) {
        sizes = {child.GetMinSize(axis), child.GetPreferredSize(axis), child.GetFlexibleSize(axis)};
    }
    if (m_ChildForceExpand[axis]) {
        sizes.flexible = std::max(sizes.flexible, 1.0f);
    }
    return sizes;
}

auto VirtualHorizontalOrVerticalLayoutGroup::CalcAlongAxis(std::size_t axis) const -> Sizes {
    const bool along = axis == m_Direction;
    // Along the line the wishes add up; across it the largest one decides.
    const auto combine = [along](float total, float next) { return along ? total + next : std::max(total, next); };
    Sizes total;
    for (const VirtualChild& child : m_Children) {
        const Sizes sizes = GetChildSizes(child, axis);
        total = {combine(total.min, sizes.min), combine(total.preferred, sizes.preferred),
                 combine(total.flexible, sizes.flexible)};
    }
    const auto gaps = static_cast<float>(along ? std::max(ChildCount() - 1, 0) : 0);
    const float fixed = PaddingAlong(axis) + gaps * Spacing()[axis];
    // Padding and gaps belong to both lengths but not to the flexible total, which is a sum of
    // weights.
    return {fixed + total.min, fixed + std::max(total.min, total.preferred), total.flexible};
}

void VirtualHorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(std::size_t axis) {
    if (axis != m_Direction) {
        SetChildrenAcross(axis);
        return;
    }
    const Sizes total = CalcAlongAxis(axis);
    const float size = Object().Size()[axis];
    const float spare = std::max(size - total.preferred, 0.0f);
    const bool isRigid = std::abs(total.flexible) < kTolerance;
    const float stretch = total.preferred - total.min;
    // Tells how far the records grow from minimum to preferred. Three records of 20 to 40 with
    // gaps of 10 and no padding total 80 to 140; a size of 110 gives 0.5, so each gets 30. When
    // both totals are equal there is nothing to blend, and 0 avoids the division.
    const float towardsPreferred = stretch > kTolerance ? Clamp01((size - total.min) / stretch) : 0.0f;
    // Room beyond the preferred total is split by weight: at a size of 200 the same three records,
    // with weight 1 each, share 60 and get 40 + 20.
    const float perShare = isRigid ? 0.0f : spare / total.flexible;

    // If no record takes the spare room, it comes off the length to be aligned, so that the line
    // is placed as a block.
    float position = StartOf(InnerSize(axis) - (isRigid ? spare : 0.0f), axis);
    for (VirtualChild& child : m_Children) {
        const Sizes sizes = GetChildSizes(child, axis);
        const float room = Lerp(sizes.min, sizes.preferred, towardsPreferred) + sizes.flexible * perShare;
        FitInto(child, axis, position, room);
        position += room + Spacing()[axis];
    }
}

void VirtualHorizontalOrVerticalLayoutGroup::SetChildrenAcross(std::size_t axis) {
    const float inner = InnerSize(axis);
    for (VirtualChild& child : m_Children) {
        const Sizes sizes = GetChildSizes(child, axis);
        // A flexible record may fill the whole inner size, others stop at their preferred size.
        // With an inner size of 200, a preferred 120 gives 120, or 200 if flexible; a minimum
        // above the inner size wins and overflows.
        const float most = sizes.flexible > 0.0f ? inner + PaddingAlong(axis) : sizes.preferred;
        const float room = inner < sizes.min ? sizes.min : std::min(inner, most);
        FitInto(child, axis, StartOf(room, axis), room);
    }
}

std::optional<std::pair<int, int>> VirtualHorizontalOrVerticalLayoutGroup::RecordsAcross(Rect view) const {
    // Gaps of at least 0 keep every record after the end of the one before it.
    if (Spacing()[m_Direction] < 0.0f) {
        return std::nullopt;
    }
    const auto begin = m_Children.begin();
    const auto end = m_Children.end();
    // Two binary searches, so a long list is not walked at every scroll. Records that merely touch
    // the view's edge are left out. For rows 50 high without gaps and a view from y -100 down to
    // -220, the result is [2, 5). An empty list gives [0, 0).
    const auto bounds = [&](auto beforeView, auto pastView) {
        const auto first = std::partition_point(begin, end, beforeView);
        const auto last = std::partition_point(first, end, [&](const VirtualChild& child) { return !pastView(child); });
        return std::pair{static_cast<int>(first - begin), static_cast<int>(last - begin)};
    };
    if (m_Direction == kHorizontal) {
        return bounds([&](const VirtualChild& child) { return child.GetRect().max.x <= view.min.x; },
                      [&](const VirtualChild& child) { return child.GetRect().min.x >= view.max.x; });
    }
    // Later rows have lower y, so the rows before the view are those whose bottom is at or above
    // its top.
    return bounds([&](const VirtualChild& child) { return child.GetRect().min.y >= view.max.y; },
                  [&](const VirtualChild& child) { return child.GetRect().max.y <= view.min.y; });
}

void VirtualHorizontalOrVerticalLayoutGroup::FitInto(VirtualChild& child, std::size_t axis, float start,
                                                     float room) const {
    const float size = m_ChildControl[axis] ? room : child.sizeDelta[axis];
    // Alignment has y up but positions count from the top, hence the flip: a y of 1 adds no
    // offset, and 0.5 puts a size of 40 in a room of 60 at 10.
    const float alignment = axis == kHorizontal ? Alignment().x : 1.0f - Alignment().y;
    SetChildAlongAxis(child, axis, start + (room - size) * alignment, size);
}

}  // namespace kelvario
