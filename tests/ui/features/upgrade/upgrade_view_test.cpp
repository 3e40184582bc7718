/*
 * Buys upgrades through the list on the first tab and checks how rows look before, during and
 * after. Money is frozen at chosen amounts, since what can be afforded decides which buttons work
 * and where the list opens.
 */
#include "data/modules/data_upgrade_info_map.h"
#include "game/game_events.h"
#include "support/screen_test.h"

namespace kelvario {
namespace {

constexpr int kRug = 1;

class UpgradeViewTest : public ScreenTest {
protected:
    // Needs an item below its top level: at the top there is no next level to read a price from.
    static double NextPriceOf(int itemId) { return Player().GetNextLevelUpgradeInfoById(itemId)->UpgradePrice; }
};

TEST_F(UpgradeViewTest, ARowGoesFromLockedThroughItsStagesToMax) {
    const auto newLooks = Listen<NewSkinEventArgs>();
    // One short of the price, so the tap must leave the row locked.
    FreezeMoneyAt(NextPriceOf(kRug) - 1);
    Play("tap Tab1\nwait 0.5\ntap Rug/Buy");
    EXPECT_EQ(CountOf("Rug/Locked"), 1);
    EXPECT_EQ(CountOf("Rug/Level") + CountOf("Rug/TapGain") + CountOf("Rug/NextStar"), 0);

    FreezeMoneyAt(NextPriceOf(kRug));
    Play("tap Rug/Buy\nexpect-text Rug/Level Lv.1\nexpect-text Rug/TapGain %\nexpect-text Rug/IdleGain %");
    EXPECT_EQ(CountOf("Rug/Locked"), 0);
    EXPECT_EQ(Player().CurrentMoney(), 0);

    FreezeMoneyAt(1e12);
    // Holding the button keeps buying until the top level, where the button itself goes away.
    Play("hold Rug/Buy 3\nexpect-text Rug/Level Max\nexpect-no-target Rug/Buy");
    std::vector<int> stages;
    for (const NewSkinEventArgs& look : *newLooks) {
        stages.push_back(look.BigLevel);
    }
    EXPECT_EQ(stages, (std::vector{1, 2, 3, 4}));
    // One report for each level bought, the first single tap included.
    EXPECT_EQ(std::ssize(TrackedEvents("upgrade_item")), DataOf<DataUpgradeInfoMap>().GetUpgradeMaxLevelById(kRug));
}

TEST_F(UpgradeViewTest, TheListOpensAtTheFirstRowThatCanBeBought) {
    for (const int finished : {1, 2, 3}) {
        // Takes items 1 to 3 to the top, where no next level is found, which leaves Desk as the
        // first row that can be bought.
        while (Player().GetNextLevelUpgradeInfoById(finished)) {
            Player().DoUpgradeById(finished, 0);
        }
    }
    FreezeMoneyAt(1e12);
    // The last tap closes the list again, so that it opens afresh once the money is gone.
    Play("wait 0.1\nexpect-text Tab1/Count 2\ntap Tab1\nwait 0.5\nexpect-target Desk/Buy\ntap Tab1");
    FreezeMoneyAt(0);
    Play("tap Tab1\nwait 0.5\nexpect-no-target Desk/Buy");
    EXPECT_EQ(CountOf("Tab1/Badge"), 0);
}

}  // namespace

}  // namespace kelvario
