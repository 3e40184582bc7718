/*
 * Looks at the single pieces of the room and how they show a level. The fixture opens the room,
 * and the tests call the pieces directly, without going through the bar. Pictures, skins, clips
 * and overlays are compared after setting, previewing or applying a level.
 */
#include "engine/animation/skeleton.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "support/screen_test.h"
#include "ui/features/space/space_skeleton.h"
#include "ui/features/space/space_static.h"
#include "ui/features/space/space_view.h"

namespace kelvario {
namespace {

constexpr int kOutfit = 8;

class SpaceItemTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        Open(EnumUIForm::SpaceView);
        Game().Wait(0.3);
    }

    template <typename Item>
    static Item& Piece(std::string_view name) {
        // The result is dereferenced at once, so the name must belong to an object that carries
        // this very component.
        return *Shown("Room/" + std::string(name)).GetComponent<Item>();
    }
    static Image& Overlay(std::string_view piece) {
        return *Shown("Room/" + std::string(piece) + "/Preview").GetComponent<Image>();
    }
};

TEST(SpaceItemOffset, ThePieceRisesJustAboveTheBar) {
    EXPECT_FLOAT_EQ(SpaceItem::OffsetAbove(-700, 300, 2340), 280);
    // Whatever stands above the bar already stays put.
    EXPECT_LE(SpaceItem::OffsetAbove(300, 300, 2340), 0);
}

TEST_F(SpaceItemTest, TheWallsNeverMoveTheRoomAndKeepTheirFlash) {
    auto& walls = Piece<SpaceStatic>("Walls");
    EXPECT_EQ(walls.OffsetY(), 0);
    const auto& flash = *Shown("Walls/Top").Find("Flash")->GetComponent<Image>();
    const std::string before = flash.GetSprite()->Name();
    // The flash must keep its own picture while the walls around it change to level 2.
    walls.Apply(2, [] {});
    Game().Wait(1);
    EXPECT_EQ(flash.GetSprite()->Name(), before);
    // The rug serves as the counterpart: an ordinary piece does move the room.
    EXPECT_GT(Piece<SpaceStatic>("Rug").OffsetY(), 0);
}

TEST_F(SpaceItemTest, APreviewPulsesUntilTheEditButtonsShow) {
    auto& sofa = Piece<SpaceStatic>("Sofa");
    sofa.Preview(2);
    float brightest = 0;
    // The overlay is sampled frame by frame over one second, since a single reading could miss the
    // peak of the pulse.
    for (int frame = 0; frame < 60; ++frame) {
        Game().Wait(1 / 60.0);
        brightest = std::max(brightest, Overlay("Sofa").Alpha());
    }
    EXPECT_GT(brightest, 0.2f);
    EXPECT_LE(brightest, 0.3f + 1e-4f);
    EXPECT_EQ(Overlay("Sofa").GetSprite()->Name(), "Space_3_2");

    sofa.ShowEditBtn(true);
    // Two seconds without a new pulse show that it has really ended and is not just at its low
    // point.
    Game().Wait(2);
    EXPECT_EQ(Overlay("Sofa").Alpha(), 0);
    EXPECT_EQ(Shown("Sofa/Edit").LocalScale().x, 1);
}

TEST_F(SpaceItemTest, TheFigureWearsTheLevelAsASkinAndHopsWhilePreviewed) {
    auto& figure = Piece<SpaceRole>("Outfit");
    const auto& skeleton = *Shown("Room/Outfit").GetComponent<Skeleton>();
    // Each level shows its own extra alone; the plain outfit's is an empty place.
    const auto shownExtras = [] {
        std::vector<std::string> names;
        for (const SceneObject* extra : Shown("Outfit/Extras").Children()) {
            if (extra->IsActiveInHierarchy()) {
                names.push_back(extra->Name());
            }
        }
        return names;
    };
    struct Case {
        int level;
        std::string skin;
        std::vector<std::string> extras;
    };
    // The levels come out of order, so each one has to hide the extra of another level. Skin names
    // count from one: level 2 wears All/All3.
    for (const Case& each :
         std::vector<Case>{{0, "All/All1", {"Plain"}}, {2, "All/All3", {"Carpet"}}, {1, "All/All2", {"Slippers"}}}) {
        figure.SetUI(each.level);
        EXPECT_EQ(skeleton.GetSkin().name, each.skin);
        EXPECT_EQ(skeleton.CurrentClip(), "1");
        EXPECT_EQ(shownExtras(), each.extras);
    }
    // The preview plays its own clip until the edit buttons return the figure to its resting clip.
    figure.Preview(1);
    EXPECT_EQ(skeleton.CurrentClip(), "shengji");
    figure.ShowEditBtn(true);
    EXPECT_EQ(skeleton.CurrentClip(), "1");
    // Neither setting nor previewing a level may touch the saved one.
    EXPECT_EQ(Player().GetCurSpaceLevel(kOutfit), 0);
}

TEST_F(SpaceItemTest, ThePetPlaysTheClipOfItsLevel) {
    auto& pet = Piece<SpaceSkeleton>("Pet");
    const auto& skeleton = *Shown("Room/Pet").GetComponent<Skeleton>();
    EXPECT_EQ(skeleton.CurrentClip(), "0");
    pet.SetUI(3);
    EXPECT_EQ(skeleton.CurrentClip(), "3");
}

}  // namespace
}  // namespace kelvario
