/*
 * Measures and places the members of a group, in a line or in a grid. PreferredSize adds up what
 * the members need, and Arrange takes the padding off that sum, finds through StartOf where the
 * block begins and hands each child to Layout::Place. Both work on one axis at a time and read the
 * group's present size, so a parent must have sized the group before its own Arrange runs.
 */
#include "engine/ui/layout_groups.h"

#include "engine/core/numbers.h"
#include "engine/scene/fields.h"

namespace kelvario {

KV_REGISTER_COMPONENT(HorizontalLayout);
KV_REGISTER_COMPONENT(VerticalLayout);
KV_REGISTER_COMPONENT(GridLayout);

void LayoutGroup::SetPadding(Insets padding) {
    SetProperty(m_Padding, padding);
}

void LayoutGroup::SetSpacing(Vec2 spacing) {
    SetProperty(m_Spacing, spacing);
}

void LayoutGroup::SetAlignment(Vec2 alignment) {
    SetProperty(m_Alignment, alignment);
}

void LayoutGroup::Bind(Fields& fields) {
    fields("padding", m_Padding);
    fields("spacing", m_Spacing);
    std::string align;
    fields("align", align);
    // An empty name keeps the present alignment, while an unknown one fails the template.
    if (!align.empty() && !ParseAnchorName(align, m_Alignment)) {
        fields.Element().FailOn("align");
    }
}

std::vector<SceneObject*> LayoutGroup::Members() const {
    // A copy, so leaving out inactive and ignored children does not touch the object's own list.
    std::vector<SceneObject*> members = Object().Children();
    std::erase_if(members, [](const SceneObject* child) {
        const auto* element = child->GetComponent<LayoutElement>();
        return !child->IsActiveSelf() || (element && element->IsIgnored());
    });
    return members;
}

float LayoutGroup::PaddingAlong(std::size_t axis) const {
    return axis == kHorizontal ? m_Padding.left + m_Padding.right : m_Padding.top + m_Padding.bottom;
}

float LayoutGroup::InnerSize(std::size_t axis) const {
    return Object().Size()[axis] - PaddingAlong(axis);
}

int LayoutGroup::CellsThatFit(float cellLength, std::size_t axis) const {
    constexpr float kRoundingSlack = 0.001f;
    const float step = std::max(cellLength + m_Spacing[axis], kRoundingSlack);
    // One spacing is added to the room because n cells have n - 1 gaps: room 320, cells of 100 and
    // spacing 10 give 330 / 110, so 3. The slack saves a cell that fits exactly from rounding
    // errors, and the result is at least 1 because callers divide by it.
    return std::max(1, Numbers::ToInt((InnerSize(axis) + m_Spacing[axis] + kRoundingSlack) / step));
}

float LayoutGroup::StartOf(float length, std::size_t axis) const {
    // Negative when the block is too long, which then overhangs according to the alignment. The
    // alignment's y counts from the bottom but the result from the top, hence 1 - y. Padding 10,
    // spare 40 and alignment 0.5 give 30.
    const float spare = InnerSize(axis) - length;
    return axis == kHorizontal ? m_Padding.left + spare * m_Alignment.x
                               : m_Padding.top + spare * (1.0f - m_Alignment.y);
}

float LineLayout::PreferredSize(std::size_t axis) const {
    const auto members = Members();
    float total = 0.0f;
    for (const SceneObject* child : members) {
        const float length = LengthOf(*child, axis);
        const float gap = child == members.front() ? 0.0f : Spacing()[axis];
        // Lengths and gaps add up along the line; across it the longest child decides. Widths 50
        // and 70 with spacing 10 need 130 in a row but 70 in a column, plus padding.
        total = axis == m_Direction ? total + gap + length : std::max(total, length);
    }
    return total + PaddingAlong(axis);
}

void LineLayout::Bind(Fields& fields) {
    LayoutGroup::Bind(fields);
    fields("control-width", m_Controls[kHorizontal]);
    fields("control-height", m_Controls[kVertical]);
    fields("expand-width", m_Expands[kHorizontal]);
    fields("expand-height", m_Expands[kVertical]);
}

void LineLayout::Arrange(std::size_t axis) {
    const auto members = Members();
    if (axis != m_Direction) {
        for (SceneObject* child : members) {
            // Across the line each child is aligned by itself: one with a share fills the inner
            // size, and the others are cut to it only where the axis is controlled.
            const float wanted = ShareOf(*child, axis) > 0.0f ? InnerSize(axis) : LengthOf(*child, axis);
            const float length = m_Controls[axis] ? std::min(wanted, InnerSize(axis)) : wanted;
            Layout::Place(*child, axis, StartOf(length, axis), length);
        }
        return;
    }
    float shares = 0.0f;
    for (const SceneObject* child : members) {
        shares += ShareOf(*child, axis);
    }
    const float needed = PreferredSize(axis) - PaddingAlong(axis);
    // Negative when the children do not fit, so those with shares shrink. Inner size 300 and
    // needed 240 leave 60, which shares of 1 and 2 split into 20 and 40. The block then fills the
    // inner size and alignment has no effect.
    const float spare = shares > 0.0f ? InnerSize(axis) - needed : 0.0f;
    float start = StartOf(needed + spare, axis);
    for (SceneObject* child : members) {
        const float extra = shares > 0.0f ? spare * ShareOf(*child, axis) / shares : 0.0f;
        const float length = std::max(0.0f, LengthOf(*child, axis) + extra);
        Layout::Place(*child, axis, start, length);
        start += length + Spacing()[axis];
    }
}

float LineLayout::LengthOf(const SceneObject& child, std::size_t axis) const {
    const auto* fit = child.GetComponent<FitContent>();
    // A child with a FitContent is arranged after its parent, so its present size may be out of
    // date and the preferred one is asked for.
    return m_Controls[axis] || (fit && fit->Fits(axis)) ? Layout::PreferredSize(child, axis) : child.Size()[axis];
}

float LineLayout::ShareOf(const SceneObject& child, std::size_t axis) const {
    const float share = m_Controls[axis] ? Layout::FlexibleSize(child, axis) : 0.0f;
    // Expanding gives at least one share even on an axis that is not controlled.
    return m_Expands[axis] ? std::max(share, 1.0f) : share;
}

float GridLayout::PreferredSize(std::size_t axis) const {
    // Rounds up: 7 members in 3 columns make 9 / 3 = 3 rows.
    const int rows = (static_cast<int>(Members().size()) + Columns() - 1) / Columns();
    const auto cells = static_cast<float>(axis == kHorizontal ? Columns() : rows);
    // The last cell has no gap after it. Without members there are 0 rows, and the limit keeps the
    // height at the bare padding.
    return PaddingAlong(axis) + std::max(0.0f, cells * (m_Cell[axis] + Spacing()[axis]) - Spacing()[axis]);
}

void GridLayout::Bind(Fields& fields) {
    LayoutGroup::Bind(fields);
    fields("cell", m_Cell);
    fields("columns", m_Columns);
}

void GridLayout::Arrange(std::size_t axis) {
    // The whole grid is aligned as one block, so a short last row starts at the same left edge as
    // the others.
    const float start = StartOf(PreferredSize(axis) - PaddingAlong(axis), axis);
    const int columns = Columns();
    int index = 0;
    for (SceneObject* child : Members()) {
        // With 3 columns, index 5 lands in column 2 of row 1, both counted from 0.
        const auto line = static_cast<float>(axis == kHorizontal ? index % columns : index / columns);
        Layout::Place(*child, axis, start + line * (m_Cell[axis] + Spacing()[axis]), m_Cell[axis]);
        ++index;
    }
}

int GridLayout::Columns() const {
    // Without a fixed number the count follows from the present width, for the rows too, so the
    // width must be settled before heights are asked for.
    return m_Columns > 0 ? m_Columns : CellsThatFit(m_Cell.x, kHorizontal);
}

}  // namespace kelvario
