/*
 * Checks the helpers that load sprites, materials, files, scenes and sounds in the background. A
 * request returns before its asset has arrived, so the tests issue several at once, run a few
 * frames and then see which took effect. Failures are part of the checks: a request has to end
 * even when its asset is missing, and its error is picked up through TakeErrors. The sound tests
 * add their own group and table as soon as the framework is running.
 */
#include "app/application.h"
#include "engine/platform/http.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "engine/scene/object_template.h"
#include "framework/setting/setting_component.h"
#include "framework/sound/sound_component.h"
#include "support/framework_test.h"
#include "util/loading/asset_utility.h"
#include "util/loading/awaitable_extension.h"
#include "util/loading/game_obj_loader.h"
#include "util/loading/material_loader.h"
#include "util/loading/sprite_loader.h"
#include "util/sound/enum_sound.h"
#include "util/sound/sound_extension.h"

namespace kelvario {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class LoaderTest : public FrameworkTest {
protected:
    void BeforeFramework() override { MountContent(); }

    static Image& NewImage() { return SceneObject::Create("Picture").AddComponent<Image>(); }
};

TEST_F(LoaderTest, TheLastRequestForAnImageWins) {
    Image& image = NewImage();
    SpriteLoader::PreloadSprite("Common", "Common_Cash");
    // Preloading has merely been asked for at this point; the sprite is there after the frames
    // below.
    EXPECT_FALSE(SpriteLoader::GetSprite("Common", "Common_Cash"));
    RunFrames();

    SpriteLoader::SetSprite(image, "Common", "Common_Star");
    // This sprite is already loaded and appears at once, while the star is still on its way. When
    // the star arrives it must not replace the later choice.
    SpriteLoader::SetSprite(image, "Common", "Common_Cash");
    EXPECT_EQ(image.GetSprite()->Name(), "Common_Cash");
    MaterialLoader::SetGray(image, true);
    // Turned off before the gray material has arrived, so its late arrival must not colour the
    // image.
    MaterialLoader::SetGray(image, false);
    Image& doomed = NewImage();
    SpriteLoader::SetSprite(doomed, "Common", "Common_Lock");
    // The image goes away while its sprite is loading. The finished load has to notice this, and
    // the check for errors at the end covers it.
    doomed.Object().Destroy();
    RunFrames(2);
    EXPECT_EQ(image.GetSprite()->Name(), "Common_Cash");
    EXPECT_FALSE(image.GetMaterial());

    // The material is loaded by now, so it is set without another frame.
    MaterialLoader::SetGray(image, true);
    EXPECT_TRUE(image.GetMaterial());
    EXPECT_EQ(TakeErrors(), "");
}

TEST_F(LoaderTest, AFailedLoadIsLoggedAndStillEnds) {
    int callbacks = 0;
    SpriteLoader::PreloadMapSprite(3, "nothing", [&] { ++callbacks; });
    // A loaded object would add 100, so a total of 2 means that both callbacks ran once and this
    // one was handed nothing.
    GameObjLoader::LoadObj("nothing", [&](const auto& loaded) { callbacks += loaded ? 100 : 1; });
    const auto bytes = AwaitableExtension::AwaitLoadBinary(AssetUtility::GetItemAsset("nothing"));
    // One of the two assets exists and the other does not, and a single missing one fails the
    // whole group.
    const auto several =
        AwaitableExtension::AwaitLoadAssets<ObjectTemplate>({AddAsset("a.template", "<Object/>"), "b"});
    RunFrames(3);
    EXPECT_EQ(callbacks, 2);
    EXPECT_TRUE(bytes.IsFailed());
    EXPECT_TRUE(several.IsFailed());
    EXPECT_THAT(TakeErrors(), testing::AllOf(HasSubstr("Assets/Kelvario/Res/Map3/nothing.png"),
                                             HasSubstr("Assets/Kelvario/Item/nothing.template")));
}

TEST_F(LoaderTest, ThePreloadPicturesLeaveOutTheAreas) {
    // A real file is added to the area folder, since its absence from the list would otherwise
    // prove nothing.
    const std::string area = AddAsset("Res/Pics/Area/Far.png", "");
    const auto names = Get<ResourceComponent>().GetAllPreloadPicsName();
    EXPECT_THAT(names, testing::Contains("Assets/Kelvario/Res/Pics/Common/Common_Cash.png"));
    EXPECT_THAT(names, testing::Not(testing::Contains(area)));
}

TEST_F(LoaderTest, AwaitedTransfersAndScenesEndEitherWay) {
    using namespace AwaitableExtension;
    Http::SetResponder([](const HttpRequest& request) {
        return request.url == "good" ? HttpReply{HttpResult::Success, 200, "hello"} : HttpReply{.error = "no route"};
    });
    const std::string scene = AddAsset("Scenes/A/A.template", "<Object/>");
    const auto text = AwaitAddWebRequest("good");
    // A failed download ends with false, unlike the picture below, which throws when its result is
    // taken.
    const auto download = AwaitAddDownload(DataFolder::PathOf("file"), "bad");
    // The request itself succeeds, but its reply is the text hello, which cannot be read as a
    // picture.
    const auto picture = AwaitDownloadTexture("good");
    // Asked for before the scene is loaded, so it has to fail, without spoiling the load requested
    // next.
    const auto unloaded = AwaitUnloadScene(scene);
    const auto loaded = AwaitLoadScene(scene);
    RunFrames(3);
    EXPECT_EQ(text.Get(), "hello");
    EXPECT_FALSE(download.Get());
    EXPECT_THAT([&] { picture.Get(); }, testing::ThrowsMessage<FrameworkError>(HasSubstr("GetTexture good error")));
    EXPECT_TRUE(unloaded.IsFailed());
    EXPECT_TRUE(loaded.Get());
}

// A sound's id is its priority here.
class SoundPlayingTest : public LoaderTest {
protected:
    void AfterFramework() override {
        Get<SoundComponent>().AddSoundGroup("Sound", false, false, 1, 2);
        SoundExtension::SetSoundTable([this](int id) {
            asked.push_back(id);
            // Looping sounds do not end by themselves, so one that is silent was stopped,
            // displaced or turned away.
            return SoundEntry{AssetUtility::GetSoundAsset("OpenUI1"), "Sound", {.Loop = true, .Priority = id}};
        });
    }

