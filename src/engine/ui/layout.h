#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/layout_source.h"

namespace kelvario {

// Layout happens by itself near the end of each frame in which something that it depends on has changed.
namespace Layout {

// For code that must measure at once: lays out this object and all that is active below it.
void RebuildNow(SceneObject& root);

// Does now what would have been done near the end of the frame.
void RebuildPending();

// What the object's layout sources ask for. Without an opinion: its present size, and no share of the left-over room.
float PreferredSize(const SceneObject& object, std::size_t axis);
float FlexibleSize(const SceneObject& object, std::size_t axis);

// Puts a child `start` from its parent's left or top edge, `length` long.
void Place(SceneObject& child, std::size_t axis, float start, float length);

}  // namespace Layout

// The base of the components that size or place something in a layout pass.
class LayoutController : public Component {
public:
    void MarkDirty();

protected:
    // All widths are arranged, from the top of the tree down, before all heights.
    virtual void Arrange(std::size_t axis) = 0;

    // Those that size their own object go before those that place its children.
    virtual bool SizesItself() const { return false; }

    void OnEnable() override { MarkDirty(); }
    void OnLayoutInvalid() override { MarkDirty(); }

private:
    friend void Layout::RebuildNow(SceneObject& root);
    friend void Layout::RebuildPending();

    bool m_IsDirty = false;
};

// Gives its object the size that the object's text or layout prefers. Template attributes: width, height (true to fit).
class FitContent final : public LayoutController {
public:
    bool Fits(std::size_t axis) const { return axis == kHorizontal ? m_FitsWidth : m_FitsHeight; }
    void Bind(Fields& fields) override;

private:
    void Arrange(std::size_t axis) override;
    bool SizesItself() const override { return true; }

    bool m_FitsWidth = false;
    bool m_FitsHeight = false;
};

// Overrules what its object would ask of a layout. Template attributes: minimum, preferred, flexible ("x y"; -1 for no
// opinion), ignore (the parent's layout leaves it alone).
class LayoutElement final : public Component, public LayoutSource {
public:
    bool IsIgnored() const { return m_IsIgnored; }
    void SetPreferredSize(Vec2 size);

    float MinSize(std::size_t axis) const { return m_Minimum[axis]; }
    float PreferredSize(std::size_t axis) const override { return std::max(m_Minimum[axis], m_Preferred[axis]); }
    float FlexibleSize(std::size_t axis) const override { return m_Flexible[axis]; }
    int LayoutPriority() const override { return 1; }
    void Bind(Fields& fields) override;

private:
    Vec2 m_Minimum{-1.0f, -1.0f};
    Vec2 m_Preferred{-1.0f, -1.0f};
    Vec2 m_Flexible{-1.0f, -1.0f};
    bool m_IsIgnored = false;
};

}  // namespace kelvario
