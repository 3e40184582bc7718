#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/ui/layout_groups.h"
#include "ui/widgets/virtual_list/virtual_child.h"

namespace kelvario {

// A layout of records in place of children. It gives every row its rectangle and the content its whole size, and puts
// a row object on its record's rectangle when the list binds one.
class VirtualLayoutGroup : public LayoutGroup {
public:
    VirtualLayoutGroup() { SetAlignment({0.0f, 1.0f}); }

    const std::vector<VirtualChild>& Children() const { return m_Children; }
    int ChildCount() const { return static_cast<int>(m_Children.size()); }

    // These two lay the group out at once.
    void InitChildren(int count, float preferredWidth, float preferredHeight);
    void ChangeChildrenCount(int newCount, float preferredWidth, float preferredHeight);
    void ClearChildren() { m_Children.clear(); }

    void BindChild(int idx, SceneObject& row);
    void UnBindChild(int index);
    Rect GetChildRect(int idx) const;

    // In world units.
    Vec2 GetChildCenter(int idx) const;

    void SetCallback(std::function<void(int, SceneObject*)> onUnbind, std::function<void()> layoutEnd);

    // The range [first, last) of records outside of which none can overlap `view` (in the records' frame), for a layout
    // that keeps its records in order; none for one that does not.
    virtual std::optional<std::pair<int, int>> RecordsAcross(Rect /*view*/) const { return std::nullopt; }

protected:
    virtual void SetChildrenAlongAxis(std::size_t axis) = 0;
    static void SetChildAlongAxis(VirtualChild& child, std::size_t axis, float position, float size);

    std::vector<VirtualChild> m_Children;

private:
    void Arrange(std::size_t axis) final;
    void ReportUnbind(int index);
    bool CheckIndex(int idx, std::string_view operation) const;

    std::function<void(int, SceneObject*)> onChildUnbind;
    std::function<void()> onLayoutEnd;
};

}  // namespace kelvario
