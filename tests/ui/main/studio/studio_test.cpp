/*
 * Plays the main screen's studio inside a running game and checks which sprites and clips can be
 * seen. The tests raise the events that purchases, stories and map changes send, let game time
 * pass and then look up props by name under MapBg. An announced stage stays pending until a
 * refresh, the closing of the last page or a story sets it off, so the waits between steps are
 * part of what is checked. Later checks in a test build on the state that earlier purchases left
 * in the player.
 */
#include "data/modules/data_story.h"
#include "data/modules/data_upgrade_info_map.h"
#include "engine/animation/skeleton.h"
#include "engine/core/assets.h"
#include "engine/core/strings.h"
#include "engine/render/image.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "support/rules_test.h"
#include "ui/main/studio/background_prop.h"

namespace kelvario {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

// Items of the first map.
constexpr int kRug = 1;
constexpr int kDesk = 6;
constexpr int kCat = 9;
constexpr int kOutfit = 11;
constexpr int kHat = 12;

class StudioTest : public RulesTest {
protected:
    // On a main screen with nothing but the studio, so that no story or guide joins in.
    void SetUp() override {
        m_Options.service = LaunchOptions::kNoService;
        Launch().RunFrame();
        Player().SetIsWatchedFirstVideo(true);
        // Has to be replaced before Until lets the game reach MainView, or the screen would be
        // built from the full template and bring its other parts along.
        ReplaceAsset("Templates/UI/MainView/MainView.template",
                     R"(<Object><PlainForm/><MapSkinHandler _bgContent="."/></Object>)");
        Game().Until("MainView");
        Game().Wait(1);
    }

    // Throws instead of returning null, so a prop that is missing fails the test with its path and
    // callers can chain on the reference.
    static SceneObject& Find(const std::string& path) {
        SceneObject* object = Scene::Current().Root().Find("MapBg/" + path);
        return object ? *object : throw std::runtime_error("the studio has no " + path);
    }

    // The names of the sprites that can be seen of a prop or the blogger.
    static std::vector<std::string> Seen(const std::string& path) {
        std::vector<std::string> names;
        for (SceneObject* object : Find(path).Subtree()) {
            const Image* image = object->GetComponent<Image>();
            // A picture that is still faintly visible counts as seen. Checks made in the middle of
            // an animation therefore use Contains, while checks made at rest can compare the whole
            // list.
            if (image && image->IsActiveAndEnabled() && image->GetSprite() && image->Alpha() > 0) {
                names.push_back(image->GetSprite()->Name());
            }
            const Skeleton* skeleton = object->GetComponent<Skeleton>();
            // Without an active skeleton the loop runs over an empty pose, so a prop drawn by
            // plain images adds nothing here.
            for (const PartPose& part :
                 skeleton && skeleton->IsActiveAndEnabled() ? skeleton->Pose() : std::vector<PartPose>{}) {
                if (part.sprite) {
                    names.push_back(part.sprite->Name());
                }
            }
        }
        return names;
    }

    static std::string_view BloggerClip() { return Find("Blogger/Figure").GetComponent<Skeleton>()->CurrentClip(); }

    // Buys levels up to that stage and announces it, as the list of upgrades does.
    static void BuyStage(int item, int stage) {
        // The big level is read again before each purchase, because the number of small upgrades
        // in a stage is not known here. If the stage is already reached, nothing is bought and
        // just the announcement below goes out. The loop relies on the purchases raising the
        // level, so the stage must be one that the item has.
        while (Player().DoUpgradeById(item, 0)->BigLevel < stage) {
            Raise<SmallUpgradeEventArgs>(item);
        }
        Raise<NewSkinEventArgs>(item, stage);
    }

    // Moving on and reporting the move are separate calls. The new studio takes game time to
    // appear, so callers wait before they look at it.
    void EnterNextMap() {
        GoToNextMap();
        Player().CheckToFireMapChangedEvent();
    }

    // The refresh sets off whatever upgrades are pending. The wait decides what the caller sees:
    // 0.2 or 0.3 seconds land in the middle of a change, 1.2 or more after it.
    void ShowUpgrades(double seconds = 1.5) {
        Raise<RefreshSkinEventArgs>();
        Game().Wait(seconds);
    }

