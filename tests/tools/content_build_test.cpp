/*
 * Runs the content build on small source trees in a temporary folder and examines the packs,
 * copied files and sound that come out. A test writes its sources under in/, calls Compile, and
 * then looks at out/, the job count or m_Errors. The folder lasts for the whole test, so a second
 * Compile meets the output of the first, which the tests of rebuilding and of repeated faults rely
 * on.
 */
#include "content/content_build.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>
#include <filesystem>

#include "content/steps.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_pack.h"
#include "support/paths.h"

namespace kelvario {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Dot draws a shape from the shared library, so a sheet with this text depends on _shared.svg too.
// Wall is complete in itself and carries the scale and slice values.
constexpr const char* kDotSheet = R"(<svg>
  <symbol id="Dot" viewBox="-50 -50 100 100"><use href="#dot"/></symbol>
  <symbol id="Wall" viewBox="0 0 40 20" data-scale="0.5" data-slice="1 2 3 4"><rect width="40" height="20"/></symbol>
</svg>)";

class ContentBuildTest : public testing::Test {
protected:
    void SetUp() override { PutLibrary("#f00"); }

    void Put(const std::string& path, const std::string& text) { m_Folder.Write("in/" + path, text); }
    void PutLibrary(const std::string& color) {
        Put("Res/_shared.svg", "<svg><defs><rect id='dot' width='10' height='20' fill='" + color + "'/></defs></svg>");
    }
    std::string Source(const std::string& path) const { return m_Folder.Path() + "/in/" + path; }
    std::string Output(const std::string& path) const { return m_Folder.Path() + "/out/" + path; }

    // Returns how many jobs had to run.
    int Compile() {
        // A ContentError ends the remaining compile steps and is recorded as a failure, but the
        // pack list and Finish still run. CheckContent runs only after a build without errors, and
        // m_Errors is copied after it so that its findings are included.
        ContentBuild build(Source(""), Output(""));
        try {
            CopyTextAssets(build);
            CompileSheets(build);
            CompileScores(build);
        } catch (const ContentError& error) {
            build.Fail(error.what());
        }
        ListSpritePacks(build);
        build.Finish();
        if (build.Errors().empty()) {
            CheckContent(build);
        }
        m_Errors = build.Errors();
        return build.JobsRun();
    }

    TemporaryFolder m_Folder;
    std::vector<std::string> m_Errors;
};

TEST_F(ContentBuildTest, SymbolsBecomeTrimmedSprites) {
    Put("Res/Pics/a.svg", kDotSheet);
    Compile();
    ASSERT_THAT(m_Errors, IsEmpty());

    const std::string pack = Output("Res/Pics/a.sprites");
    const std::vector<PackedSprite> sprites = SpritePack::ReadIndex(pack);
    ASSERT_EQ(sprites.size(), 2u);
    // The box starts at -50, so the 10 by 20 dot at the origin lands on pixel 50, 50. A margin of
    // 4 on each side makes that 46, 46, 18, 28, and puts the dot's first red pixel at 4, 4 of the
    // trimmed picture.
    EXPECT_EQ(sprites[0].trimmed, (PixelRect{46, 46, 18, 28}));
    EXPECT_EQ(SpritePack::ReadPixels(pack, sprites[0]).At(4, 4), (Pixel{255, 0, 0, 255}));
    // The width stays that of the view box, while the scale of 0.5 leaves 20 by 10 pixels. The
    // rectangle fills its box, so there is no room for a margin. The right border is the third
    // slice number, unscaled.
    EXPECT_EQ(sprites[1].width, 40);
    EXPECT_EQ(sprites[1].trimmed, (PixelRect{0, 0, 20, 10}));
    EXPECT_EQ(sprites[1].border.right, 3);

    fs::resize_file(pack, fs::file_size(pack) - 1);
    EXPECT_THROW(SpritePack::ReadIndex(pack), std::runtime_error);
}

