/*
 * Checks how text is parsed, measured, wrapped, shrunk and aligned. The parser tests need no
 * engine and call RichText directly. The others go through Label, which builds a real text
 * component at font size 50 and reads its results straight away, with no frame run in between.
 * Expected sizes are mostly compared with other measured widths, so they do not depend on the
 * exact shapes of the font.
 */
#include "engine/text/text.h"

#include <fmt/core.h>

#include "engine/render/mesh.h"
#include "engine/text/rich_text.h"
#include "support/engine_test.h"

namespace kelvario {
namespace {

class TextTest : public EngineTest {
protected:
    // The text is set by a call and not written into the markup, because the tests pass strings
    // such as "<size=1>Name" that would be read as elements there. Only the attributes go through
    // the markup.
    static Text& Label(std::string_view text, Vec2 size = {}, std::string_view attributes = "") {
        SceneObject& object = Build(fmt::format("<Object name='Label'><Text size='50' {}/></Object>", attributes));
        object.SetSize(size);
        Text& label = *object.GetComponent<Text>();
        label.SetText(text);
        return label;
    }

    static float Width(std::string_view text) { return Label(text).PreferredWidth(); }

    // Gives the rectangle that the drawn quads cover, which may differ from the measured size. It
    // takes corners 0 and 2 as opposite ones and needs at least one quad, so the text must draw
    // something.
    static Rect Ink(Text& label) {
        Mesh mesh;
        label.FillMesh(mesh);
        // Starts from a real corner, because an empty rectangle would pull the origin into the
        // bounds.
        Rect bounds{mesh.quads.at(0).corners[0].position, mesh.quads.at(0).corners[0].position};
        for (const Quad& quad : mesh.quads) {
            bounds = bounds.Including(quad.corners[0].position).Including(quad.corners[2].position);
        }
        return bounds;
    }
};

TEST(RichTextTest, TagsNestAndMayStayOpen) {
    // Five runs come out: a, b, c, d and e. Closing the green colour returns d to the red still
    // open beneath it. The second </size> has nothing left to close and does no harm, and a
    // material name may hold spaces and brackets.
    const auto runs = RichText::Parse("a<size=20><#f00>b<color=#00ff00>c</color>d</size></size><material=X 1(g)>e");
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_FALSE(runs[0].style.color);
    EXPECT_EQ(runs[1].style.sizeOffset, 20);
    EXPECT_EQ(runs[2].style.color, Color::FromHex(0x00ff00));
    EXPECT_EQ(runs[3].style.color, Color::FromHex(0xff0000));
    EXPECT_EQ(runs[4].style.sizeFactor, 1);
    EXPECT_EQ(runs[4].style.material, "X 1(g)");
}

TEST(RichTextTest, WhatIsNoTagStaysText) {
    // These must come back unchanged: unknown names, sizes that are no usable number, a colour
    // with two digits and tags that never end.
    for (const char* text : {"I <3 you", "a<b>c", "<size=huge>", "<size=nan>", "<#12>", "<color=", "<", "<>"}) {
        EXPECT_EQ(RichText::WithoutTags(text), text);
    }
    // A lone < must not swallow the real tag behind it. The named sprite becomes its name, K, and
    // the one given by index leaves no text.
    EXPECT_EQ(RichText::WithoutTags("1 < <#fff>2<sprite name=\"K\"><sprite index=1>"), "1 < 2K");
    // A stray byte becomes one replacement character, and so does the two-byte beginning of a
    // sequence that is cut off.
    EXPECT_EQ(RichText::DecodeUtf8("é\xff😀\xe2\x82"), U"é\ufffd😀\ufffd");
}

TEST_F(TextTest, PreferredSizeFollowsTheTextAtOnce) {
    EXPECT_EQ(Width(""), 0);
    EXPECT_NEAR(Width("<size=200%>Hello"), 2 * Width("Hello"), 0.01);
    // Lines are measured one by one and the widest counts, so the shorter second line adds
    // nothing.
    EXPECT_EQ(Width("Hello\nHi"), Width("Hello"));
    EXPECT_EQ(Width("<sprite name=\"7\">"), Width("7"));
    // The astronaut is several code points joined together, yet takes the room of one emoji.
    EXPECT_EQ(Width("👩‍🚀"), Width("😀"));
    EXPECT_GT(Width("Жж"), Width("ii"));

    Text& label = Label("<size=1>Name");
    const float asTag = label.PreferredWidth();
    label.SetRichText(false);
    // As a tag the prefix draws "Name" at size 1. With tags off, the same four letters are drawn
    // at 50, and the prefix itself becomes visible text, so the width grows more than fiftyfold.
    EXPECT_GT(label.PreferredWidth(), 50 * asTag);
}

TEST_F(TextTest, WrapsBetweenWordsThenShrinks) {
    const float twoWords = Width("one two");
    // A line is 1.2 times the font size, so one line at 50 is 60 high and two are 120.
    EXPECT_FLOAT_EQ(Label("one two", {twoWords, 0}).PreferredHeight(), 60);
    EXPECT_FLOAT_EQ(Label("one two one", {twoWords, 0}).PreferredHeight(), 120);
    EXPECT_EQ(Label("one two one", {twoWords, 120}).FittedFontSize(), 50);

    Text& low = Label("one two one", {twoWords, 50});
    // Two lines at full size need 120 and only 50 is there, while on one line three words do not
    // fit the width of two. Either way the size has to drop well below 50.
    EXPECT_LT(low.FittedFontSize(), 40);
    EXPECT_FALSE(low.Overflows());
    EXPECT_LE(Ink(low).Width(), twoWords + 4);
    low.Object().SetSize({1000, 50});
    // Fitting starts again from the size that was set, not from the last shrunken one, so more
    // room brings back the full 50.
    EXPECT_EQ(low.FittedFontSize(), 50);

    // A word is made smaller before it is split.
    EXPECT_LT(Ink(Label("Unbreakable", {Width("Unbreakable") * 0.8f, 500})).Height(), 50);
    // At the smallest allowed size a line is 36 high, so just one fits into 50, and 40 is too
    // narrow for the whole text. The size stops at 30 and the rest is reported as overflow.
    Text& hopeless = Label("Far too long for this", {40, 50}, "min-size='30'");
    EXPECT_FLOAT_EQ(hopeless.FittedFontSize(), 30);
    EXPECT_TRUE(hopeless.Overflows());
}

TEST_F(TextTest, AlignsInItsRectangle) {
    // The rectangle is centred on the origin and reaches from -200 to 200 and from -100 to 100.
    // HOH has no descenders and looks the same from both sides, so its ink should be centred too.
    const Vec2 middle = Ink(Label("HOH", {400, 200})).Center();
    EXPECT_NEAR(middle.x, 0, 1.5);
    EXPECT_NEAR(middle.y, 0, 1.5);
    const Rect topLeft = Ink(Label("HOH", {400, 200}, "align='left' valign='top'"));
    EXPECT_NEAR(topLeft.min.x, -200, 6);
    // The first line takes the top 60 units, from 100 down to 40, and its middle is at 70.
    EXPECT_NEAR(topLeft.Center().y, 70, 1.5);
    EXPECT_NEAR(Ink(Label("HOH", {400, 200}, "align='right'")).max.x, 200, 6);
}

}  // namespace
}  // namespace kelvario
