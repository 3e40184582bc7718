/*
 * Builds a small set of pictures and materials, mounts the result, draws scenes from it and
 * compares single pixels with expected colors. The fixture runs the content steps in a temporary
 * folder before each test and lays a black picture behind everything. Tests then add objects,
 * usually inside a centred square of 400 units, and take a screenshot. Positions are in canvas
 * units from the centre with y pointing up, so the square's edges lie at plus and minus 200.
 */
#include <fmt/core.h>

#include "content/content_build.h"
#include "content/steps.h"
#include "engine/core/assets.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/platform/window.h"
#include "engine/render/image.h"
#include "engine/render/material.h"
#include "engine/render/particle_effect.h"
#include "engine/render/screenshot.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_pack.h"
#include "support/engine_test.h"
#include "support/paths.h"

namespace kelvario {
namespace {

// The shapes show mistakes in placing: Corner fills only its upper right quarter, so mirroring is
// visible. Frame has a red rim 30 wide inside slices of 40, so stretching the border would widen
// the rim.
constexpr const char* kSheet = R"(<svg>
  <symbol id="Red" viewBox="0 0 100 100"><rect width="100" height="100" fill="#f00"/></symbol>
  <symbol id="Disc" viewBox="0 0 400 400"><circle cx="200" cy="200" r="200" fill="#00f"/></symbol>
  <symbol id="Corner" viewBox="0 0 400 400"><rect x="200" width="200" height="200" fill="#0f0"/></symbol>
  <symbol id="Frame" viewBox="0 0 120 120" data-slice="40 40 40 40">
    <rect width="120" height="120" fill="#f00"/><rect x="30" y="30" width="60" height="60" fill="#0f0"/>
  </symbol>
</svg>)";

constexpr unsigned kBlack = 0x000000;
constexpr unsigned kRed = 0xff0000;
constexpr unsigned kGreen = 0x00ff00;
constexpr unsigned kBlue = 0x0000ff;

struct Probe {
    Vec2 position;
    unsigned color;
};

// Draws small scenes for real, over black, and looks at single pixels.
class RenderingTest : public EngineTest {
protected:
    void SetUp() override {
        m_Folder.Write("in/Res/Pics/sheet.svg", kSheet);
        for (const char* shader : {"Grey", "Additive", "Iris"}) {
            // The same text serves three shaders; the slider value of 100 matters to Iris, whose
            // opening has that radius.
            m_Folder.Write(fmt::format("in/Res/Materials/{}.mat", shader),
                           fmt::format("<Material shader='{}' _SliderR='100'/>", shader));
        }
        m_Folder.Write("in/Res/Fonts/Blue.mat", "<Material shader='Text' _OutlineColor='#00f'/>");
        ContentBuild build(m_Folder.Path() + "/in", m_Folder.Path() + "/out");
        CopyTextAssets(build);
        CompileSheets(build);
        ListSpritePacks(build);
        // The build has to be finished before its output is mounted, and mounted before a scene
        // asks for a sprite.
        build.Finish();
        Assets::Mount(build.OutputRoot());
        Screen::SetPixelSize(270, 480);
        Build("<Object name='Black' stretch='0'><Image solid='true' color='#000'/></Object>");
    }

    static SceneObject& Square(std::string_view inside) {
        return Build(fmt::format("<Object name='Square' size='400 400'>{}</Object>", inside));
    }

    static void ExpectColors(const std::vector<Probe>& probes) {
        const Bitmap image = Screenshot::Take().image;
        for (const auto& [position, color] : probes) {
            // Scales canvas units to pixels of the screenshot, so probes don't depend on the
            // window's size.
            const Vec2 offset = position * (image.width / Screen::kCanvasWidth);
            // Image rows run downwards while canvas y runs up, hence the minus.
            const Pixel pixel = image.At(image.width / 2 + offset.x, image.height / 2 - offset.y);
            const Color wanted = Color::FromHex(color);
            const float distance = std::abs(pixel.r - wanted.r * 255) + std::abs(pixel.g - wanted.g * 255) +
                                   std::abs(pixel.b - wanted.b * 255);
            // The differences of the three channels are summed; a total below 8 leaves room for
            // rounding in blending and scaling.
            EXPECT_LT(distance, 8) << fmt::format("at {} {}: {:02x}{:02x}{:02x}, not {:06x}", position.x, position.y,
                                                  pixel.r, pixel.g, pixel.b, color);
        }
    }

