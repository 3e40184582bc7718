/*
 * Plays out the reward for time away. The fixture sends the player off for an hour, waits for the
 * page and records what is owed; the tests then collect it through an ad, by closing the page, or
 * leave it unpaid across a restart.
 */
#include "support/screen_test.h"

namespace kelvario {
namespace {

class OfflineViewTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        Play("away 3600\nuntil OfflineView 1\nwait 0.5");
        // With the balance held at zero, the tests can compare it with the reward directly.
        FreezeMoneyAt(0);
        m_Earned = Player().GetOfflineRewardCount();
        ASSERT_GT(m_Earned, 0);
    }

    double m_Earned = 0;
};

TEST_F(OfflineViewTest, AWatchedAdPaysThreeTimes) {
    Play("expect-text OfflineView/WatchAd CLAIM x3\ntap OfflineView/WatchAd");
    WatchAdToTheEnd();
    EXPECT_FALSE(Game().IsOpen("OfflineView"));
    EXPECT_EQ(Player().CurrentMoney(), 3 * m_Earned);
}

TEST_F(OfflineViewTest, ACancelledAdPaysNothingAndAnyCloseThenPaysOnce) {
    Play("tap OfflineView/WatchAd\nwait 0.5\ntap AdSheet/Close\nwait 1\nexpect-open OfflineView");
    EXPECT_EQ(Player().CurrentMoney(), 0);
    Open(EnumUIForm::MapView);
    EXPECT_EQ(Player().CurrentMoney(), m_Earned);
    EXPECT_EQ(Player().GetOfflineRewardCount(), 0);
}

TEST_F(OfflineViewTest, AFurtherAbsenceAddsUpAndAShutDownKeepsItUnpaid) {
    // One hour plus 1800 seconds makes 1.5.
    Play("expect-text TimeAway/Label 1h/2h\naway 1800\nwait 0.5\nexpect-text TimeAway/Label 1.5h/2h");
    Reboot();
    Play("until OfflineView 1\nwait 0.3\nexpect-text TimeAway/Label 1.5h/2h");
    EXPECT_LT(Player().CurrentMoney(), m_Earned);
}

}  // namespace

}  // namespace kelvario
