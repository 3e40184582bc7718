/*
 * Fills a scrolling page with one row for each tool and sizes the panel to the screen. Opening the
 * page runs SetList, which passes each active row its tool and a callback to ShowGotEffect, so a
 * purchase reported by a row ends in the banner here. Scrolling goes through OnScroll, which works
 * the bottom shadow. _isShowBottomMask links the two: SetList decides whether the list is long
 * enough for a shadow, and OnScroll acts only if it is.
 */
#include "ui/features/tools/booster_view.h"

#include "data/modules/data_tools.h"
#include "engine/scene/fields.h"
#include "engine/scene/object_template.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "services/analytics/behavior_tracker_util.h"
#include "ui/features/tools/booster_view_item.h"
#include "ui/widgets/cus_scroll_rect.h"
#include "ui/widgets/screen_fitting.h"
#include "ui/widgets/tool_banner.h"

namespace kelvario {
namespace {

constexpr float kPanelWidth = 963;
constexpr float kTallPanelHeight = 1523;
constexpr float kShortPanelHeight = 1236;
constexpr float kTallScreen = 1.8888888f;
// So many rows fit on the panel; beyond them a shadow at the bottom says that the list goes on.
constexpr int kRowsInView = 4;
constexpr float kAtTheBottom = 0.01f;
constexpr double kSecondsPerMinute = 60;

}  // namespace

KV_REGISTER_COMPONENT(BoosterView);

void BoosterView::Bind(Fields& fields) {
    GameFormEx::Bind(fields);
    KV_FIELD(fields, mainRtf);
    KV_FIELD(fields, effectObj);
    KV_FIELD(fields, closeBtn);
    KV_FIELD(fields, item);
    KV_FIELD(fields, scroll);
    KV_FIELD(fields, maskBottomObj);
}

void BoosterView::OnInit(const std::any& userData) {
    GameFormEx::OnInit(userData);
    closeBtn->onClick.Connect(this, [this] { Close(); });
    scroll->onValueChanged.Connect(this, [this](Vec2) { OnScroll(); });
}

void BoosterView::OnOpen(const std::any& userData) {
    const Vec2 screen = SafeAreaUtil::ScreenRect().Size();
    // A width of zero counts as a short screen and is never divided by. A screen of 1080 by 2340
    // gives 2.17 and the tall panel, one of 1080 by 1920 gives 1.78 and the short one.
    const bool isTall = screen.x > 0 && screen.y / screen.x >= kTallScreen;
    mainRtf->SetSize({kPanelWidth, isTall ? kTallPanelHeight : kShortPanelHeight});
    GameFormEx::OnOpen(userData);
    // The form can be opened again, and a banner from an earlier purchase must not still be
    // showing.
    effectObj->Hide();
    SetList();
    BehaviorTrackerUtil::TrackShowBoosterPageEvent();
}

void BoosterView::SetList() {
    const auto& tools = DataOf<DataTools>().GetAllToolData();
    SceneObject& content = *scroll->Content();
    // Rows are kept between openings, and just the missing ones are made. With 4 rows and 6 tools
    // two are added; if there are 5 tools later, the sixth row is hidden below.
    while (content.ChildCount() < std::ssize(tools)) {
        Instantiate(*item, &content);
    }
    for (int i = 0; i < content.ChildCount(); ++i) {
        SceneObject& row = content.Child(i);
        row.SetActive(i < std::ssize(tools));
        if (row.IsActiveSelf()) {
            row.GetComponent<BoosterViewItem>()->Init(tools[static_cast<std::size_t>(i)],
                                                      [this](const DRTools& bought) { ShowGotEffect(bought); });
        }
    }
    // The scroll position is a share of the content's height, so the layout has to be up to date
    // before it is set. A position of 1 is the top.
    Layout::RebuildNow(content);
    scroll->SetVerticalNormalizedPosition(1);
    _isShowBottomMask = std::ssize(tools) > kRowsInView;
    maskBottomObj->SetActive(_isShowBottomMask);
}

void BoosterView::ShowGotEffect(const DRTools& tool) {
    // The banner names the tool's own time; the cards' bonus shows on the running tool.
    effectObj->Show(tool, tool.Param * kSecondsPerMinute);
}

void BoosterView::OnScroll() {
    // The position falls towards 0 at the bottom, so the shadow goes within the last hundredth of
    // the way. For a list that fits, it stays hidden as SetList left it.
    if (_isShowBottomMask) {
        maskBottomObj->SetActive(scroll->VerticalNormalizedPosition() >= kAtTheBottom);
    }
}

}  // namespace kelvario
