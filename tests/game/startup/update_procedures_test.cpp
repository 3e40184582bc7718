/*
 * Starts the whole game against a service whose answers are files in the test's data folder or
 * replies built by the test, and checks which loading pictures the game ends up with. The usual
 * order is to publish or serve pictures, start in updatable mode, and run until the preload
 * procedure or the Retry button is reached. A later start within a test is a restart over the same
 * data folder, so downloads, damage and failures carry over from one start to the next.
 */
#include "game/startup/update_procedures.h"

#include <gmock/gmock.h>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/platform/codecs.h"
#include "engine/platform/http.h"
#include "engine/platform/json.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "framework/base/framework.h"
#include "framework/procedure/procedure_component.h"
#include "framework/resource/resource_component.h"
#include "game/startup/procedures.h"
#include "support/game_test.h"

namespace kelvario {
namespace {

using testing::Contains;
using testing::HasSubstr;

constexpr const char* kTitle = "Res/Pics/Loading/LoadingTitle.png";
constexpr const char* kCamera = "Res/Pics/Loading/LoadingCamera.png";

// The published pictures are told apart by their width.
class ResourceUpdateTest : public GameTest {
protected:
    static std::string Picture(int width) { return Bitmap(width, 1, {255, 0, 0, 255}).ToPng(); }

    // Loads through the asset root, so the width is that of the picture the game itself would
    // show.
    static int WidthOf(const std::string& name) {
        return static_cast<int>(Assets::Load<Sprite>(Assets::Root() + name)->PixelSize().x);
    }

    void Publish(const std::string& name, int width) const {
        m_DataFolder.Write("service/resources/" + name, Picture(width));
    }

    void StartUpdatable() {
        // Both branches have to be void, hence the cast around Launch. The mode is set again after
        // each start, restarts included.
        m_HasLaunched ? Game().KillAndRestart() : void(Launch());
        m_HasLaunched = true;
        Framework::Require<ResourceComponent>().SetResourceMode(ResourceMode::Updatable);
    }

    // Answers every text that the progress form showed on the way.
    std::vector<std::string> RunUntilPreload() {
        std::vector<std::string> shown;
        Game().WaitFor("the preload", [&] {
            // Sampled before the check on each poll, so a text that is soon replaced still gets
            // into the answer.
            shown.push_back(Game().TextOf("Status/Description"));
            return Framework::Require<ProcedureComponent>().IsCurrent<ProcedurePreload>();
        });
        return shown;
    }

    // Stands in for the service with a list of one's own; `file` gives what each name is answered with.
    static void Serve(const VersionList& list, std::function<std::string(const std::string& url)> file) {
        // The lengths and hashes are taken from the captured text itself, so the list matches its
        // version record. Callers put 77 into their lists to agree with the version given here.
        Http::SetResponder([text = list.Write(), file](const HttpRequest& request) {
            const FileCheck check = FileCheck::Of(text, Gzip::Compress(text));
            const Json version{{"InternalResourceVersion", 77},
                               {"UpdatePrefixUri", "/files"},
                               {"VersionListLength", check.Length},
                               {"VersionListHashCode", check.HashCode},
                               {"VersionListCompressedLength", check.CompressedLength},
                               {"VersionListCompressedHashCode", check.CompressedHashCode}};
            // The version record goes out plain, while the list and the files are compressed.
            if (request.url.ends_with("/Android/version.json")) {
                return HttpReply{HttpResult::Success, 200, version.dump()};
            }
            const bool isList = request.url.ends_with(VersionList::kFileName);
            return HttpReply{HttpResult::Success, 200, Gzip::Compress(isList ? text : file(request.url))};
        });
    }