    // The id must be present. PlaySound can return an empty one, as it does for a muted sound, and
    // that must not be passed in.
    static bool IsPlaying(std::optional<int> serialId) { return Get<SoundComponent>().IsPlayingSound(*serialId); }

    std::vector<int> asked;
};

TEST_F(SoundPlayingTest, AFullGroupGivesUpItsLeastImportantVoice) {
    std::vector<std::optional<int>> sounds;
    // The group has room for two. The first two sounds fill it, the third has a lower priority
    // than both and is turned away, and the fourth takes the place of the older of its equals.
    for (const int priority : {5, 5, 1, 5}) {
        sounds.push_back(SoundExtension::PlaySound(priority));
    }
    const auto calledOff = SoundExtension::PlayMusic(9);
    // Stopped in the same frame, before the music has loaded, so the finished load must not start
    // it.
    SoundExtension::StopMusic();
    RunFrames();
    std::vector<bool> playing;
    std::ranges::transform(sounds, std::back_inserter(playing), IsPlaying);
    EXPECT_THAT(playing, ElementsAre(false, true, false, true));
    EXPECT_FALSE(IsPlaying(calledOff));
}

TEST_F(SoundPlayingTest, ASequenceGoesRoundAndTheMuteSwitchIsSavedAtOnce) {
    const int sequence = SoundExtension::PlaySoundsLoop({EnumSound{1}, EnumSound{2}}, 1);
    RunSeconds(2.5);
    SoundExtension::StopSoundsLoop(sequence);
    RunSeconds(2);
    // With a second between them the sounds are asked for at about 0, 1 and 2 seconds. The
    // sequence is stopped at 2.5, and the two seconds after it add nothing.
    EXPECT_THAT(asked, ElementsAre(1, 2, 1));

    SoundExtension::SoundMute(true);
    // The framework is killed right after the switch, so the setting survives only if the switch
    // itself saved it.
    Kill();
    Boot();
    EXPECT_FALSE(SoundExtension::PlaySound(EnumSound{1}));
    // The mute switch covers sounds named by EnumSound; a plain id still plays.
    EXPECT_TRUE(SoundExtension::PlaySound(1));
}

}  // namespace
}  // namespace kelvario