// A backdrop drawn on a small window is halved; its pack holds that copy ready, pixel for pixel what the game would
// make.
TEST_F(ContentBuildTest, BigPicturesAreAlsoPackedHalved) {
    // The odd sizes leave a remainder when halved, and the gradient and the half-transparent
    // circle make differences in rounding show up in the pixels.
    Put("Res/Pics/big.svg",
        R"svg(<svg><linearGradient id="fade"><stop stop-color="#f00"/><stop offset="1" stop-color="#00f"/>
      </linearGradient><symbol id="Big" viewBox="0 0 1027 1025"><rect width="1027" height="1025" fill="url(#fade)"/>
      <circle cx="500" cy="500" r="333" fill="#ff0" opacity=".5"/></symbol>
      <symbol id="Small" viewBox="0 0 101 99"><rect width="101" height="99" fill="url(#fade)"/></symbol></svg>)svg");
    Compile();
    ASSERT_THAT(m_Errors, IsEmpty());

    const std::string pack = Output("Res/Pics/big.sprites");
    const std::vector<PackedSprite> sprites = SpritePack::ReadIndex(pack);
    ASSERT_EQ(sprites.size(), 2u);
    ASSERT_TRUE(sprites[0].HasHalvedCopy());
    EXPECT_FALSE(sprites[1].HasHalvedCopy());
    for (const PackedSprite& entry : sprites) {
        SCOPED_TRACE(entry.name);
        const Bitmap whole = SpritePack::ReadPixels(pack, entry);
        const Sprite sprite(pack, entry);
        // Zero halvings must give back the whole picture. The small sprite has no stored copy, yet
        // must match as well.
        for (int halvings = 0; halvings <= 2; ++halvings) {
            const HalvedBitmap wanted(whole, halvings);
            const HalvedBitmap got = sprite.HalvedPixels(halvings);
            EXPECT_EQ(got.pixels.width, wanted.pixels.width);
            EXPECT_TRUE(got.pixels.pixels == wanted.pixels.pixels) << halvings << " halvings";
            EXPECT_FLOAT_EQ(got.width, wanted.width);
            EXPECT_FLOAT_EQ(got.height, wanted.height);
        }
    }
    EXPECT_EQ(sprites[0].trimmed.width, 1027);
    // The size is kept as a fraction and not rounded to whole pixels: 1027 / 4 = 256.75.
    EXPECT_FLOAT_EQ(HalvedBitmap(Bitmap(1027, 1025), 2).width, 256.75f);

    // The halved copy lies last in the file: a file cut short there is damaged too.
    fs::resize_file(pack, fs::file_size(pack) - 1);
    EXPECT_THROW(SpritePack::ReadIndex(pack), std::runtime_error);
}

TEST_F(ContentBuildTest, RedoesOnlyWhatChangedAndLeavesNothingStale) {
    Put("Res/A/a.svg", kDotSheet);
    Put("Res/B/b.svg", kDotSheet);
    Put("Res/B/b.mat", "<Material/>");
    // There are two jobs for three files, since copying the material does not count as one.
    EXPECT_EQ(Compile(), 2);
    EXPECT_EQ(Compile(), 0);
    // The added line break leaves the picture as it was, but the changed text is enough to redo
    // this one sheet.
    Put("Res/A/a.svg", std::string(kDotSheet) + "\n");
    EXPECT_EQ(Compile(), 1);
    // Both sheets use the library, so both are redone.
    PutLibrary("#0f0");
    EXPECT_EQ(Compile(), 2);
    // A missing output is made again although its sources have not changed.
    fs::remove(Output("Res/A/a.sprites"));
    EXPECT_EQ(Compile(), 1);

    EXPECT_TRUE(fs::exists(Output("Res/B/b.mat")));
    // With the sources gone, the pack and the copied material must both disappear. The folder
    // itself has to remain, because is_empty throws on a path that does not exist.
    fs::remove_all(Source("Res/B"));
    Compile();
    EXPECT_TRUE(fs::is_empty(Output("Res/B")));
}

TEST_F(ContentBuildTest, RefusesAnOutputFolderWithOtherFilesInIt) {
    // The temporary folder already contains in/, which no build has put there. The constructor
    // itself must throw, and the source must survive.
    EXPECT_THROW(ContentBuild(Source(""), m_Folder.Path()), std::runtime_error);
    EXPECT_TRUE(fs::exists(Source("Res/_shared.svg")));
}

