/*
 * Plays a whole running game through the player's calls and checks what that leaves in memory,
 * under the saved keys and in the tracked events. A test launches the game and runs it to the main
 * view, acts through Player() and Game(), and restarts the game where it has to show what
 * survives. A switch of world is begun by ChangeToEvent or ChangeToNormal and completed by
 * FinishChange, which does the work of the covering screen, so a test can act in between. The shop
 * category test needs no game and parses configuration text directly.
 */
#include "data/modules/data_map.h"
#include "data/player_test.h"
#include "data/remote/user_info_cache.h"
#include "data/reward_utility.h"
#include "data/rows/presentation_rows.h"
#include "engine/core/clocks.h"
#include "engine/core/files.h"
#include "engine/engine.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/json.h"
#include "events/activity_controller.h"
#include "events/event_activity.h"
#include "util/time/time_utils.h"

namespace kelvario {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using PlayerStateTest = PlayerTest;

// Each block builds on the state that the block before it left, so their order matters: the 500
// set on map 2 must be back after the event world, and what was bought in the event must still be
// saved after the restart.
TEST_F(PlayerStateTest, ACareerLeavesItsValuesUnderItsKeys) {
    Start();
    EXPECT_EQ(Saved("UserUpgradeInfo1"), "0,0,0,1,0,1,0,0,0,1,1,0,0");

    // Earn and upgrade.
    const double price = Player().GetNextLevelUpgradeInfoById(1)->UpgradePrice;
    Game().WaitFor(
        "the first upgrade", [&] { return Player().CurrentMoney() >= price; }, 10);
    // Read after the wait, which may end above the price. No game time passes between here and the
    // purchase, so the two balances differ by the price alone.
    const double before = Player().CurrentMoney();
    Buy(1);
    EXPECT_NEAR(std::stod(Saved("UserCurrentMoney")), before - price, 1e-9);
    EXPECT_EQ(Saved("UserUpgradeInfo1"), "1,0,0,1,0,1,0,0,0,1,1,0,0");
    EXPECT_EQ(Saved("UserUpgradeCount"), "1");

    // Open a chest.
    std::vector<int> cards;
    const ChestPtr chest = Player().AddBox(EnumBox::SmallBox, 1, "free").front();
    Player().GetCollections(*chest, cards);
    Player().OpenBox(chest);
    EXPECT_EQ(cards.size(), 3U);
    EXPECT_EQ(Saved("UserBoxFirst"), "0");
    EXPECT_EQ(Saved("UserCollection20"), "1");

    // Go away and come back.
    Game().Away(600);
    Game().Until("OfflineView");
    EXPECT_EQ(Saved("UserOfflineTime"), "600");
    Player().ClaimOfflineReward(Player().GetOfflineRewardCount());
    EXPECT_EQ(Saved("UserOfflineReward"), "0");

    // Move on. The money stays behind; fans and cards come along.
    FinishMap();
    // Taken after the map is finished and before the move, so the comparison below covers the move
    // and nothing else.
    const double fans = Player().CurrentFansCount();
    GoToNextMap();
    EXPECT_EQ(Saved("CurrentMapId"), "2");
    EXPECT_EQ(Saved("UserCurrentMoney"), "0");
    EXPECT_EQ(Player().CurrentFansCount(), fans);
    EXPECT_EQ(Player().CurrentStarCount(), 0);
    EXPECT_THAT(Saved("UserUpgradeInfoId2"), testing::StartsWith("201,202,"));
    // The 500 marks the balance of the normal world. The event must begin at 0 in spite of it, and
    // it must be there again after the way back and after the restart.
    Player().SetCurrentMoney(500);
    Player().ChangeBullion(true, 40, "test");

    // The event world has its own of nearly everything.
    Player().ChangeToEvent(10001);
    FinishChange();
    // Money belongs to one world and starts at 0 in the event, while the 40 bullion is shared by
    // both.
    EXPECT_EQ(std::tuple(Player().CurrentMapId(), Player().CurrentMoney(), Player().CurrentBullion()),
              std::tuple(10001, 0, 40));
    EXPECT_THAT(Player().GetAllCollectedCollection(), IsEmpty());
    // These 300 seconds serve twice: the event world runs long enough to buy item 2001, and the
    // normal world must later count them as its offline time.
    Game().Wait(300);
    Buy(2001);
    // Emptied so that the check below and the later use of cards.front() concern cards of the
    // event world alone, not the three from the chest.
    cards.clear();
    Player().GetCollections({EnumBox::DailyBox, "free_video"}, cards);
    EXPECT_THAT(cards, testing::Each(testing::Gt(100)));
    const double eventMoney = Player().CurrentMoney();

    Player().ChangeToNormal();
    FinishChange();
    // Compared exactly, so neither the event's earnings nor the income for the time away may have
    // been added to the balance by returning.
    EXPECT_EQ(Player().CurrentMoney(), 500);
    EXPECT_NEAR(static_cast<double>(Player().GetTotalOfflineTime()), 300, 1) << "the time in the other world";
    EXPECT_TRUE(Player().IsCollectionCollected(20));

    StartAgain();
    EXPECT_EQ(std::pair(Player().CurrentMapId(), Player().IsInEvent()), std::pair(2, false));
    EXPECT_EQ(Player().CurrentMoney(), 500);
    EXPECT_NEAR(std::stod(Saved("UserCurrentMoney_Event")), eventMoney, 1e-6);
    EXPECT_THAT(Saved("UserUpgradeInfo10001"), testing::StartsWith("1,0,"));
    // Saved answers "(none)" for a missing key, so this asks that the card's key was written,
    // whatever its value.
    EXPECT_NE(Saved(fmt::format("UserUnusedCollection_Event{}", cards.front())), "(none)");
    EXPECT_NE(Saved("UserBackgroundTimeStamp_Event"), "0");
    EXPECT_EQ(Saved("ObtainedAvatarList"), R"({"model":[1,2,3,4]})");
    EXPECT_EQ(Saved("UserSpaceUnlocked2"), R"({"model":[1]})");
    // The career made one move to the next map, one into the event and one back. The restart in
    // between must not have tracked any of them again.
    for (const char* event : {"enter_new_story", "enter_event_story", "back_normal_story"}) {
        EXPECT_EQ(TrackedEvents(event).size(), 1U) << event;
    }
}

TEST_F(PlayerStateTest, EveryMapLoadsAndCanBeFinished) {
    Start();
    for (int map = 1; map <= 13; ++map) {
        // An assertion, because on a wrong map the remaining rounds would tell nothing.
        ASSERT_EQ(Player().CurrentMapId(), map);
        FinishMap();
        EXPECT_EQ(Player().GetCurrentMapProgress(), 1);
        GoToNextMap();
    }
    // Twelve rounds move on, and the thirteenth asks for map 14, which is refused with this
    // message and leaves map 13 current.
    EXPECT_EQ(TakeErrors(), "Map 14 has no tables, so the player stays on map 13.");
    EXPECT_EQ(DataOf<DataMap>().GetAllMapData().size(), 13U);
}

TEST_F(PlayerStateTest, AnImpossibleOrSecondSwitchChangesNothing) {
    Start();
    // 10099 has no tables at all, and 2 is an ordinary map that cannot be entered as an event.
    // After either refusal the income must still be running, or the player would stop earning on a
    // map that was never left.
    for (const int mapId : {10099, 2}) {
        Player().ChangeToEvent(mapId);
        EXPECT_THAT(TakeErrors(), HasSubstr("has no tables"));
        EXPECT_TRUE(Player().IsCalculatingIncome());
        EXPECT_FALSE(Player().IsInEvent());
    }

    const auto arrivals = Listen<MapChangedEventArgs>();
    Player().ChangeToEvent(10002);
    // The switch to 10002 is still under way here. None of these three calls may announce an
    // arrival, turn the switch round or redirect it to 10001; the single arrival belongs to
    // FinishChange.
    Player().CheckToFireMapChangedEvent();
    Player().ChangeToNormal();
    Player().InitNextMapUpgradeInfo(10001, TypeOfMapUpgradeInfo::EnterEvent);
    EXPECT_THAT(*arrivals, IsEmpty());
    FinishChange();
    EXPECT_EQ(Player().CurrentMapId(), 10002);
    EXPECT_EQ(arrivals->size(), 1U);
    // Entering an event leaves the normal world's map key alone, and this player never left the
    // first map, so the key was never written.
    EXPECT_EQ(Saved("CurrentMapId"), "(none)");
}

TEST_F(PlayerStateTest, AToolOfTheWorldLeftCannotEndTheToolOfTheOther) {
    // The event world has its own saved state for tool 3, which the tool 3 started in the normal
    // world must not touch.
    Start({{"UserInUseTool_Event3", "900"}});
    Player().UseTimeTool(3, 1);
    Game().Wait(0.98);
    Player().ChangeToEvent(10001);
    EXPECT_THAT(Player().ToolsTimer(), IsEmpty());
    EXPECT_EQ(Saved("UserInUseTool3"), "1");
    // One long frame in the middle of the switch: 0.98 + 0.3 = 1.28 seconds after the tool was
    // started, so a timer that had survived the switch could run out here.
    Game().RunFrame(0.3);
    FinishChange();
    EXPECT_EQ(Player().GetPizzaDuration(), 15);
    EXPECT_EQ(Player().CurrentIdleMoneyCache(), Player().CurrentIdleMoney());
}

TEST_F(PlayerStateTest, TablesThatContradictEachOtherAreReplacedDuringAMapChange) {
    Start();
    // The row parses well by itself. It contradicts the other tables, because no sound group 77
    // can be found.
    auto sound = RowOf<DRSound>("10001,GameBGM1,77,1");
    const std::string copy = DataFolder::PathOf(fmt::format("Group{}/Sound.bytes", Player().UserGroup()));
    // Without this write the change would run on the ordinary tables and the test would show
    // nothing, hence the assertion.
    ASSERT_TRUE(Files::WriteAtomically(copy, RowCodec::EncodeRecord(sound.Cells())));
    GoToNextMap();
    EXPECT_EQ(TakeErrors(), "Can not find SoundGroup id :77");
    EXPECT_EQ(DataOf<DataMap>().GetCurrentDRMap()->Id, 2);
}

TEST_F(PlayerStateTest, ADamagedSaveStillStarts) {
    Launch();
    // This key lacks the "UserGameData." prefix that RunToMainView adds, so it is set by hand
    // between the launch and the main view. That is why Start is not used, and why
    // WatchedFirstVideo has to be passed below.
    Preferences::SetString("GROUP_DATA_PATH", "7");
    RunToMainView({{"WatchedFirstVideo", "1"},
                   {"CurrentMapId", "99"},
                   {"UserCurrentMoney", "nan"},
                   {"UserCurrentFansCount", "inf"},
                   {"UserFansRewardStage", "-4"},
                   {"UserStory", "31337"},
                   {"UserBox", "[1,"},
                   {"UserCollectionModel", R"({"m_Collections":7})"},
                   {"UserSpaceUnlocked2", "null"},
                   {"UserInUseTool3", "1e300"},
                   {"UserBackgroundTimeStamp", "1"},
                   {"UserDataTableVersionInfo", "{]"}});
    Game().Wait(2);
    // Group 7 falls back to 0, and map 99 to 13, the last map with tables.
    EXPECT_EQ(std::pair(Player().UserGroup(), Player().CurrentMapId()), std::pair(0, 13));
    EXPECT_EQ(Saved("CurrentMapId"), "99") << "a later version of the game may have that map";
    // One test of the sum covers all three values, since a NaN or an infinity in any of them keeps
    // the sum from being finite.
    EXPECT_TRUE(
        std::isfinite(Player().CurrentMoney() + Player().CurrentFansCount() + Player().GetOfflineRewardCount()));
    EXPECT_THAT(TakeErrors(), HasSubstr("no user group 7"));
}

TEST_F(PlayerStateTest, TheUserGroupComesFromTheDeviceAndOnlyChangesToAnother) {
    EXPECT_EQ(UserGameDataComponent::ConvertIdToGroup("0a1-2"), 0);
    EXPECT_EQ(UserGameDataComponent::ConvertIdToGroup("f1"), 3);
    EXPECT_EQ(UserGameDataComponent::ConvertIdToGroup("/"), 3);
    Start();
    Player().ChangeUserGroup(4);
    EXPECT_FALSE(Engine::RequestedQuit());
    EXPECT_EQ(TakeErrors(), "There is no user group 4.");
    // The remainder keeps the number valid by wrapping the highest group round to 0. Changing to
    // another group asks the engine to quit, and the new group is checked after the next start.
    const int other = (Player().UserGroup() + 1) % kUserGroupCount;
    Player().ChangeUserGroup(other);
    EXPECT_TRUE(Engine::RequestedQuit());
    StartAgain();
    EXPECT_EQ(Player().UserGroup(), other);
}

TEST_F(PlayerStateTest, TheSavingsBankFillsOffersItselfAndPaysOut) {
    Start();
    // The limit is 25, every third saving adds 10, and the offer becomes available at 20.
    Configure([](GameConfig& game) { game.pig_bank_model = {"small", "piggy_bank", 20, 25, 3, 10, false}; });
    // Returns the reason for which the bank would pop up now, or "none". The blank form does
    // nothing by itself, so the lambda closes it, clears the popup flag and stores the time of
    // showing, on which the next answer depends.
    const auto offer = [this] {
        if (!Player().CheckPigBankPopup()) {
            return std::string("none");
        }
        Game().Until("PigBankPurchaseView");
        auto& form = dynamic_cast<PlainForm&>(*UIExtension::GetUIForm(EnumUIForm::PigBankPurchaseView));
        const auto reason = std::any_cast<std::string>(form.m_UserData);
        UIExtension::CloseUIForm(form);
        Player().SetPigBankAutoPopup(false);
        Store().SetLong("UserGameData.UserPigBankLastPopupTime", TimeUtils::GetCurrentLocalSeconds());
        return reason;
    };
    const auto upgrade = [](int times) {
        for (int time = 0; time < times; ++time) {
            Player().SavePigBankBullion();
        }
        return Player().PigBankSavedBullion();
    };

    // Locked, it has no plan and cannot be bought.
    Store().SetInt("UserGameData.UserPigBankMoney", 5);
    EXPECT_EQ(upgrade(3), 5);
    EXPECT_EQ(Player().PigBankState(), StateOfPigBank::CannotBuy);
    Player().PurchasePigBank();
    EXPECT_THAT(TakeErrors(), HasSubstr("no plan"));
    EXPECT_EQ(std::tuple(Player().CurrentBullion(), Player().PigBankPurchaseTimes(), offer()),
              std::tuple(0, 0, "none"));

    // Unlocked, it saves nothing until its badge pins the plan, which then holds.
    FinishMap();
    EXPECT_EQ(upgrade(3), 5);
    // The three refused savings were not counted either, so the counting below starts from zero.
    EXPECT_EQ(Player().PigBankSaveTimes(), 0);
    Player().InitPigBank();
    EXPECT_EQ(Player().PigBankBullionLimit(), 25);
    // Changed after the plan was pinned: the limit stays 25 until the purchase, and 99 applies
    // from then on.
    Configure([](GameConfig& game) { game.pig_bank_model->buy_full = 99; });
    Player().SetPigBankSavedBullion(0);
    EXPECT_EQ(offer(), "unlock");
    // Five savings hold one full three, so 0 becomes 10 with two left over. The sixth completes
    // the next three and gives 20. Nine more would add 30 and reach 50, but the limit cuts that to
    // 25.
    EXPECT_EQ(upgrade(5), 10);
    EXPECT_EQ(upgrade(1), 20);
    EXPECT_EQ(offer(), "available");
    EXPECT_EQ(upgrade(9), 25);
    EXPECT_EQ(offer(), "full");
    EXPECT_EQ(offer(), "none");
    WallClock::Advance(24 * 3600);
    EXPECT_EQ(offer(), "full_launch");

    Player().PurchasePigBank();
    EXPECT_EQ(std::tuple(Player().CurrentBullion(), Player().PigBankSavedBullion(), Player().PigBankBullionLimit()),
              std::tuple(25, 0, 99));
}

TEST_F(PlayerStateTest, OnlyWhatWasJustGivenIsMarkedNew) {
    Start({{"CurrentMapId", "3"}});
    EXPECT_EQ(Saved("NewAvatarList"), R"({"model":[4,5]})");
    EXPECT_TRUE(Player().IsSpaceNew(2, 1));
    // With spaces 2 and 5 cleared, a mark found afterwards could come only from the level unlocked
    // next.
    Player().ClearNewSpace(2);
    Player().ClearNewSpace(5);
    Player().UnlockSpaceLevel(3, 3);
    EXPECT_FALSE(Player().HaveAnyNewSpace()) << "that level was bought";

    // An empty list that was saved differs from a missing one: it stays empty instead of being
    // filled with avatars 4 and 5 again.
    StartAgain(0, {{"NewAvatarList", R"({"model":[]})"}});
    EXPECT_EQ(Saved("NewAvatarList"), R"({"model":[]})");
    EXPECT_FALSE(Player().HaveAnyNewSpace());
    EXPECT_EQ(Saved("UserSpaceGetSpaceOnce"), "3;3");
    Player().UnlockSpaceLevel(7, 40);
    EXPECT_FALSE(Player().IsSpaceUnlocked(7, 40));
    EXPECT_EQ(TakeErrors(), "nonexistent space id:7 level:40!");
}

TEST_F(PlayerStateTest, ANameIsMadeUpOnceAndCheckedWordByWord) {
    Start();
    const std::string name = Player().GetUserName();
    EXPECT_THAT(name, testing::MatchesRegex("[A-Z][a-z]+ [A-Z][a-z]+"));
    EXPECT_EQ(Player().GetUserName(), name);
    for (const char* refused : {"The ADMIN", "two  blanks", " lead", ""}) {
        EXPECT_TRUE(PlayerProfile::HasSensitiveWord(refused)) << refused;
    }
    // "Badminton" contains "admin", but not as a word of its own, so the name passes.
    EXPECT_FALSE(PlayerProfile::HasSensitiveWord("Badminton Class"));
}

TEST_F(PlayerStateTest, AnOpenEventGivesItsTrophiesAndBeginsWithoutOldCards) {
    // Replaces the "off" set by the fixture, and has to happen before Start launches the game.
    m_Options.service = LaunchOptions().service;
    m_Package.Write("Templates/Activity/Event/EventEntry.template", R"(<Object name="EventEntry"/>)");
    Start({{"CurrentMapId", "2"}});
    Game().WaitFor("an event", [] { return ActivityController::Instance().OpenedEvent() != nullptr; });
    // The test does not fix which event opens, so the expected trophy level and the tracked id are
    // derived from this one.
    const int eventId = ActivityController::Instance().OpenedEvent()->EventId();
    RewardUtility::GetRewardInternal(static_cast<int>(EnumRewardItem::Second), 0);
    EXPECT_THAT(Player().GetSpaceUnlocked(7), ElementsAre(eventId == 10001 ? 2 : 5));
    EXPECT_EQ(TrackedEvents("get_trophy").at(0).at("trophy_id"), fmt::format("{}_2", eventId));

    // Leaves card 101 with a count of 4 as if from an earlier event. Entering must empty the list
    // and also reset the count under the card's own key.
    Store().SetString("UserGameData.UserCollectionModel_Event", R"({"m_Collections":[101]})");
    Store().SetInt("UserGameData.UserCollection101", 4);
    Player().ChangeToEvent(eventId);
    FinishChange();
    EXPECT_THAT(Player().GetAllCollectedCollection(), IsEmpty());
    EXPECT_EQ(Saved("UserCollection101"), "0");
}

TEST_F(PlayerStateTest, OnlyAWholeRemoteConfigurationReplacesTheLastOne) {
    Start();
    const auto cap = [] { return RemoteConfigCache::Instance().Config()->game_config.offline_max_time; };
    const auto receive = [](std::string_view text) {
        const auto reply = Json::parse(text).get<LoginAPIOutput>();
        RemoteConfigCache::Instance().ReloadConfig(reply.remote_config);
        UserInfoCache::Instance().ReloadUser(reply.user);
    };
    const std::int64_t packaged = cap();
    // The null section makes this configuration incomplete, so its 5 is not adopted, yet the user
    // beside it is. The empty user in the next reply must not erase "a_b".
    receive(R"({"remote_config":{"game_config":{"offline_max_time":5},"misc_config":null},"user":{"user_id":"a_b"}})");
    receive(R"({"user":{}})");
    EXPECT_ANY_THROW(receive(R"({"remote_config":{"game_config":{"offline_max_time":[]}}})"));
    EXPECT_EQ(cap(), packaged);

    // Unknown fields and absent sections are accepted, unlike a null one. Of the two "Bullion"
    // entries, the lookup below must yield the one that has an item.
    receive(R"({"remote_config":{"game_config":{"offline_max_time":5,"unknown":1},"iap_config":{"iap_list":[{}]},
        "shop_config":{"shop_offer_config":{"categories":[{"category":"Bullion"},{"category":"Bullion","bullion_items":[{}]}]}}}})");
    StartAgain();
    const auto config = RemoteConfigCache::Instance().Config();
    EXPECT_EQ(cap(), 5);
    EXPECT_FALSE(config->game_config.pig_bank_model);
    EXPECT_EQ(config->iap_config.iap_list.at(0).iap_type, "Consumable");
    EXPECT_EQ(config->shop_config.shop_offer_config.GetCategory(StoreCategoryType::Bullion)->bullion_items.size(), 1U);
    EXPECT_TRUE(UserInfoCache::Instance().IsCurrentUser("a_b"));
    EXPECT_EQ(UserInfoCache::Instance().User()->ut, "good_user");

    // Cut off in the middle of a key. The game then returns to the packaged value, not to the 5
    // received before.
    Preferences::SetString("local_remote_config_key", R"({"game_config":{"offline_ma)");
    StartAgain();
    EXPECT_EQ(cap(), packaged);
    EXPECT_THAT(TakeErrors(), HasSubstr("deserilize local config exception "));
}

TEST(RemoteConfigTest, AShopCategoryIsNamedInExactCaseOrNumbered) {
    const std::pair<std::string, StoreCategoryType> cases[] = {
        {"Bullion", StoreCategoryType::Bullion}, {"1", StoreCategoryType::Bullion},
        {"Ad", StoreCategoryType::Ad},           {"2", StoreCategoryType::Ad},
        {"bullion", StoreCategoryType::Unknown}, {"0", StoreCategoryType::Unknown},
        {"3", StoreCategoryType::Unknown},       {"", StoreCategoryType::Unknown},
    };
    for (const auto& [text, type] : cases) {
        // The text is pasted between quotes, so the numbered cases arrive as strings such as "1",
        // not as JSON numbers.
        const auto config =
            Json::parse(R"({"shop_config":{"shop_offer_config":{"categories":[{"category":")" + text + R"("}]}}})")
                .get<RemoteConfig>();
        EXPECT_EQ(config.shop_config.shop_offer_config.categories.at(0).CategoryType, type) << text;
    }
}

}  // namespace
}  // namespace kelvario
