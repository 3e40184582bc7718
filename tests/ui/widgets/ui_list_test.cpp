/*
 * Checks a virtual list, which keeps a record for each row but builds objects just for the rows in
 * view. The layout group holds the records and their places, and UIList turns the visible ones
 * into children and reports what it creates and hides. The tests fill a list with InitListView,
 * scroll or resize it, run frames so that it can follow, and compare the rows that are left.
 */
#include "ui/widgets/virtual_list/ui_list.h"

#include <gmock/gmock.h>

#include "engine/ui/scroll_view.h"
#include "support/engine_test.h"
#include "ui/widgets/virtual_list/virtual_grid_layout_group.h"

namespace kelvario {
namespace {

using testing::ElementsAre;

// A view 300 high over rows of 100.
class UIListTest : public EngineTest {
protected:
    // The layout's markup goes onto the same object as the UIList. Both callbacks are connected
    // before a test calls InitListView, so the very first rows are recorded too.
    UIList& BuildList(const std::string& layout) {
        SceneObject& view = Build(R"(<Object size="300"><ScrollView content="Rows"/>
            <Object name="Row" size="100" active="false"/>
            <Object name="Rows" anchor="top" pivot="0.5 1" size="300 0"><FitContent height="true"/><UIList row="Row"/>)" +
                                  layout + "</Object></Object>");
        UIList& list = *view.GetComponentInChildren<UIList>();
        list.OnItemCreated.Connect({}, [this](int index, SceneObject&) { m_Shown.push_back(index); });
        list.OnItemHided.Connect({}, [this](int index) { m_Hidden.push_back(index); });
        return list;
    }

    std::vector<int> m_Shown;
    std::vector<int> m_Hidden;
};

TEST_F(UIListTest, OnlyTheRowsInViewExistAndAJumpReusesThem) {
    UIList& list = BuildList("<VirtualVerticalLayoutGroup/>");
    list.InitListView(10'000);
    EXPECT_EQ(list.Object().Height(), 1'000'000);

    // Position 0 is the bottom end and 1 the top.
    list.ScrollRect()->SetVerticalNormalizedPosition(0);
    RunFrames(2);
    // The jump goes straight from the first three rows to the last three, so the thousands between
    // them are not built on the way. Three children at the end show that the hidden objects serve
    // the new rows.
    EXPECT_THAT(m_Shown, ElementsAre(0, 1, 2, 9997, 9998, 9999));
    EXPECT_THAT(m_Hidden, ElementsAre(2, 1, 0));
    EXPECT_EQ(list.Object().ChildCount(), 3);
    EXPECT_EQ(list.GetItem(0), nullptr);
    EXPECT_EQ(list.GetItem(9999)->CanvasBounds(), (Rect{{-150, -150}, {150, -50}}));
}

TEST_F(UIListTest, ShrinkingAndCleaningLeaveNoRowBehind) {
    UIList& list = BuildList("<VirtualVerticalLayoutGroup spacing='10'/>");
    list.InitListView(3);
    // Three rows of 100 and two gaps of 10.
    EXPECT_EQ(list.Object().Height(), 320);
    // The count is changed on the layout and not through the list, which still has to give up rows
    // 1 and 2.
    list.VirtualLayout()->ChangeChildrenCount(1, 100, 100);
    EXPECT_THAT(m_Hidden, ElementsAre(1, 2));

    list.Clean();
    // The record outlives the cleaning, but must no longer point at a row object.
    EXPECT_FALSE(list.VirtualLayout()->Children()[0].uiRect);
    list.Refresh(1);
    EXPECT_THAT(list.GetAllItem(), ElementsAre(&list.Object().Child(0)));
}

TEST_F(UIListTest, ACleanedListStaysEmptyThroughScrollingUntilItIsFilledAgain) {
    UIList& list = BuildList("<VirtualVerticalLayoutGroup/>");
    list.InitListView(10);
    RunFrames(2);
    list.Clean();
    // The records of ten rows were laid out before the cleaning. Scrolling makes the list look at
    // what is in view again, and that must not bring the rows back.
    list.ScrollRect()->SetVerticalNormalizedPosition(0.5f);
    RunFrames(2);
    EXPECT_EQ(list.Object().ChildCount(), 0) << "rows came back under whatever stands in their place";
    list.InitListView(10);
    RunFrames(2);
    EXPECT_GT(list.Object().ChildCount(), 0);
}

TEST_F(UIListTest, RowsHeldApartShowExactlyThoseThatOverlapTheView) {
    SceneObject& view = Build(R"(<Object size="300"><ScrollView content="Rows"/>
        <Object name="Row" size="100" active="false"/>
        <Object name="Rows" anchor="top" pivot="0.5 1" size="300 0"><FitContent height="true"/>
          <UIList row="Row" rows="Holder"/><VirtualVerticalLayoutGroup spacing="25"/>
          <Object name="Holder" stretch="0"/></Object></Object>)");
    UIList& list = *view.GetComponentInChildren<UIList>();
    list.InitListView(1'000);
    SceneObject& holder = *view.Find("Holder");
    for (const float position : {1.0f, 0.731f, 0.5f, 0.02f, 0.0f}) {
        list.ScrollRect()->SetVerticalNormalizedPosition(position);
        RunFrames(2);
        // The view in the records' frame, whose origin is the list's top left corner.
        std::vector<int> expected;
        // CanvasToLocal gives a height in the list's own frame, and subtracting its top edge makes
        // 0 the top of the list, with negative values below. GetChildRect counts the same way, so
        // the two can be compared.
        const float top = list.Object().CanvasToLocal(view.CanvasBounds().max).y - list.Object().LocalRect().max.y;
        const float bottom = list.Object().CanvasToLocal(view.CanvasBounds().min).y - list.Object().LocalRect().max.y;
        for (int index = 0; index < 1'000; ++index) {
            const Rect rect = list.VirtualLayout()->GetChildRect(index);
            // Strict comparisons: a row that merely touches the edge of the view is not expected.
            if (rect.max.y > bottom && rect.min.y < top) {
                expected.push_back(index);
            }
        }
        std::vector<int> shown;
        for (int index = 0; index < 1'000; ++index) {
            if (list.GetItem(index)) {
                shown.push_back(index);
            }
        }
        EXPECT_FALSE(expected.empty()) << position;
        EXPECT_EQ(shown, expected) << position;
        // Rows repeat every 125. A view of 300 can hold the last 10 of one row, a gap, a full row,
        // a gap, another full row, a gap and 15 of a fourth, but not a fifth.
        EXPECT_LE(holder.ChildCount(), 4) << "rows of 100 a quarter apart in a view of 300";
    }
    EXPECT_EQ(list.Object().ChildCount(), 1) << "the rows are in the holder";
}

TEST_F(UIListTest, AGridFillsFromItsStartCorner) {
    UIList& list = BuildList("<VirtualGridLayoutGroup constraint='columns' count='3'/>");
    auto& grid = dynamic_cast<VirtualGridLayoutGroup&>(*list.VirtualLayout());
    list.InitListView(7);
    // Seven cells in three columns put the last one alone in the third row, at 0 across and 200
    // down. Counted from the lower right corner, the same cell lies at 200 across in the top row.
    EXPECT_EQ(grid.Children()[6].start, (Vec2{0, 200}));
    grid.SetStartCorner(VirtualGridLayoutGroup::Corner::LowerRight);
    RunFrames();
    EXPECT_EQ(grid.Children()[6].start, (Vec2{200, 0}));
}

}  // namespace
}  // namespace kelvario