    TemporaryFolder m_Folder;
};

TEST_F(RenderingTest, ComponentsPaintWhatTheyPromise) {
    // Reaches to 400 on each side, twice as far as the square, so a mask shows by cutting it at
    // 200. Under two groups of alpha 0.5 a quarter of the red is left: 255 / 4 is about 0x40.
    const std::string red = "<Object name='Red' size='800 800'><Image sprite='Red'/></Object>";
    // Probes sit close to both sides of an expected edge. A quarter filled horizontally covers
    // -200 to -100, so -110 is red and -90 black. Radial filling runs clockwise from the top:
    // 0.625 is 225 degrees, which takes in (-50, -150) at about 198 but not (-150, -50) at about
    // 252. The sliced Frame keeps its rim between 170 and 200, so 185 is red and 150 green; a
    // stretched one would be red from 100 on. Grey turns red into 0.299 * 255, or 0x4c.
    const std::vector<std::pair<std::string, std::vector<Probe>>> cases{
        {"<Image/>", {{{0, 0}, kBlack}}},
        {"<Image sprite='Corner'/>", {{{20, 20}, kGreen}, {{-20, 20}, kBlack}, {{20, -20}, kBlack}}},
        {"<Object name='Mirror' scale='-1 1'><Image sprite='Corner' native='true'/></Object>", {{{-180, 180}, kGreen}}},
        {"<Image sprite='Frame'/>", {{{185, 0}, kRed}, {{150, 150}, kGreen}, {{0, -185}, kRed}}},
        {"<Object name='Wide' size='800 200'><Image sprite='Red' aspect='true'/></Object>",
         {{{90, 0}, kRed}, {{110, 0}, kBlack}}},
        {"<Image sprite='Red' fill='horizontal' amount='0.25'/>", {{{-110, 0}, kRed}, {{-90, 0}, kBlack}}},
        {"<Image sprite='Red' fill='vertical' reverse='true' amount='0.25'/>", {{{0, 110}, kRed}, {{0, 90}, kBlack}}},
        {"<Image sprite='Red' fill='radial' amount='0.625'/>",
         {{{99, 99}, kRed}, {{-50, -150}, kRed}, {{-150, -50}, kBlack}, {{-99, 99}, kBlack}}},
        {"<Image sprite='Red' fill='radial' reverse='true' amount='0.25'/>", {{{-99, 99}, kRed}, {{99, 99}, kBlack}}},
        {"<Image sprite='Red' material='Grey'/>", {{{0, 0}, 0x4c4c4c}}},
        {"<Image sprite='Disc'/><Image sprite='Red' material='Additive'/>", {{{0, 0}, 0xff00ff}}},
        {"<Image solid='true' color='#f00' material='Iris'/>", {{{0, 80}, kBlack}, {{0, 120}, kRed}}},
        {"<CanvasGroup alpha='0.5'/><Object name='Inner'><CanvasGroup alpha='0.5'/>" + red + "</Object>",
         {{{0, 0}, 0x400000}}},
        {"<RectMask/>" + red, {{{190, 190}, kRed}, {{210, 0}, kBlack}}},
        {"<Image sprite='Disc'/><StencilMask/>" + red, {{{180, 0}, kRed}, {{180, 180}, kBlack}, {{220, 0}, kBlack}}},
        {"<RectMask/><Object name='Free'><Canvas/>" + red + "</Object>", {{{300, 0}, kRed}}},
        {"<Object name='Top' size='400'><Canvas order='1'/><Image sprite='Disc'/></Object>" + red, {{{0, 0}, kBlue}}},
        {"<Text text='I' size='400' color='#f00' material='Blue'/>",
         {{{0, 0}, kRed}, {{50, 0}, kBlue}, {{0, 160}, kBlue}, {{120, 0}, kBlack}}},
        {"<Text text='&lt;#0f0>I' size='400'/>", {{{0, 0}, kGreen}, {{50, 0}, kBlack}}},
    };
    for (const auto& [inside, probes] : cases) {
        SCOPED_TRACE(inside);
        SceneObject& square = Square(inside);
        ExpectColors(probes);
        // Removed so that the next case is drawn over plain black again.
        square.Destroy();
    }
}

TEST_F(RenderingTest, BrightnessLightsOnlyTheShape) {
    const auto material = Material::Create("Mobile/SpecialAdditive");
    Square("<Image sprite='Disc'/>").GetComponent<Image>()->SetMaterial(material);
    ExpectColors({{{0, 0}, kBlue}});
    // The material is changed after it has been drawn once, and the next screenshot has to show
    // the new value.
    material->SetFloat("_Brightness", 0.25f);
    // A quarter of full brightness adds 0x40 to red and green, while blue is already full. The
    // point (180, 180) is about 255 from the centre, outside the disc's radius of 200, and must
    // stay black.
    ExpectColors({{{0, 0}, 0x4040ff}, {{180, 180}, kBlack}});
}

TEST_F(RenderingTest, FlowLightShinesOnTheLettersItPasses) {
    Material& material = *Square("<Text text='III' size='300' color='#00f'/>").GetComponent<Graphic>()->OwnMaterial();
    material.SetColor("_FLowLightColor", Color::FromHex(kRed));
    material.SetFloat("_Scale", 1);
    material.SetFloat("_DistanceX", 0.9f);
    ExpectColors({{{0, 0}, kBlue}});
    material.SetFloat("_DistanceX", -0.008f);
    // The middle letter lies under the first probe and takes the light; the second probe is above
    // the letter, where the light must not paint the background.
    ExpectColors({{{2, 0}, kRed}, {{2, 150}, kBlack}});
}

TEST_F(RenderingTest, SpritesTextAndMaterialsShareOneDrawCall) {
    // Counted first, so that what the backdrop and the frame itself need is left out of the
    // comparison.
    const int bare = Screenshot::Take().drawCalls;
    for (int row = 0; row < 20; ++row) {
        Square(
            "<RectMask/><Text text='Row 😀' material='Blue'/><Object name='A' size='90'><Image sprite='Disc' "
            "material='Grey'/><Image sprite='Frame' material='Additive'/></Object>");
    }
    // Twenty rows with masks, letters, an emoji, sprites and different materials may add one call
    // in total; a change of mask or material must not split the batch.
    EXPECT_EQ(Screenshot::Take().drawCalls, bare + 1);
}

TEST_F(RenderingTest, PicturesStayRightWhileTheAtlasOverflowsAndRefills) {
    Image& image = *Build("<Object name='A' size='1000'><Image/></Object>").GetComponent<Image>();
    Square("<Image sprite='Corner'/>");
    // A hundred new pictures of 500 by 500 come to 25 million pixels. Corner is never set again,
    // so its probe shows whether older pictures survive a refill.
    for (std::uint8_t shade = 0; shade < 200; shade += 2) {
        image.SetSprite(std::make_shared<Sprite>("Loose", Bitmap(500, 500, {shade, 0, 0, 255})));
        ExpectColors({{{-400, 0}, unsigned{shade} << 16}, {{100, 100}, kGreen}});
    }
}

TEST_F(RenderingTest, DownloadedPictureReplacesThePackedOneUnlessItIsDamaged) {
    m_Folder.Write("update/Res/Pics/Red.png", Bitmap(8, 8, {0, 255, 0, 255}).ToPng());
    m_Folder.Write("update/Res/Pics/Disc.png", "not a picture");
    // Mounted after the build's output, so its files take precedence over packed pictures of the
    // same name.
    Assets::Mount(m_Folder.Path() + "/update");
    Square("<Image sprite='Disc'/><Object name='A'><Image sprite='Red' native='true'/></Object>");
    // The green picture has 8 pixels a side but is drawn at the packed Red's native 100, which
    // reaches to 50: green at 40, the disc at 80. Disc itself falls back to the packed picture
    // because its replacement can't be read.
    ExpectColors({{{40, 40}, kGreen}, {{80, 80}, kBlue}});
}

TEST_F(RenderingTest, APictureWhosePixelsAreDamagedIsLeftOutAndTheRestAreDrawn) {
    // Packed pictures are unpacked side by side once the frame is laid out; one that fails must not take others along.
    const std::string pack = m_Folder.Path() + "/out/Res/Pics/sheet.sprites";
    std::string bytes = Files::Read(pack).value();
    // The index is left intact, so Red is still found and fails only when its pixels are unpacked.
    // Both the full and the halved pixels are overwritten, so it fails at whichever size is
    // chosen.
    for (const PackedSprite& sprite : SpritePack::ReadIndex(pack)) {
        if (sprite.name == "Red") {
            std::fill_n(bytes.begin() + sprite.dataOffset, sprite.dataSize, '\xff');
            std::fill_n(bytes.begin() + sprite.halvedOffset, sprite.halvedSize, '\xff');
        }
    }
    m_Folder.Write("out/Res/Pics/sheet.sprites", bytes);
    Log::ClearErrors();
    Square(
        "<Image sprite='Disc'/><Object name='A' size='100'><Image sprite='Red'/></Object>"
        "<Object name='B' size='100' at='150 0'><Image sprite='Corner'/></Object>");
    // Red would have covered the centre; with it left out, the disc behind shows through. Corner,
    // unpacked in the same frame, still appears.
    ExpectColors({{{0, 0}, kBlue}, {{170, 20}, kGreen}});
    ASSERT_EQ(Log::Errors().size(), 1U);
    EXPECT_NE(Log::Errors().front().find("Red"), std::string::npos) << Log::Errors().front();
    Log::ClearErrors();
}

TEST_F(RenderingTest, ParticlesBurstStreamAndDieOut) {
    ParticleEffect& effect = *Square(
                                  "<ParticleEffect sprites='Red' burst='5' rate='20' duration='1' life='2 2' "
                                  "direction='0' spread='0' speed='200 200' fade='0'/>")
                                  .GetComponent<ParticleEffect>();
    // Shows that the effect doesn't start by itself.
    RunFrames();
    EXPECT_FALSE(effect.IsPlaying());
    effect.Play();
    RunSeconds(1.5);
    // The burst gives 5 and one second at a rate of 20 gives 20 more; with a life of 2 s none has
    // died after 1.5 s.
    EXPECT_NEAR(effect.ParticleCount(), 25, 1);
    // At a speed of 200 the burst has travelled 300 by now, and the stream, which ended half a
    // second ago, has left the centre.
    ExpectColors({{{300, 0}, kRed}, {{0, 0}, kBlack}});
    // The last particle is born at 1 s and dies at 3 s, so by 3.1 s the effect is over.
    RunSeconds(1.6);
    EXPECT_FALSE(effect.IsPlaying());
}

TEST_F(RenderingTest, CanvasIsLetterboxedInOtherShapes) {
    EXPECT_EQ(CanvasArea({540, 960}), (PixelRect{0, 0, 540, 960}));
    // The canvas keeps the shape of 540 by 960 and is centred: (1000 - 540) / 2 leaves 230 at each
    // side, and (1160 - 960) / 2 leaves 100 above and below.
    EXPECT_EQ(CanvasArea({1000, 960}), (PixelRect{230, 0, 540, 960}));
    EXPECT_EQ(CanvasArea({540, 1160}), (PixelRect{0, 100, 540, 960}));
}

}  // namespace
}  // namespace kelvario
