#include <gmock/gmock.h>

#include <fmt/format.h>

#include "data/modules/data_story.h"
#include "data/player/user_game_data_component.h"
#include "engine/core/assets.h"
#include "engine/platform/json.h"
#include "engine/render/particle_effect.h"
#include "engine/render/screenshot.h"
#include "engine/scene/object_template.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "play/scene_query.h"
#include "support/game_test.h"
#include "support/screen_test.h"

namespace kelvario {
namespace {

using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::ThrowsMessage;
using PlayDriverTest = GameTest;

// One of everything that the engine draws, built from the shared pieces.
constexpr char kStyleSheet[] = R"(<Piece from="Shared/Page" name="StyleSheet" title="Style sheet" panel="900 1400">
  <Canvas order="9500"/>
  <Object name="Rich" at="0 520" size="800 100">
    <Text size="60" material="Outline" text="&lt;sprite index=0>&lt;#43f27b>36K&lt;/color> &lt;size=40>an hour"/>
  </Object>
  <Object at="0 280" scale="0.45"><Skeleton rig="Map1/Role/Blogger" skin="Outfit/Outfit2" play="ds_pt_wave"/></Object>
  <Piece from="Shared/ScrollList" at="0 -280" size="800 500">
    <Piece from="Shared/Button" name="Row" label="One"/>
    <Piece from="Shared/Button" name="Row" label="Two" colour="Orange"/>
    <Piece from="Shared/Button" name="Row" label="Three" colour="Pink"/>
    <Piece from="Shared/Button" name="Row" label="Four" colour="Blue"/>
    <Piece from="Shared/Button" name="Last" label="Five" colour="Violet"/>
  </Piece>
  <Piece from="Shared/Sparkles" at="0 280"/>
</Piece>)";

TEST_F(PlayDriverTest, PressesASceneOfSharedPiecesThroughTheHitTest) {
    Boot();
    SceneObject& sheet = Instantiate(*ObjectTemplate::FromText(kStyleSheet));
    sheet.Find("Last")->GetComponent<Button>()->onClick.Connect(sheet, [&] {
        sheet.GetComponentInChildren<ParticleEffect>()->Play();
        Tweens::Scale(sheet.Find("Rich"), 1.2f, 0.1f);
    });
    Play(
        "wait 1\nexpect-text Rich 36K an hour\nexpect-no-target Settings\nexpect-no-target Last\n"
        "drag Row[3] 0 400\ntap Last\nwait 0.2");
    EXPECT_FLOAT_EQ(sheet.Find("Rich")->LocalScale().x, 1.2f);
    EXPECT_GT(Screenshot::Take().drawCalls, 0);
}

TEST_F(PlayDriverTest, AFailedCommandNamesItsLineAndReason) {
    Launch().Until("MainView");
    const std::pair<const char*, const char*> cases[] = {
        {"jump", "no command"},
        {"wait soon", "no number"},
        {"wait -1", "negative"},
        {"wait 0 1", "does not take"},
        {"hold TapArea", "missing"},
        {"tap Nothing", "there is no Nothing"},
        {"tap Settings", "cannot be reached"},  // The intro covers it.
        {"type hello", "no text field"},
        {"until ShopView 1", "in vain"},
        {"expect-open ShopView", "not open"},
        {"service on", "running already"},
        {"service down", "on or off"},
    };
    for (const auto& [command, reason] : cases) {
        const std::string script = std::string("# a comment\n") + command;
        EXPECT_THAT([&] { Play(script); }, ThrowsMessage<PlayError>(AllOf(HasSubstr("script:2: "), HasSubstr(reason))));
    }
}

TEST_F(PlayDriverTest, ATargetIsAWholeDumpedPathTheEndOfOneAQuotedPathOrAPoint) {
    Boot();
    const SceneObject& shop = *SceneQuery::Match("Tabs/Shop").front();
    const std::string path = SceneQuery::UniquePath(shop);
    ASSERT_THAT(path, HasSubstr(" "));
    const Vec2 middle = shop.CanvasBounds().Center();
    // The path with its blanks, its end, the quoted path and the point; a point shows no text of its own.
    const std::pair<std::string, bool> targets[] = {
        {path, true}, {"Tabs/Shop", true}, {'"' + path + '"', true}, {fmt::format("{},{}", middle.x, middle.y), false}};
    // Each opens the shop; the numbers of hold and drag come after the target.
    const char* opens[] = {"tap {}", "try-tap {}", "press {}\nrelease", "hold {} 0.2", "drag {} 0 5"};
    const std::string studio = SceneQuery::UniquePath(*SceneQuery::Match("TapArea").front());
    for (const auto& [target, showsText] : targets) {
        Play(fmt::format("expect-target {0}\nuntil-target {0} 1", target));
        if (showsText) {
            Play(fmt::format("expect-text {} Shop", target));
        }
        for (const char* open : opens) {
            const std::string command = fmt::format(fmt::runtime(open), target);
            SCOPED_TRACE(command);
            Play(command + "\nuntil ShopView 1\nwait 0.5\nexpect-no-target " + studio +
                 "\ntap ShopView/Close\nwait 1\nexpect-closed ShopView");
        }
    }
}

TEST_F(PlayDriverTest, TypeKeepsTheBlanksAtTheEndsOfItsText) {
    Boot().Wait(1);
    Play("tap Settings\nuntil-target Edit\nwait 0.5\ntap Edit\nuntil UserInfoView\nwait 0.5");
    // Only the blank after the command goes. The name field refuses a blank at either end.
    for (const std::string text : {"Tester", "Tester ", " Tester"}) {
        Play("tap NameField\ntype " + text);
        EXPECT_EQ(Game().TextOf("NameField"), text);
        EXPECT_EQ(Player().GetUserName(), "Tester") << '"' << text << '"';
    }
}

// Texts and pictures over the whole game: what a picture drawn after a text hides, by its own pixels.
constexpr char kCovers[] = R"(<Object name="Covers" stretch="0">
  <Canvas order="9500"/>
  <Object name="Floor" at="0 400" size="600 120">
    <Image solid="true" color="#fff3df"/>
    <Object name="OnTheFloor" stretch="0"><Text text="On the floor" color="#2b1b4d"/></Object>
  </Object>
  <Object name="Boxed" at="0 150" size="600 120"><Text text="Under the lid" color="#2b1b4d"/></Object>
  <Object name="Lid" at="180 150" size="160 200"><Image solid="true" color="#6c4fd8"/></Object>
  <Object name="Glazed" at="0 -100" size="600 120"><Text text="Behind the glass"/></Object>
  <Object name="Glass" at="0 -100" size="600 120"><Image solid="true" color="#ffffff66"/></Object>
  <Object name="Cornered" at="-230 -330" size="140 34"><Text text="Corner" size="28"/></Object>
  <Object name="Ball" at="0 -610" size="600 600"><Image sprite="Common/Common_Circle"/></Object>
</Object>)";