TEST_F(ContentBuildTest, FaultsNameFileAndLineOnEveryRun) {
    Put("Res/Sounds/_instruments.score", "<Instruments><Instrument name='a' partials='1 1'/></Instruments>");
    // The fault is on the second line in each case, which is why one expected text serves them
    // all. In the slice case, 5 and 5 add up to 10 across a box of 9.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"Res/x.svg", "<svg>\n<symbol></svg>"},
        {"Res/x.svg", "<svg>\n<symbol id='A'/></svg>"},
        {"Res/x.svg", "<svg>\n<symbol id='A' viewBox='0 0 9 9' data-slice='5 0 5 0'/></svg>"},
        {"Res/x.svg", "<svg><symbol id='A' viewBox='0 0 9 9'>\n<path fill='url(#gone)'/></symbol></svg>"},
        {"Tables/Sound.xml", "<Table>\n<Row Name='Gone'/></Table>"},
        {"Tables/Stories/Cast.xml", "<Cast>\n<Character id='7' name='Inky'/></Cast>"},
        {"Res/x.mat", "\n<Material shader='Sparkly'/>"},
        {"Templates/x.template", "<Object name='A'>\n<Image sprite='Gone'/></Object>"},
        {"Templates/x.template", "<Object name='A'>\n<Text material='Gone'/></Object>"},
        {"Res/Sounds/x.score", "<Score>\n<Track instrument='a'>C4 H2</Track></Score>"},
        {"Res/Sounds/x.score", "<Score>\n<Track instrument='b'>C4</Track></Score>"},
    };
    // The second Compile finds the input unchanged and must still report the fault, so a failed
    // job may not pass for a finished one. Removing the file leaves the next case with a single
    // fault of its own, as ElementsAre demands exactly one error.
    for (const auto& [path, text] : cases) {
        Put(path, text);
        Compile();
        Compile();
        EXPECT_THAT(m_Errors, ElementsAre(HasSubstr(path + ":2: "))) << text;
        fs::remove(Source(path));
    }
}

TEST_F(ContentBuildTest, LoopHasItsLengthAndPeakAndNoSeam) {
    // The release of one second lets the chord ring past the end of the loop and into its opening
    // rest.
    Put("Res/Sounds/_instruments.score",
        "<Instruments><Instrument name='a' partials='1 1' release='1'/></Instruments>");
    Put("Res/Sounds/x.score",
        "<Score tempo='60' loop='true' peak='-6' reverb='0.3'>"
        "<Track instrument='a' step='0.5'>. C3+G3 -</Track></Score>");
    Compile();

    // libsndfile expects the format field to be zero when a file is opened for reading.
    SF_INFO info{};
    SNDFILE* file = sf_open(Output("Res/Sounds/x.wav").c_str(), SFM_READ, &info);
    ASSERT_NE(file, nullptr);
    // One value per frame is enough for a sound with a single channel.
    std::vector<float> samples(info.frames);
    sf_read_float(file, samples.data(), info.frames);
    sf_close(file);
    // At tempo 60 a step of 0.5 lasts half a second, and the rest, the chord and the hold make
    // three steps, or 1.5 seconds. The ringing must not lengthen the file.
    ASSERT_EQ(info.frames, info.samplerate * 3 / 2);
    const auto magnitude = [](float sample) { return std::abs(sample); };
    // A peak of -6 decibels is 10^(-6/20), about 0.501. The projection picks the sample farthest
    // from zero, which may be negative, so its magnitude is taken once more.
    EXPECT_NEAR(magnitude(std::ranges::max(samples, {}, magnitude)), 0.5, 0.01);
    // The score opens with a rest, so what sounds there is the last chord ringing on.
    EXPECT_GT(*std::max_element(samples.begin(), samples.begin() + 1000), 0.1);
    // The last sample is followed by the first when the loop repeats, and a large step between
    // them would be heard as a click.
    EXPECT_NEAR(samples.front(), samples.back(), 0.015);
}

}  // namespace
}  // namespace kelvario
