/*
 * Computes the places of equal cells from the record count, the constraint and the group's size.
 * CellCounts settles columns and rows; PreferredSize turns cell counts into a length for the
 * parent layout, and SetChildrenAlongAxis turns each record's index into a column and a row. Lines
 * fill along the start axis, and the start corner only mirrors the resulting places.
 */
#include "ui/widgets/virtual_list/virtual_grid_layout_group.h"

#include "engine/core/numbers.h"
#include "engine/scene/fields.h"

namespace kelvario {

KV_REGISTER_COMPONENT(VirtualGridLayoutGroup);

float VirtualGridLayoutGroup::PreferredSize(std::size_t axis) const {
    int cells = CellCounts()[axis];
    if (m_Constraint == Constraint::Flexible) {
        // A flexible grid asks for a roughly square shape in width, so 10 records ask for 4
        // columns. Its height then follows from the columns that fit the current width, so the
        // width has to be settled first.
        cells = axis == kHorizontal ? Numbers::ToInt(std::ceil(std::sqrt(ChildCount())))
                                    : LinesNeeded(CellCounts()[kHorizontal]);
    }
    return PaddingAlong(axis) + LengthOf(cells, axis);
}

void VirtualGridLayoutGroup::Bind(Fields& fields) {
    VirtualLayoutGroup::Bind(fields);
    fields("cell", m_CellSize);
    fields("count", m_ConstraintCount);
    // Binding writes the field directly, so the value goes through the setter once more to be
    // raised to at least 1; LinesNeeded divides by it.
    SetConstraintCount(m_ConstraintCount);
    fields.Choice("start-axis", m_StartAxis, {{"horizontal", kHorizontal}, {"vertical", kVertical}});
    fields.Choice("start-corner", m_StartCorner,
                  {{"top-left", Corner::UpperLeft},
                   {"top-right", Corner::UpperRight},
                   {"bottom-left", Corner::LowerLeft},
                   {"bottom-right", Corner::LowerRight}});
    fields.Choice("constraint", m_Constraint,
                  {{"flexible", Constraint::Flexible},
                   {"columns", Constraint::FixedColumnCount},
                   {"rows", Constraint::FixedRowCount}});
}

void VirtualGridLayoutGroup::SetChildrenAlongAxis(std::size_t pass) {
    // The cells' places depend on both sides of the group, so all of the work waits for the second pass.
    if (pass != kVertical) {
        return;
    }
    const std::array<int, 2> counts = CellCounts();
    // An empty list with fixed columns and a vertical start axis has 0 rows, and the division by
    // perLine below needs at least 1.
    const int perLine = std::max(counts[m_StartAxis], 1);
    const bool mirrored[] = {m_StartCorner == Corner::UpperRight || m_StartCorner == Corner::LowerRight,
                             m_StartCorner == Corner::LowerLeft || m_StartCorner == Corner::LowerRight};
    for (const std::size_t axis : {kHorizontal, kVertical}) {
        const bool fillsFirst = axis == m_StartAxis;
        // Only the occupied cells count, so that a part-filled grid is aligned and mirrored as the
        // block one sees: 2 records in 3 fixed columns, filled horizontally, use 2 columns.
        const int used = std::max(1, std::min(counts[axis], fillsFirst ? ChildCount() : LinesNeeded(perLine)));
        const float start = StartOf(LengthOf(used, axis), axis);
        for (int i = 0; i < ChildCount(); ++i) {
            // With 3 per line, record 5 lands in column 2 of row 1; a right-hand start corner
            // turns column 2 into 3 - 1 - 2 = 0.
            const int cell = fillsFirst ? i % perLine : i / perLine;
            const auto place = static_cast<float>(mirrored[axis] ? used - 1 - cell : cell);
            SetChildAlongAxis(m_Children[i], axis, start + place * (m_CellSize + Spacing())[axis], m_CellSize[axis]);
        }
    }
}

std::array<int, 2> VirtualGridLayoutGroup::CellCounts() const {
    switch (m_Constraint) {
        case Constraint::FixedColumnCount:
            return {m_ConstraintCount, LinesNeeded(m_ConstraintCount)};
        case Constraint::FixedRowCount:
            return {LinesNeeded(m_ConstraintCount), m_ConstraintCount};
        case Constraint::Flexible:
            break;
    }
    return {CellsThatFit(m_CellSize.x, kHorizontal), CellsThatFit(m_CellSize.y, kVertical)};
}

int VirtualGridLayoutGroup::LinesNeeded(int cellsPerLine) const {
    // Division rounded up: 7 records at 3 per line need 3 lines. The argument must be above 0.
    return ChildCount() / cellsPerLine + (ChildCount() % cellsPerLine > 0 ? 1 : 0);
}

float VirtualGridLayoutGroup::LengthOf(int cells, std::size_t axis) const {
    // There is one gap fewer than cells: 3 cells of 100 with a spacing of 10 take 3 * 110 - 10 =
    // 320.
    return static_cast<float>(cells) * (m_CellSize[axis] + Spacing()[axis]) - Spacing()[axis];
}

}  // namespace kelvario