TEST_F(PlayDriverTest, DumpNamesTheTextsThatAPictureDrawnAfterThemHidesAndExpectTextFailsOnThem) {
    Boot().Wait(1);
    Instantiate(*ObjectTemplate::FromText(kCovers));
    Game().Wait(0.1);
    const auto pathOf = [](std::string_view target) {
        return SceneQuery::UniquePath(*SceneQuery::Match(target).at(0));
    };
    const Json dump = Json::parse(Game().Dump());
    Json covers = Json::object();
    for (const auto& [text, cover] : dump.at("covered").items()) {
        if (text.starts_with(pathOf("Covers"))) {
            covers[text] = cover;
        }
    }
    // The lid hides a part of the words under it. The floor is drawn before its words, the glass is faint, and the
    // ball's square reaches over the corner's word, but its round picture is transparent there.
    EXPECT_EQ(covers, Json({{pathOf("Boxed"), pathOf("Lid")}}));
    for (const char* shown : {"Boxed", "OnTheFloor", "Glazed", "Cornered"}) {
        EXPECT_TRUE(dump.at("texts").contains(pathOf(shown))) << shown;
    }
    // What lies under the fixture's opaque pictures is hidden as well.
    EXPECT_FALSE(covers.empty() || dump.at("covered").size() == covers.size());

    Play("expect-text Covers/Floor On the floor\nexpect-text Glazed glass\nexpect-text Cornered Corner");
    EXPECT_THAT([&] { Play("expect-text Covers/Boxed lid"); },
                ThrowsMessage<PlayError>(
                    HasSubstr(fmt::format("{} shows \"Under the lid\" under {}", pathOf("Boxed"), pathOf("Lid")))));
    // Once the lid is moved off the words, they can be read.
    SceneQuery::Match("Covers/Lid").at(0)->SetLocalPosition({180, 700});
    Play("expect-text Covers/Boxed lid");
}

// The main screen under a story, which slides the bars off the screen.
class PlayDriverStoryTest : public ScreenTest {
protected:
    PlayDriverStoryTest() { m_SkipsStories = false; }
};

TEST_F(PlayDriverStoryTest, AnUnreachableTargetNamesWhatAPressWouldReachInstead) {
    constexpr int kGranStory = 101;
    DRStory story;
    story.Id = kGranStory;
    story.Map = 1;
    story.Type = DRStory::kAtOnce;
    ReplaceTable<DataStory>(std::vector{story});
    Game().Until("StoryView", 5);
    Game().Wait(1);  // The bars have slid away by now.
    const std::pair<const char*, const char*> cases[] = {
        {"TapArea", "in its place is Game/UI Group - Story/StoryView"},
        {"Tab1", "it lies off the screen, and at the edge nearest to it is Game/UI Group - Story/StoryView"},
    };
    for (const auto& [target, reason] : cases) {
        EXPECT_THAT([&] { Game().Tap(target); }, ThrowsMessage<PlayError>(EndsWith(reason))) << target;
    }
}

TEST(PlayDriverRunsTest, EqualSeedsGiveEqualRuns) {
    const auto play = [](std::uint64_t seed) {
        const TemporaryFolder folder;
        Driver driver({.dataDir = folder.Path(), .seed = seed, .now = 1'800'000'000});
        driver.UntilReachable("TapArea");
        driver.Hold("TapArea", 10);
        driver.Away(600);
        driver.Wait(1);
        return driver.Dump();
    };
    const std::string first = play(7);
    EXPECT_EQ(play(7), first);
    EXPECT_NE(play(8), first);
}

}  // namespace
}  // namespace kelvario
