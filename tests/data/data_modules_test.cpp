/*
 * Checks the data modules through a started game. Most tests replace a module's table with a few
 * literal rows, ask the module or the player for a result, and compare it with a value worked out
 * from those rows or with the text left in the settings. Start() has to come first, because it
 * sets up the player and modules that the rows then replace. Rows are given as comma-separated
 * cells, so an expected number can be traced to its cell.
 */
#include "data/modules/data_box.h"
#include "data/modules/data_bullet_screen.h"
#include "data/modules/data_character.h"
#include "data/modules/data_chat.h"
#include "data/modules/data_map.h"
#include "data/modules/data_map_task.h"
#include "data/modules/data_sound.h"
#include "data/modules/data_story.h"
#include "data/modules/data_task_box.h"
#include "data/modules/data_ui.h"
#include "data/modules/data_unlock_fans_reward.h"
#include "data/modules/data_upgrade_item.h"
#include "data/player_test.h"

namespace kelvario {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;
using DataModulesTest = PlayerTest;

TEST_F(DataModulesTest, LaddersCompoundAndAreSharedWithinAType) {
    Start();
    // Items 1 and 2 share a type, while item 5 belongs to another map and therefore has no type to
    // report below (-1).
    UseRows<DataUpgradeItem, DRUpgradeItem>({"1,A,1,1,a", "2,B,1,1,b", "3,C,2,1,c", "4,D,3,1,d", "5,Elsewhere,1,2,e"});
    // The third cell names an item, the fourth its level and the eighth the price. Item 1 has
    // levels 1 to 3, which item 2 shares through its type, item 3 has levels 0 to 2, and item 4
    // has no rows.
    UseRows<DataUpgradeInfoMap, DRUpgradeInfoMap>({"1,0,1,1,1,2,0,0,1", "2,0,1,2,1,3,0,50,1", "3,0,1,3,2,5,1,70,2",
                                                   "4,0,3,0,1,0,0,0,1", "5,0,3,1,1,1,0,20,1", "6,0,3,2,2,1,0,50,1"});
    // With no levels in the settings, the items start from the new ladders: 1 and 2 at their first
    // level 1, item 3 at its first level 0, and item 4, which has no ladder, at 1.
    Store().RemoveSetting("UserGameData.UserUpgradeInfo1");
    Player().InitUpgradeInfo(true);
    const auto& ladders = DataOf<DataUpgradeInfoMap>();
    const auto& items = DataOf<DataUpgradeItem>();

    EXPECT_EQ(Saved("UserUpgradeInfo1"), "1,1,0,1");
    // Two levels add up to 2 + 3 = 5. The third adds 5 and has the factor 2 in its last cell,
    // which fits (5 + 5) * 2 = 20, asked for through item 2 to show the sharing.
    EXPECT_EQ(ladders.GetIdleAdditionByIdAndLevel(1, 2), 5);
    EXPECT_EQ(ladders.GetIdleAdditionByIdAndLevel(2, 3), 20);
    EXPECT_EQ(ladders.GetIdleAdditionByIdAndLevel(4, 3), 0);
    // The second big level starts at level 3, so 3 closes the first pair and opens the second; 0
    // stands where there is no further border.
    EXPECT_THAT(ladders.GetUpgradeBigLevelInfoByIdAndBigLevel(1, 1), Pair(0, 3));
    EXPECT_THAT(ladders.GetUpgradeBigLevelInfoByIdAndBigLevel(1, 2), Pair(3, 0));
    EXPECT_TRUE(ladders.IsLockedById(3));
    EXPECT_FALSE(ladders.IsLockedById(1));
    EXPECT_EQ(items.GetUpgradeItemTypeById(5), -1);
    EXPECT_THAT(items.GetValidUpgradeItemIds({3}, 1), ElementsAre(1, 2));
    EXPECT_THAT(items.GetValidUpgradeTypeIds(3), ElementsAre(1));
    // Items 1 and 2 still need 50 + 70 each and item 3 needs 20 + 50, which makes 120 + 120 + 70 =
    // 310.
    EXPECT_EQ(Player().GetAllUpgradeItemToMaxLevelMoney(), 310);
    EXPECT_EQ(DataExtension::GetCheapestUpgradeItemId(), 3);

    Buy(3);
    // Having left level 0, item 3 is no longer locked and joins the valid ids. Its next level
    // costs 50, as much as that of items 1 and 2.
    EXPECT_THAT(items.GetValidUpgradeItemIds({3}, 1), ElementsAre(1, 2, 3));
    EXPECT_EQ(DataExtension::GetCheapestUpgradeItemId(), 1) << "of equal prices the first";
    Buy(3);
    // Three items with two steps each make six steps, and the two purchases of item 3 are 2 / 6 of
    // them.
    EXPECT_FLOAT_EQ(Player().GetCurrentMapProgress(), 1.0F / 3);
    // The balance is noted before the refused upgrade, to show that a refusal takes no money.
    const double money = Player().CurrentMoney();
    EXPECT_FALSE(Player().DoUpgradeById(3, 10)) << "at its last level";
    EXPECT_EQ(Player().CurrentMoney(), money);
}

TEST_F(DataModulesTest, AnItemThatIsNotTrackedIsNotReportedAsBought) {
    Start();
    // The ladder knows item 77, but the player's levels were set up by Start() for the map's own
    // items, so there is no level to raise and the upgrade has to return false.
    UseRows<DataUpgradeInfoMap, DRUpgradeInfoMap>({"1,0,77,1,1,0,0,0,1", "2,0,77,2,2,1,1,5,1"});
    EXPECT_FALSE(Player().DoUpgradeById(77, 5));
    EXPECT_EQ(Player().GetUpgradeCount(), 0);
}

// The saved ids say in which order the levels were written. Where they are good, even in another order or naming an
// item that the map no longer has, each level goes to its id; where they are damaged, the levels go to the map's items
// in order, as the game writes them, and the error names the key.
TEST_F(DataModulesTest, SavedLevelsArePairedWithTheirIdsAndOutliveDamagedIds) {
    struct Case {
        // Names the round in a failure message. The field kept holds the levels expected after
        // loading, in the order of the map's items, and error a part of the expected message,
        // where empty means that nothing may be reported.
        std::string name;
        std::string ids;
        std::string levels;
        std::string kept;
        std::string error;
    };
    // These are the ids of the map's thirteen items in table order, which is also the order in
    // which they are written back.
    const std::string inOrder = "1,2,3,4,5,6,7,8,9,10,11,12,13";
    const std::string levels = "5,4,3,2,1,1,1,1,1,1,1,1,1";
    const std::string idsDamaged = "UserGameData.UserUpgradeInfoId1 does not say";
    // In the mixed case, level 6 goes to item 4, 3 belongs to the unknown 999 and is dropped,
    // "oops" and -7 become 0 for items 2 and 3, and 2 goes to item 1. Items without a saved level
    // get their starting level, which is 1 for items 6, 10 and 11. The garbage string needs its
    // length of 11 spelled out, since it contains a zero byte at which the constructor would
    // otherwise stop.
    const std::vector<Case> cases{
        {"good ids", inOrder, levels, levels, ""},
        {"good ids in another order", "13,12,11,10,9,8,7,6,5,4,3,2,1", levels, "1,1,1,1,1,1,1,1,1,2,3,4,5", ""},
        {"an item that the map no longer has", "1,2,3,4,5,6,7,8,9,10,11,12,999", levels, "5,4,3,2,1,1,1,1,1,1,1,1,0",
         ""},
        {"garbage", std::string("\xFF\xFE\x00\x01garbage", 11), levels, levels, idsDamaged},
        {"-1", "-1", levels, levels, idsDamaged},
        {"none", "", levels, levels, idsDamaged},
        {"fewer ids than levels", "1,2,3", levels, levels, idsDamaged},
        {"more ids than levels", inOrder + ",14", levels, levels, ""},
        {"a repeated id", "1,1,3,4,5,6,7,8,9,10,11,12,13", levels, levels, idsDamaged},
        {"an empty part", "1,2,,4,5,6,7,8,9,10,11,12,13", levels, levels, idsDamaged},
        {"ids of another map", "201,202,203,204,205,206,207,208,209,210,211,212,213", levels, levels, idsDamaged},
        {"fewer levels than ids, one unreadable", "4,999,2,1,3,5", "6,3,oops,2,-7", "2,0,0,6,0,1,0,0,0,1,1,0,0",
         "'oops'"},
        {"unreadable levels", inOrder, "x,1e999,,3", "0,0,0,3,0,1,0,0,0,1,1,0,0", "'1e999'"},
    };
    Start();
    for (const Case& save : cases) {
        SCOPED_TRACE(save.name);
        Preferences::SetString("UserGameData.UserUpgradeInfoId1", save.ids);
        Preferences::SetString("UserGameData.UserUpgradeInfo1", save.levels);
        // The settings are written directly and then loaded again, so one running game serves all
        // cases. Both keys have to be set in each round, because the load before has rewritten
        // them.
        Player().InitUpgradeInfo(false);
        EXPECT_EQ(Saved("UserUpgradeInfo1"), save.kept);
        // Whatever the ids looked like, loading writes them back complete and in table order, so
        // the next load finds ids and levels that match.
        EXPECT_EQ(Saved("UserUpgradeInfoId1"), inOrder);
        const std::string errors = TakeErrors();
        if (save.error.empty()) {
            EXPECT_EQ(errors, "");
        } else {
            EXPECT_THAT(errors, HasSubstr(save.error));
        }
    }
    // Finishing the map starts from the levels of the last case, several of which are 0, and still
    // has to bring the progress to exactly 1.
    FinishMap();
    EXPECT_EQ(Player().GetCurrentMapProgress(), 1);
}

TEST_F(DataModulesTest, FansStagesGoOnBeyondTheTable) {
    Start();
    // The second cell is the number of fans that ends a stage and the third the seconds to get
    // there: 100 / 10 and (300 - 100) / 20 both give 10 fans a second. The fourth is the reward
    // time.
    UseRows<DataUnlockFansReward, DRUnlockFansReward>({"1,100,10,5", "2,300,20,6", "3,1000000,60,30"});
    auto& fans = DataOf<DataUnlockFansReward>();
    // Yields the upper end of the stage for a count, and the fans gained in a second. The latter
    // is read from a cache, so it has to be refreshed after the count is set.
    const auto stageAt = [&](double count) {
        Player().SetCurrentFansCount(count);
        Player().SetFansAdditionCache();
        return std::pair(Player().RealFanStage().y, Player().CurrentFansAdditionCache());
    };
    EXPECT_THAT(stageAt(0), Pair(100, 10));
    EXPECT_THAT(stageAt(100), Pair(300, 10));
    // The index starts at 0, so 3 is the first stage after the three rows and lies one step of 1e6
    // above the last of them.
    EXPECT_EQ(fans.CalculateFansNumber(3), 2e6);

    int seconds = 0;
    Player().SetFansRewardStage(13);
    // Stage 13 runs from 15e6 to 20e6, a wider step than the 1e6 just after the table. The seconds
    // stay at 30, taken from the last row, and the claim pays idle income for that time.
    const Vector2Double bar = fans.GetCurrentFansProgress(seconds);
    EXPECT_EQ(std::tuple(bar.x, bar.y, seconds), std::tuple(15e6, 20e6, 30));
    EXPECT_EQ(fans.ClaimFansReward(30), 30 * Player().CurrentIdleMoney());
    EXPECT_EQ(Saved("UserFansRewardStage"), "14");

    // At 3.5e6 fans the step is 1e6, at 1e8 it is 1e7, and the last row's 60 seconds divide both.
    EXPECT_THAT(stageAt(3.5e6), Pair(4e6, 1e6 / 60));
    EXPECT_THAT(stageAt(1e8), Pair(1.1e8, 1e7 / 60));
    // This count is close to the largest finite double, about 1.797e308, and the gain has to fall
    // to 0 instead of becoming infinite.
    EXPECT_EQ(stageAt(1.79e308).second, 0);
    Player().SetFansRewardStage(std::numeric_limits<int>::max());
    EXPECT_GT(fans.GetCurrentFansProgress(seconds).y, Player().CurrentFansCount()) << "no reward without end";
}

TEST_F(DataModulesTest, AMapsRewardsAreReadFromItsCells) {
    Start();
    EXPECT_EQ(DataOf<DataMap>().GetAllMapData().size(), 12U) << "the last map is a secret";
    struct Case {
        std::string_view row;
        std::pair<EnumBox, int> box;
        int avatar;
        std::pair<int, int> room;
        std::string typeName;
    };
    // "2:3" is three chests of kind 2, and a lone "5" is five small ones. The second of four type
    // names is used for Equipment; with fewer than two, the name of the enum value stands in. A
    // room needs exactly two numbers, so "2" and "2;4;1" give none.
    for (const Case& each : {Case{"1,A,1,1,a;b;c;d,0,0,2:3,4,1,,2;4", {EnumBox::BigBox, 3}, 4, {2, 4}, "b"},
                             Case{"1,A,1,1,,0,0,5,x,1,,2", {EnumBox::SmallBox, 5}, 0, {0, 0}, "Equipment"},
                             Case{"1,A,1,1,a,0,0,,,1,,2;4;1", {EnumBox::None, 0}, 0, {0, 0}, "Equipment"}}) {
        UseRows<DataMap, DRMap>({each.row});
        const auto& maps = DataOf<DataMap>();
        // Starts at -1 so that the comparison with 0 below proves that a failed lookup writes 0 to
        // its output argument.
        int avatar = -1;
        std::pair<int, int> room;
        EXPECT_EQ(maps.GetCurrentMapRewardBox(), each.box);
        EXPECT_EQ(maps.TryGetMapAvatarId(1, avatar), each.avatar != 0);
        EXPECT_EQ(maps.TryGetMapSpaceReward(1, room), each.room.first != 0);
        EXPECT_EQ(std::pair(avatar, room), std::pair(each.avatar, each.room));
        EXPECT_EQ(maps.GetCurrentMapTypeName(EnumUpgradeType::Equipment), each.typeName);
        // The table holds a single row, so no map follows it.
        EXPECT_FALSE(maps.GetNextMapData());
    }
}

TEST_F(DataModulesTest, TutorialTasksAreHandedOutOnceAndTheLastTaskBoxRepeats) {
    Start();
    // Task 1 counts as handed out, so the next one is 2. Tasks 3 to 5 have a number other than 0
    // in the fourth cell and are not tutorial tasks, which leaves nothing for the second call.
    Store().SetInt("UserGameData.UserTaskTutorialId", 1);
    UseRows<DataMapTask, DRMapTask>({"1,7,1,0,0;1,", "2,7,1,0,0;1,", "3,7,1,20,0;1,", "4,7,1,5,0;1,", "5,8,1,5,0;1,"});
    auto& tasks = DataOf<DataMapTask>();
    RowPtr<DRMapTask> row;
    ASSERT_TRUE(tasks.TryGetTutorialTask(row));
    EXPECT_EQ(row->Id, 2);
    EXPECT_EQ(Saved("UserTaskTutorialId"), "2");
    EXPECT_FALSE(tasks.TryGetTutorialTask(row));
    // Tasks 3 and 4 share the 7 in their second cell; task 5 has 8 there, and the tutorial tasks
    // with that 7 are left out too.
    EXPECT_THAT(tasks.GetExclusionMapTaskIdsByMapTaskId(3), ElementsAre(4));

    UseRows<DataTaskBox, DRTaskBox>({"1,3,1,1", "2,9,2,1"});
    EXPECT_EQ(DataOf<DataTaskBox>().GetCurrentNeedCount(1), 3);
    // The table ends at box 2, which is given for later numbers as well.
    EXPECT_EQ(DataOf<DataTaskBox>().GetCurrentBoxId(5), 2);
    UseRows<DataTaskBox, DRTaskBox>({});
    // An empty table answers with the largest int, a count that is not met in play, rather than
    // with 0, which would be met at once.
    EXPECT_EQ(DataOf<DataTaskBox>().GetCurrentNeedCount(1), std::numeric_limits<int>::max());
}

TEST_F(DataModulesTest, StoriesPlayInTheirOrderAndTheCardStoryComesFirst) {
    Start();
    UseRows<DataStory, DRStory>({"102,1,3,1;1,4", "101,1,1,,5", "201,2,1,,5"});
    const auto& stories = DataOf<DataStory>();
    EXPECT_FALSE(stories.CanShowStory());
    Buy(1);
    ASSERT_TRUE(stories.CanShowStory());
    EXPECT_EQ(Saved("UserStory"), "102");
    EXPECT_THAT(stories.GetStoryHideItem(), ElementsAre(4));

    auto& chat = DataOf<DataChat>();
    // The chat's content is loaded in the background, so there is no answer until the module
    // reports that it is ready.
    EXPECT_FALSE(chat.GetChatInfo());
    Game().WaitFor("the chat", [&] { return chat.IsPreloadReady(); });
    const DataChat::Steps steps = chat.GetChatInfo().value();
    // Stops the test here if the chat is shorter, since steps[3] is read below.
    ASSERT_GE(steps.size(), 4U);
    EXPECT_EQ(steps[0][0].appearance, DRChat::kSlidesIn);
    EXPECT_EQ(steps[3].at(1).appearance, DRChat::kSlidesOut) << "the guest leaves while the host speaks";
    EXPECT_EQ(DataOf<DataCharacter>().GetCharacterName(steps[3][0].characterId), "Orvinel");

    // Gaining a card makes story 0 due, and it goes ahead of story 102, which has been chosen but
    // not finished.
    Player().AddCollection(TypeOfCollectionQuality::Rare, 1, "test");
    ASSERT_TRUE(stories.CanShowStory());
    EXPECT_EQ(Player().CurStoryId(), 0);
    EXPECT_THAT(stories.GetStoryHideItem(), ElementsAre(9));
    // Story 201 is not finished here, but it belongs to map 2 and so does not keep CanShowStory()
    // true. The finished ids are saved in the order of the calls.
    for (const int id : {0, 102, 101}) {
        Player().StoryPlayFinish(id);
    }
    EXPECT_FALSE(stories.CanShowStory());
    EXPECT_EQ(Saved("UserStoryPlayed"), R"({"model":[0,102,101]})");
}

TEST_F(DataModulesTest, CommentsAndNamesAvoidWhatWasJustShown) {
    Start();
    const auto& comments = DataOf<DataBulletScreen>();
    std::vector<std::string> names;
    RowPtr<DRBulletScreen> last;
    // The picks are random, so many rounds are needed. The list of names to avoid grows with each
    // round, while for comments just the previous one is barred.
    for (int draw = 0; draw < 60; ++draw) {
        const std::string name = comments.GetRandomUserName(names);
        EXPECT_THAT(names, testing::Not(testing::Contains(name)));
        names.push_back(name);
        const auto comment = comments.GetBulletScreenDataByTypeAndExclude(4, last);
        EXPECT_EQ(comment->BulletType, 4);
        // std::exchange hands over the previous comment for the comparison and stores the current
        // one for the next round in the same step.
        EXPECT_NE(comment, std::exchange(last, comment));
    }
    // Even with sixty names to avoid, a name has to come back rather than an empty string.
    EXPECT_NE(comments.GetRandomUserName(names), "");
    EXPECT_FALSE(comments.GetBulletScreenDataByTypeAndExclude(9, nullptr));
}

TEST_F(DataModulesTest, JoinedTablesGiveAssetPathsAndAnUnloadedModuleNeutralAnswers) {
    Start();
    EXPECT_THAT(DataOf<DataSound>().GetSoundDataBySoundId(10001)->AssetPath, testing::EndsWith("GameBGM1.ogg"));
    EXPECT_THAT(DataOf<DataSound>().GetSoundDataBySoundId(10022)->AssetPath, testing::EndsWith("BtnClick.wav"));
    EXPECT_THAT(DataOf<DataUI>().GetUIData(1011)->AssetPath, testing::EndsWith("UI/Page/ShopView.template"));
    EXPECT_EQ(DataOf<DataBox>().GetShopShowBoxList().front()->Id, 3);

    // The row is fetched before the tables go, and its shared pointer keeps it alive afterwards.
    const auto map = DataOf<DataMap>().GetCurrentDRMap();
    GameComponentCenter::Data->UnLoadAllData();
    EXPECT_EQ(map->Id, 1) << "a row outlives its table";
    EXPECT_EQ(Player().CurrentTapMoney(), 0);
    EXPECT_EQ(Player().GetCurrentMapProgress(), 0);
    EXPECT_EQ(DataExtension::GetCheapestUpgradeItemId(), 0);
    EXPECT_THAT(DataOf<DataBox>().GetShopShowBoxList(), IsEmpty());
    EXPECT_FALSE(DataOf<DataStory>().CanShowStory());
}

}  // namespace
}  // namespace kelvario
