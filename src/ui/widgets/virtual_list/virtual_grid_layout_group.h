#pragma once

#include <array>

#include "ui/widgets/virtual_list/virtual_layout_group.h"

namespace kelvario {

// Puts the records into equal cells. Template attributes: cell, start-corner (top-left and so on), start-axis
// (horizontal, vertical), constraint (flexible, columns, rows) and count.
class VirtualGridLayoutGroup final : public VirtualLayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Corner StartCorner() const { return m_StartCorner; }
    void SetStartCorner(Corner corner) { SetProperty(m_StartCorner, corner); }
    std::size_t StartAxis() const { return m_StartAxis; }
    void SetStartAxis(std::size_t axis) { SetProperty(m_StartAxis, axis); }
    Vec2 CellSize() const { return m_CellSize; }
    void SetCellSize(Vec2 size) { SetProperty(m_CellSize, size); }
    Constraint GetConstraint() const { return m_Constraint; }
    void SetConstraint(Constraint constraint) { SetProperty(m_Constraint, constraint); }
    int ConstraintCount() const { return m_ConstraintCount; }
    void SetConstraintCount(int count) { SetProperty(m_ConstraintCount, std::max(count, 1)); }

    float PreferredSize(std::size_t axis) const override;
    void Bind(Fields& fields) override;

private:
    void SetChildrenAlongAxis(std::size_t axis) override;

    // Columns and rows: as the constraint says, or as many as fit.
    std::array<int, 2> CellCounts() const;
    int LinesNeeded(int cellsPerLine) const;
    float LengthOf(int cells, std::size_t axis) const;

    Corner m_StartCorner = Corner::UpperLeft;
    std::size_t m_StartAxis = kHorizontal;
    Vec2 m_CellSize{100.0f, 100.0f};
    Constraint m_Constraint = Constraint::Flexible;
    int m_ConstraintCount = 2;
};

}  // namespace kelvario
