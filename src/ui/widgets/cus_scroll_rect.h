#pragma once

#include <array>

#include "engine/ui/scroll_view.h"

namespace kelvario {

class Scrollbar;

enum class ScrollbarVisibility { Permanent = 0, AutoHide = 1, AutoHideAndExpandViewport = 2 };

// The scroll view of the long screens. Its edges are much stiffer than those of a plain one, and it can have a
// scrollbar for each axis.
class CusScrollRect final : public ScrollView {
public:
    Scrollbar* GetScrollbar(std::size_t axis) const;
    void SetScrollbar(std::size_t axis, Scrollbar* scrollbar);

    void Bind(Fields& fields) override;

private:
    struct Bar {
        Handle<Scrollbar> scrollbar;
        ScrollbarVisibility visibility = ScrollbarVisibility::Permanent;
        float spacing = 0;
    };

    float RubberBandStrength() const override { return m_ElasticValue; }
    void OnCreate() override;
    void LateUpdate() override;

    void BindBar(Fields& fields, std::size_t axis, const std::string& name);
    void UpdateScrollbars();
    void UpdateScrollbarVisibility();
    bool NeedsScrolling(std::size_t axis) const;
    // What the scrollbar of this axis takes from the viewport while it shows.
    float RoomOf(std::size_t axis) const;
    void MakeRoomForScrollbars();

    float m_ElasticValue = 0.1f;
    std::array<Bar, 2> m_Bars;
    bool m_IsRoomStale = true;
};

}  // namespace kelvario