    // Describes a picture of this width; a reply of another width has different bytes and does not
    // match the entry.
    static ResourceInfo Listed(const std::string& name, int width) {
        return {name, FileCheck::Of(Picture(width), Gzip::Compress(Picture(width)))};
    }

private:
    bool m_HasLaunched = false;
};

TEST_F(ResourceUpdateTest, AChangedPictureIsFetchedOnceWithProgressRepairedAndWithdrawn) {
    Publish(kTitle, 3);
    Publish(kCamera, 4);
    StartUpdatable();
    EXPECT_THAT(RunUntilPreload(), Contains(HasSubstr("Downloading the update: 1 of 2")));
    EXPECT_EQ(Scene::Current().Root().Find("LoadingView/Title")->GetComponent<Image>()->GetSprite()->PixelSize().x, 3);

    StartUpdatable();
    EXPECT_THAT(RunUntilPreload(), testing::Not(Contains(HasSubstr("Downloading"))));
    EXPECT_EQ(WidthOf(kCamera), 4);

    // Other bytes in the installed title and a withdrawn camera picture leave one file to fetch,
    // hence 0 of 1. The camera then falls back to a picture wider than 100 pixels, which no test
    // publishes.
    m_DataFolder.Write(std::string("Resources/Installed/") + kTitle, Picture(9));
    Files::Remove(m_DataFolder.Path() + "/service/resources/" + kCamera);
    StartUpdatable();
    EXPECT_THAT(RunUntilPreload(), Contains(HasSubstr("0 of 1")));
    EXPECT_EQ(WidthOf(kTitle), 3);
    EXPECT_GT(WidthOf(kCamera), 100);
}

TEST_F(ResourceUpdateTest, ACorruptDownloadChangesNothingAndCanBeRetried) {
    Publish(kTitle, 3);
    StartUpdatable();
    RunUntilPreload();

    // Both live outside the lambda because the responder refers to them and stays in place after
    // failAnUpdate has returned.
    int cameraWidth = 7;
    int cameraRequests = 0;
    const auto failAnUpdate = [&] {
        StartUpdatable();
        // The title arrives 5 wide as listed, but the camera comes 7 wide against a listed 6, so
        // the update fails with one good file in hand.
        Serve({77, {Listed(kTitle, 5), Listed(kCamera, 6)}}, [&](const std::string& url) {
            cameraRequests += url.ends_with(kCamera) ? 1 : 0;
            return Picture(url.ends_with(kCamera) ? cameraWidth : 5);
        });
        Game().UntilReachable("Retry");
        Game().Wait(0.1);
        EXPECT_THAT(Log::Errors(), Contains(HasSubstr("retry count '3'")));
        // Cleared so that a second round has to log an error of its own to pass.
        Log::ClearErrors();
    };
    failAnUpdate();
    EXPECT_EQ(cameraRequests, 1 + ResourceUpdater::kUpdateRetryCount);
    Http::SetResponder({});
    Game().Tap("Skip");
    // The title's download did match its entry, yet the old width of 3 stays: a partly fetched
    // update is not applied.
    EXPECT_EQ(WidthOf(kTitle), 3);
    EXPECT_GT(WidthOf(kCamera), 100);

    failAnUpdate();
    // The responder of the failed round reads this variable, so Retry now gets a camera picture
    // that matches its entry and both new pictures take effect.
    cameraWidth = 6;
    Game().Tap("Retry");
    Game().WaitFor("the new picture", [] { return WidthOf(kCamera) == 6; });
    EXPECT_EQ(WidthOf(kTitle), 5);
}

TEST_F(ResourceUpdateTest, WithoutAServiceOrWithAListThatLeavesTheFolderThePlayerMayPlayOn) {
    m_Options.service = LaunchOptions::kNoService;
    StartUpdatable();
    Game().UntilReachable("Retry");

    // Installed files lie in Resources/Installed, so two steps up is the data folder itself, where
    // the check below looks for the file. The list is turned down while the version procedure is
    // still current.
    Serve({77, {Listed("../../escaped.png", 5)}}, [](const std::string&) { return Picture(5); });
    Game().Tap("Retry");
    Game().UntilReachable("Retry");
    EXPECT_TRUE(Framework::Require<ProcedureComponent>().IsCurrent<ProcedureUpdateVersion>());
    EXPECT_FALSE(Files::Exists(m_DataFolder.Path() + "/escaped.png"));

    Http::SetResponder({});
    Game().Tap("Skip");
    RunUntilPreload();
}

}  // namespace
}  // namespace kelvario
