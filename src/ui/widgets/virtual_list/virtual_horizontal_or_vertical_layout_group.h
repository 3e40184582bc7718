/*
 * Declares a stacking layout whose direction is fixed at construction; the two final classes
 * differ only in the axis they pass. The size getters and the placing pass share one calculation
 * over the records, so what the group asks for and what it hands out follow the same rules.
 */
#pragma once

#include "ui/widgets/virtual_list/virtual_layout_group.h"

namespace kelvario {

// Stacks the records in one line. Template attributes, all true by default: control-width, control-height (the group
// sizes the rows), expand-width, expand-height (every row takes a share of the spare room).
class VirtualHorizontalOrVerticalLayoutGroup : public VirtualLayoutGroup {
public:
    bool ChildControlsSize(std::size_t axis) const { return m_ChildControl[axis]; }
    void SetChildControlsSize(std::size_t axis, bool controls) { SetProperty(m_ChildControl[axis], controls); }
    bool ChildForceExpand(std::size_t axis) const { return m_ChildForceExpand[axis]; }
    void SetChildForceExpand(std::size_t axis, bool expands) { SetProperty(m_ChildForceExpand[axis], expands); }

    // This and the two getters below walk all the records at each call; nothing is cached.
    float GetTotalMinSize(std::size_t axis) const { return CalcAlongAxis(axis).min; }
    float PreferredSize(std::size_t axis) const override { return CalcAlongAxis(axis).preferred; }
    float FlexibleSize(std::size_t axis) const override { return CalcAlongAxis(axis).flexible; }
    std::optional<std::pair<int, int>> RecordsAcross(Rect view) const override;
    void Bind(Fields& fields) override;

protected:
    explicit VirtualHorizontalOrVerticalLayoutGroup(std::size_t direction) : m_Direction(direction) {}

private:
    // The first two are lengths, while flexible is a weight for sharing spare room.
    struct Sizes {
        float min = 0.0f;
        float preferred = 0.0f;
        float flexible = 0.0f;
    };

    Sizes GetChildSizes(const VirtualChild& child, std::size_t axis) const;
    Sizes CalcAlongAxis(std::size_t axis) const;
    void SetChildrenAlongAxis(std::size_t axis) override;
    void SetChildrenAcross(std::size_t axis);
    // Puts a record into its room; a record whose size the group does not control keeps its size
    // and is aligned inside.
    void FitInto(VirtualChild& child, std::size_t axis, float start, float room) const;

    // The stacking axis, kHorizontal or kVertical; the arrays below are indexed by the same
    // constants.
    std::size_t m_Direction;
    bool m_ChildControl[2] = {true, true};
    bool m_ChildForceExpand[2] = {true, true};
};

class VirtualHorizontalLayoutGroup final : public VirtualHorizontalOrVerticalLayoutGroup {
public:
    VirtualHorizontalLayoutGroup() : VirtualHorizontalOrVerticalLayoutGroup(kHorizontal) {}
};

class VirtualVerticalLayoutGroup final : public VirtualHorizontalOrVerticalLayoutGroup {
public:
    VirtualVerticalLayoutGroup() : VirtualHorizontalOrVerticalLayoutGroup(kVertical) {}
};

}  // namespace kelvario
