/*
 * Adds scrollbars to the scroll view and keeps both in step: a bar's value moves the content, and
 * a scroll updates the bars. LateUpdate first lets the base view do its work, then shows or hides
 * the bars, and lays out the viewport only if m_IsRoomStale was set, as by a new bar or a change
 * of visibility. The two axes share the code through an index, 0 or 1.
 */
#include "ui/widgets/cus_scroll_rect.h"

#include "engine/scene/fields.h"
#include "engine/ui/layout.h"
#include "ui/widgets/scrollbar.h"

namespace kelvario {
namespace {

constexpr std::array kAxes{kHorizontal, kVertical};
// Keeps a rounding error in the sizes from showing a bar for content that just fits.
constexpr float kOverflowTolerance = 0.01f;

constexpr std::size_t Across(std::size_t axis) {
    return 1 - axis;
}

}  // namespace

KV_REGISTER_COMPONENT(CusScrollRect);

void CusScrollRect::Bind(Fields& fields) {
    ScrollView::Bind(fields);
    KV_FIELD(fields, m_ElasticValue);
    BindBar(fields, kHorizontal, "m_HorizontalScrollbar");
    BindBar(fields, kVertical, "m_VerticalScrollbar");
}

void CusScrollRect::BindBar(Fields& fields, std::size_t axis, const std::string& name) {
    Handle<Scrollbar> scrollbar;
    fields.Optional(name, scrollbar);
    SetScrollbar(axis, scrollbar.Get());
    fields(name + "Spacing", m_Bars[axis].spacing);
    fields.Choice(name + "Visibility", m_Bars[axis].visibility,
                  {{"Permanent", ScrollbarVisibility::Permanent},
                   {"AutoHide", ScrollbarVisibility::AutoHide},
                   {"AutoHideAndExpandViewport", ScrollbarVisibility::AutoHideAndExpandViewport}});
}

Scrollbar* CusScrollRect::GetScrollbar(std::size_t axis) const {
    return m_Bars[axis].scrollbar.Get();
}

void CusScrollRect::SetScrollbar(std::size_t axis, Scrollbar* scrollbar) {
    if (Scrollbar* old = GetScrollbar(axis)) {
        // Otherwise the replaced bar would go on moving the content.
        old->onValueChanged.Disconnect(this);
    }
    m_Bars[axis].scrollbar = scrollbar;
    m_IsRoomStale = true;
    if (scrollbar) {
        scrollbar->onValueChanged.Connect(this, [this, axis](float value) {
            if (IsActiveAndEnabled()) {
                SetNormalizedPosition(value, axis);
            }
        });
    }
}

void CusScrollRect::OnCreate() {
    onValueChanged.Connect(this, [this](Vec2) { UpdateScrollbars(); });
}

void CusScrollRect::LateUpdate() {
    if (!Content()) {
        return;
    }
    ScrollView::LateUpdate();
    UpdateScrollbarVisibility();
    // Comes after the visibility check, which may have set the flag in this very frame.
    if (std::exchange(m_IsRoomStale, false)) {
        MakeRoomForScrollbars();
        UpdateScrollbars();
    }
}

void CusScrollRect::UpdateScrollbars() {
    for (const std::size_t axis : kAxes) {
        if (Scrollbar* scrollbar = GetScrollbar(axis)) {
            // The handle shrinks while the content is pulled past an edge.
            const float shown = ViewBounds().Size()[axis] - std::abs(CalculateOffset({})[axis]);
            const float whole = ContentBounds().Size()[axis];
            // A view of 200 over content of 800 gives 0.25; pulled 40 past an edge, 160 / 800
            // gives 0.2. Empty content gets a full handle.
            scrollbar->Show(NormalizedPosition()[axis], whole > 0 ? shown / whole : 1);
        }
    }
}

void CusScrollRect::UpdateScrollbarVisibility() {
    for (const std::size_t axis : kAxes) {
        Scrollbar* scrollbar = GetScrollbar(axis);
        if (!scrollbar) {
            continue;
        }
        const bool scrolls = axis == kHorizontal ? settings.horizontal : settings.vertical;
        // The automatic bars go by the overflow alone, whatever the settings allow.
        const bool shows = m_Bars[axis].visibility == ScrollbarVisibility::Permanent ? scrolls : NeedsScrolling(axis);
        if (scrollbar->Object().IsActiveSelf() != shows) {
            scrollbar->Object().SetActive(shows);
            m_IsRoomStale = true;
        }
    }
}

bool CusScrollRect::NeedsScrolling(std::size_t axis) const {
    return ContentBounds().Size()[axis] > ViewBounds().Size()[axis] + kOverflowTolerance;
}

float CusScrollRect::RoomOf(std::size_t axis) const {
    const Bar& bar = m_Bars[axis];
    // Doesn't ask whether the bar shows now; MakeRoomForScrollbars uses NeedsScrolling for that.
    const bool takesRoom = bar.scrollbar && bar.visibility == ScrollbarVisibility::AutoHideAndExpandViewport &&
                           bar.scrollbar->Object().Parent() == &Object() && Viewport().Parent() == &Object();
    return takesRoom ? bar.scrollbar->Object().Size()[Across(axis)] + bar.spacing : 0;
}

void CusScrollRect::MakeRoomForScrollbars() {
    if (RoomOf(kHorizontal) == 0 && RoomOf(kVertical) == 0) {
        return;
    }
    // Starts from the full area, or the room taken last time would count against the content.
    Viewport().Stretch();
    Vec2 taken;
    // Room for one bar can make the other necessary, so the first axis is asked again.
    for (const std::size_t axis : {kVertical, kHorizontal, kVertical}) {
        // In a 100 by 100 view with room of 10 for each bar, content 120 wide and 95 high first
        // needs only the horizontal one. That leaves a height of 90, so the third pass finds 95 >
        // 90 and makes room for the vertical one too.
        Layout::RebuildNow(*Content());
        if (NeedsScrolling(axis)) {
            taken[Across(axis)] = RoomOf(axis);
            Viewport().Stretch({.right = taken.x, .bottom = taken.y});
        }
    }
    const Vec2 size = Object().Size();
    if (const float room = RoomOf(kHorizontal); room > 0) {
        // RoomOf includes the spacing, which stays empty between bar and viewport. With a height
        // of 400 and a thickness of 20, the top inset of 380 leaves the bar the lowest 20.
        const float thickness = room - m_Bars[kHorizontal].spacing;
        GetScrollbar(kHorizontal)->Object().Stretch({.top = size.y - thickness, .right = taken.x});
    }
    if (const float room = RoomOf(kVertical); room > 0) {
        const float thickness = room - m_Bars[kVertical].spacing;
        GetScrollbar(kVertical)->Object().Stretch({.left = size.x - thickness, .bottom = taken.y});
    }
}

}  // namespace kelvario
