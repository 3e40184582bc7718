#include <fmt/core.h>
#include <gmock/gmock.h>

#include <filesystem>

#include "content/content_build.h"
#include "content/map_source.h"
#include "content/maps/studio.h"
#include "engine/core/files.h"
#include "support/paths.h"

namespace kelvario {
namespace {

using testing::HasSubstr;

constexpr const char* kManorMap = "Maps/Map10001/map.xml";

// The manor's studio alone, with what every studio shares, in a folder of its own so that a test can spoil its map.
class StudioDecorationTest : public testing::Test {
protected:
    static std::string Original(const std::string& path) {
        return Files::Read(SourceFolder() + "/content/" + path).value();
    }

    void SetUp() override {
        for (const std::string& path : Files::List(SourceFolder() + "/content")) {
            if (path.starts_with("Maps/_") || path.starts_with("Maps/Blogger/") || path.starts_with("Maps/Map10001/")) {
                m_Sources.Write(path, Original(path));
            }
        }
    }

    ContentBuild Build() const { return {m_Sources.Path(), m_Output.Path()}; }

    // The map read with these decorations in place of its own.
    std::vector<MapSource> ReadWith(const std::string& decorations, const std::string& id = "10001") {
        std::string map = Original(kManorMap);
        const std::size_t first = map.find("  <!-- Floor, back right, until");
        map.replace(first, map.find("</Map>") - first, decorations);
        map.replace(map.find("10001"), 5, id);
        std::filesystem::remove(m_Sources.Path() + "/" + kManorMap);
        m_Sources.Write("Maps/Map" + id + "/map.xml", map);
        return ReadMapSources(Build());
    }

    // The first error of reading the map with these decorations.
    std::string FaultOf(const std::string& decorations, const std::string& id = "10001") {
        try {
            ReadWith(decorations, id);
        } catch (const ContentError& error) {
            return error.what();
        }
        return "no fault";
    }

    TemporaryFolder m_Sources;
    TemporaryFolder m_Output;
};

TEST_F(StudioDecorationTest, ADecorationStandsWhereItWasDrawnWithWhatMakesItComeAndGo) {
    const ContentBuild build = Build();
    const Studio studio(build, ReadMapSources(build).front());
    const std::string scene = SceneTemplate(studio);
    EXPECT_THAT(scene,
                HasSubstr(R"(<Image sprite="/Res/Map10001/Deco_Crow"/><EventBirdHandler upgradeItemId="2005"/>)"));
    EXPECT_THAT(scene, HasSubstr(R"(<Image sprite="/Res/Map10001/Deco_StoryCat"/><EventStoryHideHandler/>)"));
    // Its middle is that of its ink, with y turned upwards: the crow stands on the floor to the right.
    const Box crow = studio.ExtentOf("Crow").ink;
    EXPECT_THAT(
        scene, HasSubstr(fmt::format(R"(<Object name="Crow" at="{} {}" size="{} {}">)", (crow.left + crow.right) / 2.0F,
                                     -(crow.top + crow.bottom) / 2.0F, crow.Width(), crow.Height())));
    EXPECT_GT(crow.left, 200);
    // The back layer comes before the blogger, the front one after her.
    EXPECT_LT(scene.find("\"Crow\""), scene.find("Studio/Blogger"));
    EXPECT_GT(scene.find("\"StoryCat\""), scene.find("Studio/Blogger"));
    EXPECT_NE(PropSheet(studio).find(R"(data-name="Deco_Crow")"), std::string::npos) << "the sheet draws its sprite";
}

TEST_F(StudioDecorationTest, AFaultyDecorationIsNamedWithItsLine) {
    const struct {
        std::string decoration;
        std::string mapId;
        std::string fault;
    } cases[] = {
        {R"(<Decoration art="Crow"/>)", "10001", "either hidesAfterItem"},
        {R"(<Decoration art="Crow" hidesAfterItem="2005" hiddenDuringStories="true"/>)", "10001", "either"},
        {R"(<Decoration art="Crow" hidesAfterItem="17"/>)", "10001", "hidesAfterItem"},
        {R"(<Decoration art="Crow" hidesAfter="2005"/>)", "10001", "hidesAfter"},
        {R"(<Decoration hiddenDuringStories="true"/>)", "10001", "art"},
        {R"(<Decoration art="Crow" hiddenDuringStories="true"/>)", "3", "only the studio of an event"},
    };
    for (const auto& [decoration, mapId, fault] : cases) {
        const std::string message = FaultOf("  " + decoration + "\n", mapId);
        EXPECT_THAT(message, HasSubstr(fault)) << decoration;
        EXPECT_THAT(message, HasSubstr("map.xml:24")) << decoration;
    }
}

}  // namespace
}  // namespace kelvario
