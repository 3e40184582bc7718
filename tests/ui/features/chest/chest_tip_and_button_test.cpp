/*
 * Checks how the chest tip bubble lays out its chances and which chest the button in the studio
 * shows. The bubble test swaps in a box table for each case and reads the rows back from the
 * scene, while the button test adds chests and compares the sprite name and the count.
 */
#include "data/modules/data_box.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "engine/text/text.h"
#include "engine/ui/layout_groups.h"
#include "support/screen_test.h"
#include "ui/features/chest/chest_shop_tip_view.h"

namespace kelvario {
namespace {

using ChestTipAndButtonTest = ScreenTest;

TEST_F(ChestTipAndButtonTest, TheBubbleListsTheChancesRarestFirstAndOpensTowardsTheMiddle) {
    struct Case {
        std::vector<int> percent;
        float x;
        std::vector<std::string> rows;
        float spacing;
        float side;
    };
    // Chances are given from the commonest quality up and listed in reverse, without the zeros:
    // {70, 30, 0} becomes 30%, 70%. Up to two rows stand 60 apart, three close up to 20. A chest
    // at x = 2 puts the bubble at -260 and one at x = -2 puts it at 260; x = 0 counts as the left
    // side.
    const Case cases[] = {
        {{70, 30, 0}, 2, {"30%", "70%"}, 60, -260},
        {{60, 30, 10}, -2, {"10%", "30%", "60%"}, 20, 260},
        {{100, 0, 0}, 0, {"100%"}, 60, 260},
    };
    DRBox box = *DataOf<DataBox>().GetBoxDataByType(EnumBox::SmallBox);
    for (const Case& test : cases) {
        box.Percent = test.percent;
        ReplaceTable<DataBox>(std::vector{box});
        UIExtension::OpenUIForm(EnumUIForm::ChestShopTipView, ChestShopTipModel::Create(EnumBox::SmallBox, {test.x, 0}),
                                true, false);
        Play("until ChestShopTipView 1\nwait 0.5\nexpect-text ChestShopTipView/Title Fan Mail");
        std::vector<std::string> rows;
        // The rows are read in child order, so the comparison covers their order as well as their
        // texts.
        for (const SceneObject* row : Shown("ChestShopTipView/Chances").Children()) {
            for (const SceneObject* part : row->Children()) {
                if (part->Name() == "Percent") {
                    rows.push_back(part->GetComponent<Text>()->GetText());
                }
            }
        }
        EXPECT_EQ(rows, test.rows);
        EXPECT_EQ(Shown("ChestShopTipView/Chances").GetComponent<LayoutGroup>()->Spacing().x, test.spacing);
        EXPECT_EQ(Shown("ChestShopTipView/Bubble").LocalPosition().x, test.side);
        Play("tap TapArea\nwait 0.3\nexpect-closed ChestShopTipView");
    }
}

TEST_F(ChestTipAndButtonTest, TheChestButtonShowsTheChestThatOpensNextAndHowManyWait) {
    const auto picture = [] { return Shown("ChestSlot/Chest/Open").GetComponent<Image>()->GetSprite()->Name(); };
    Play("wait 0.5\nexpect-no-target ChestSlot/Chest/Open");
    Player().AddBox(EnumBox::SmallBox, 1, "task");
    Play("wait 0.2\nexpect-text ChestSlot/Chest/Count 1");
    EXPECT_THAT(picture(), testing::EndsWith("Chest_1_Small_Normal"));
    Player().AddBox(EnumBox::BigBox, 1, "task");
    // The big chest takes over the picture although it came second, while the count covers both.
    Play("wait 0.2\nexpect-text ChestSlot/Chest/Count 2");
    EXPECT_THAT(picture(), testing::EndsWith("Chest_2_Small_Normal"));

    // The event's studio keeps chests of its own, in its own look.
    ChangeWorld(10001);
    // Two chests still wait in the first studio, yet the button is gone here and later counts from
    // 1.
    Play("wait 1\nexpect-no-target ChestSlot/Chest/Open");
    Player().AddBox(EnumBox::BigBox, 1, "event");
    Play("wait 0.2\nexpect-text ChestSlot/Chest/Count 1");
    EXPECT_THAT(picture(), testing::EndsWith("Chest_2_Small_10001"));
}

}  // namespace
}  // namespace kelvario
