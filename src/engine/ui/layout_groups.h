#pragma once

#include <vector>

#include "engine/ui/layout.h"

namespace kelvario {

// Places its object's active children. Template attributes: padding, spacing, align (as an anchor: top-left,
// center...).
class LayoutGroup : public LayoutController, public LayoutSource {
public:
    Insets Padding() const { return m_Padding; }
    void SetPadding(Insets padding);
    Vec2 Spacing() const { return m_Spacing; }
    void SetSpacing(Vec2 spacing);
    void SetSpacing(float spacing) { SetSpacing({spacing, spacing}); }

    // Where spare room leaves the children, as an anchor: (0, 1) is the top left.
    Vec2 Alignment() const { return m_Alignment; }
    void SetAlignment(Vec2 alignment);

    void Bind(Fields& fields) override;

protected:
    std::vector<SceneObject*> Members() const;
    float PaddingAlong(std::size_t axis) const;
    float InnerSize(std::size_t axis) const;
    int CellsThatFit(float cellLength, std::size_t axis) const;

    // Where a block of this length begins, measured from the left or the top edge.
    float StartOf(float length, std::size_t axis) const;

    template <class T>
    void SetProperty(T& property, T value) {
        if (std::exchange(property, value) != value) {
            MarkDirty();
        }
    }

private:
    Insets m_Padding;
    Vec2 m_Spacing;
    Vec2 m_Alignment{0.5f, 0.5f};
};

// Children in one line. They keep their own sizes, unless control-width or control-height gives them their preferred
// ones; then flexible children share the left-over room, and with expand-width or expand-height all of them do.
class LineLayout : public LayoutGroup {
public:
    float PreferredSize(std::size_t axis) const override;
    void Bind(Fields& fields) override;

protected:
    explicit LineLayout(std::size_t direction) : m_Direction(direction) {}

private:
    void Arrange(std::size_t axis) override;
    float LengthOf(const SceneObject& child, std::size_t axis) const;
    float ShareOf(const SceneObject& child, std::size_t axis) const;

    std::size_t m_Direction;
    bool m_Controls[2] = {};
    bool m_Expands[2] = {};
};

class HorizontalLayout final : public LineLayout {
public:
    HorizontalLayout() : LineLayout(kHorizontal) {}
};

class VerticalLayout final : public LineLayout {
public:
    VerticalLayout() : LineLayout(kVertical) {}
};

// Equal cells, row by row. Template attributes: cell, columns (0 for as many as fit).
class GridLayout final : public LayoutGroup {
public:
    Vec2 CellSize() const { return m_Cell; }

    float PreferredSize(std::size_t axis) const override;
    void Bind(Fields& fields) override;

private:
    void Arrange(std::size_t axis) override;
    int Columns() const;

    Vec2 m_Cell{100.0f, 100.0f};
    int m_Columns = 0;
};

}  // namespace kelvario