    using Names = std::vector<std::string>;
};

TEST_F(StudioTest, UpgradesWaitUntilTheLastPageHasClosed) {
    EXPECT_EQ(Seen("Rug"), Names{});
    UsePlainForms({EnumUIForm::UpgradeView, EnumUIForm::MapView});
    GameForm& list = Open(EnumUIForm::UpgradeView);
    BuyStage(kRug, 1);
    BuyStage(kDesk, 2);
    BuyStage(kDesk, 3);
    BuyStage(kCat, 2);
    // Closing the upper page leaves the list open underneath, so two seconds later the desk must
    // still show its first stage.
    UIExtension::CloseUIForm(Open(EnumUIForm::MapView, false, false));
    Game().Wait(2);
    EXPECT_EQ(Seen("Desk"), Names{"Map_Desk1"});

    UIExtension::CloseUIForm(list);
    Game().Wait(0.6);
    EXPECT_THAT(Seen("Desk"), Contains("Map_Desk3"));
    // Stages 2 and 3 were both announced, and the desk goes to the latest. The brightness of 0
    // tells this change from a small upgrade, which would be flashing at about this time.
    EXPECT_EQ(Find("Desk/Current").GetComponent<Image>()->GetMaterial()->GetFloat("_Brightness"), 0);
    Game().Wait(1);
    EXPECT_EQ(Seen("Desk"), Names{"Map_Desk3"});
    EXPECT_EQ(Seen("Rug"), Names{"Map_Rug1"});
    EXPECT_THAT(Seen("Cat"), Contains("Map_Cat2"));
}

TEST_F(StudioTest, ASmallUpgradeFlashesAndTheBloggerGoesOnAfterHers) {
    Raise<SmallUpgradeEventArgs>(kDesk);
    Raise<SmallUpgradeEventArgs>(kOutfit);
    ShowUpgrades(2.0 / 3);
    // Fetched once and kept, so that the check after the flash reads the same material going back
    // to 0.
    const auto material = Find("Desk/Current").GetComponent<Image>()->GetMaterial();
    EXPECT_NEAR(material->GetFloat("_Brightness"), 0.3, 0.02);
    EXPECT_THAT(Seen("Blogger"), Contains("Map_Switch_Outfit1"));
    Game().Wait(2);
    EXPECT_EQ(material->GetFloat("_Brightness"), 0);
    // Counted from the refresh, the switch picture shows at 0.67 seconds, this clip plays at 2.67,
    // and by 3.67 she is back to a clip whose name begins with ds_pt.
    EXPECT_EQ(BloggerClip(), "shengji");
    Game().Wait(1);
    EXPECT_THAT(BloggerClip(), testing::StartsWith("ds_pt"));
}

TEST_F(StudioTest, TheBloggerWearsEverythingEvenWhenOneChangeCutsAnotherShort) {
    EXPECT_THAT(Seen("Blogger"), testing::AllOf(Contains("Outfit1Torso"), Not(Contains("Hat1Hat"))));
    BuyStage(kOutfit, 2);
    ShowUpgrades(0.3);
    EXPECT_THAT(Seen("Blogger"), Contains("Outfit1Torso"));
    // The hat is bought 0.3 seconds into the outfit's change, while the old torso is still
    // visible. The interrupted change must still end in the new outfit, and no switch picture may
    // be left behind.
    BuyStage(kHat, 1);
    ShowUpgrades();
    EXPECT_THAT(Seen("Blogger"), testing::IsSupersetOf({"Outfit2Torso", "Hat1Hat"}));
    EXPECT_THAT(Seen("Blogger"), Not(Contains(HasSubstr("Switch"))));
}

TEST_F(StudioTest, AStoryWaitsForEachUpgradeInTurn) {
    const auto completions = Listen<StoryUpgradeAnimCompleteEventArgs>();
    BuyStage(kDesk, 2);
    BuyStage(kRug, 1);
    BuyStage(kHat, 1);
    Raise<StoryStateChangedEventArgs>(false);
    Game().Wait(1);
    EXPECT_EQ(Seen("Rug"), Names{});
    // The three upgrades run one after another in the order of purchase. The rug is hidden after 1
    // second and finished after 3.4, with the hat still to come. The story gets a single
    // completion for all three, between 3.4 and 3.7 seconds.
    Game().Wait(2.4);
    EXPECT_EQ(Seen("Rug"), Names{"Map_Rug1"});
    EXPECT_TRUE(completions->empty());
    Game().Wait(0.3);
    EXPECT_EQ(completions->size(), 1U);
}

TEST_F(StudioTest, AStoryGoesOnWithoutAStudio) {
    const auto completions = Listen<StoryUpgradeAnimCompleteEventArgs>();
    // No time passes between the map change and the story, so the story asks while there is no
    // studio to animate. The completion has to come within 0.1 seconds all the same, or the story
    // would wait for good.
    Raise<MapChangedEventArgs>();
    Raise<StoryStateChangedEventArgs>(false);
    Game().Wait(0.1);
    EXPECT_EQ(completions->size(), 1U);
}

TEST_F(StudioTest, TheEndOfAStoryBringsBackOnlyWhatWasBought) {
    DRStory story;
    // The table is replaced by a single story under the player's current id, so the mask events
    // below find this list of hidden items.
    story.Id = Player().CurStoryId();
    story.HideItem = {kRug, kDesk, kCat};
    ReplaceTable<DataStory>(std::vector{story});
    Raise<StoryMaskEventArgs>(false);
    EXPECT_EQ(Seen("Desk"), Names{});
    EXPECT_EQ(Seen("Blogger"), Names{});
    Raise<StoryMaskEventArgs>(true);
    EXPECT_EQ(Seen("Desk"), Names{"Map_Desk1"});
    EXPECT_THAT(Seen("Blogger"), Contains("Face"));
    // The rug and the cat were on the hidden list too, but neither was bought. Lifting the mask
    // must not show them along with the desk.
    EXPECT_EQ(Seen("Rug"), Names{});
    EXPECT_EQ(Seen("Cat"), Names{});
}

TEST_F(StudioTest, UpgradesThatWaitedOnTheOldMapAreDropped) {
    constexpr int kGamingHeadset = 212;
    // Announced without a refresh, so it is still pending when the map changes. Had it been
    // carried over, the refresh on the new map would start the blogger's upgrade clip.
    Raise<NewSkinEventArgs>(kGamingHeadset, 2);
    EnterNextMap();
    Game().Wait(0.5);
    ShowUpgrades(0.2);
    EXPECT_NE(BloggerClip(), "shengji");
}

TEST_F(StudioTest, ABrokenStudioIsReportedButDoesNotKeepTheTransitionShut) {
    // Read before the replacement below takes the file's place. Each empty piece is then given a
    // part name that has no picture.
    const std::string map3 = Assets::Read(Assets::Root() + "Res/Map3/MapBg.template");
    const std::string misnamed =
        Strings::ReplaceAll(map3, "\"></Piece>", R"("><BackgroundStatic _assetPartName="X"/></Piece>)");
    ReplaceAsset("Res/Map2/MapBg.template", "<Object");
    ReplaceAsset("Res/Map3/MapBg.template", misnamed);
    // The order of the complaints follows the maps: the first pass enters map 2, whose markup
    // breaks off, the second map 3. A new listener in each pass makes the count of 1 hold for that
    // map alone.
    for (const char* complaint : {"Map 2 has no studio", "without the picture"}) {
        const auto ready = Listen<LoadMapAssetFinishedEventArgs>();
        EnterNextMap();
        Game().Wait(4);
        EXPECT_EQ(ready->size(), 1U);
        EXPECT_THAT(TakeErrors(), HasSubstr(complaint));
    }
}

TEST_F(StudioTest, EveryPropOfEveryMapShowsEachOfItsStages) {
    constexpr int kLastMap = 13;
    for (int map = 1; map <= kLastMap; ++map) {
        for (const BackgroundProp* prop : Find("Blogger").Parent()->GetComponentsInChildren<BackgroundProp>(true)) {
            const int item = prop->UpgradeItemId();
            const std::string name = prop->Object().Name();
            // An item already owned on arrival has its first stage on display, so its purchases
            // begin with stage 2.
            const int first = Player().GetUpgradeInfoLevelById(item) > 0 ? 2 : 1;
            for (int stage = first; stage <= DataOf<DataUpgradeInfoMap>().GetUpgradeMaxBigLevelById(item); ++stage) {
                BuyStage(item, stage);
                ShowUpgrades(1.2);
                // Each is also satisfied by an empty list, hence the separate check that something
                // is seen. For the desk at stage 2 each name must contain Desk2, so a leftover of
                // stage 1 fails as well.
                EXPECT_THAT(Seen(name), testing::AllOf(Not(testing::IsEmpty()),
                                                       testing::Each(HasSubstr(name + std::to_string(stage)))))
                    << "map " << map;
            }
        }
        if (map < kLastMap) {
            EnterNextMap();
            Game().Wait(1);
        }
    }
}

}  // namespace
}  // namespace kelvario
