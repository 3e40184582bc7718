/*
 * Writes the scene template of one studio as XML text, from back to front: the backdrop, the props
 * and decorations of the back layer, the blogger, then the front layer. Positions come from the
 * measured extents of the art, so this is slow and belongs in a job. The art has y running down
 * and the canvas up, and OnCanvas converts between them. PropWriter places each prop at its foot,
 * and gives the belt and moving pieces relative to that point.
 */
#include <fmt/core.h>

#include "content/content_build.h"
#include "content/maps/studio.h"

namespace kelvario {
namespace {

// A point of the art on the canvas, whose y runs up.
Vec2 OnCanvas(Vec2 point) {
    return {point.x, -point.y};
}

std::string Pair(Vec2 pair) {
    return fmt::format("{} {}", pair.x, pair.y);
}

// Writes the object of one prop. It stands at the foot of the box around all its stages, so that it squashes and
// stretches from the floor.
class PropWriter {
public:
    // m_Foot and m_Size are derived from m_Box and rely on its being declared first. A box from
    // (-100, 50) to (60, 300) gives the foot (-20, -300) on the canvas and the size "160 250".
    PropWriter(const Studio& studio, const MapItem& item)
        : m_Studio(studio),
          m_Item(item),
          m_Box(studio.PropBox(item)),
          m_Foot(OnCanvas({static_cast<float>(m_Box.left + m_Box.right) / 2, static_cast<float>(m_Box.bottom)})),
          m_Size(fmt::format("{} {}", m_Box.Width(), m_Box.Height())) {}

    // A prop other than Static or SkeletonGuys goes to Animated, which builds the component's name
    // from it: Guys becomes BackgroundGuys.
    std::string Write() const {
        if (m_Item.prop == "Static") {
            return fmt::format(R"(<Piece from="Studio/Static" name="{}" at="{}" item="{}" box="{}">{}</Piece>)",
                               m_Item.resource, Pair(m_Foot), m_Item.id, m_Size, Belt());
        }
        return fmt::format(R"(<Object name="{}" at="{}">{}{}</Object>)", m_Item.resource, Pair(m_Foot),
                           m_Item.prop == "SkeletonGuys" ? Skeleton() : Animated(), Belt());
    }

private:
    // Joins the results without a separator, so a callback that makes a list has to end each entry
    // with a space.
    template <class Write>
    std::string ForEachStage(Write write) const {
        std::string xml;
        for (int stage = 1; stage <= m_Item.stages; ++stage) {
            xml += write(stage);
        }
        return xml;
    }

    std::string Sprites() const { return fmt::format("/{}/Map_{}", m_Studio.Folder(), m_Item.resource); }
    std::string Sprite(int stage) const { return fmt::format("{}{}", Sprites(), stage); }

    std::string Belt() const {
        if (!m_Item.hasBelt) {
            return {};
        }
        // The belt is measured in the art but written relative to the foot, as it is a child of
        // the prop: with the foot at (-20, -300), a belt centred at (0, 220) in the art lands at
        // (20, 80).
        const Box box = m_Studio.ExtentOf(std::string(Studio::kBelt)).ink;
        const Vec2 middle =
            Vec2{static_cast<float>(box.left + box.right), static_cast<float>(box.top + box.bottom)} / 2;
        return fmt::format(R"(<Piece from="Studio/Belt" at="{}" item="{}" sprite="/{}/{}"/>)",
                           Pair(OnCanvas(middle) - m_Foot), m_Item.id, m_Studio.Folder(), Studio::kBelt);
    }

    std::string Animated() const {
        // Only Guys fades out. The component's field and the FadeOut piece depend on the same
        // flag, because the field refers to that piece.
        const bool fadesOut = m_Item.prop == "Guys";
        return fmt::format(
            R"(
    <Background{kind} _upgradeItemId="{item}" _animator="." _bigLevelImg="{images}" {fadeOutField}/>
    <Animator clips="Studio/Flash Studio/Living"><Clip name="Idle"/>{clips}
    </Animator>
    <Piece from="Studio/FadeOut" if="{fadesOut}" sprites="{sprites}" box="{box}"/>
    <Object name="Body">{stages}
    </Object>
    <Piece from="Studio/Flash" box="{box}"/>)",
            fmt::arg("kind", m_Item.prop), fmt::arg("item", m_Item.id), fmt::arg("fadesOut", fadesOut),
            fmt::arg("fadeOutField", fadesOut ? R"(_fadeOutAnimator="FadeOut")" : ""),
            fmt::arg("images", ForEachStage([](int stage) { return fmt::format("Stage{} ", stage); })),
            fmt::arg("clips", ForEachStage(AnimatedClips)), fmt::arg("sprites", Sprites()), fmt::arg("box", m_Size),
            fmt::arg("stages", ForEachStage([this](int stage) { return AnimatedStage(stage); })));
    }

    // Stage 2 gets the clips "2", which loops, and "2_fadein", which leads into it. The stage
    // objects are written inactive, so the track in each clip is what switches its stage on.
    static std::string AnimatedClips(int stage) {
        return fmt::format(R"(
      <Clip name="{0}" loop="true" with="breathe"><Track target="Stage{0}" active="true"/></Clip>
      <Clip name="{0}_fadein" next="{0}" with="appear flash"><Track target="Stage{0}" active="true"/></Clip>)",
                           stage);
    }

    std::string AnimatedStage(int stage) const {
        std::string moving;
        if (const auto piece = m_Studio.MovingPieceOf(m_Item, stage)) {
            // Move stands at the pivot so that the motion turns about it, and Picture is shifted
            // back by the same amount, which leaves the drawing where it was. With the foot at
            // (-20, -300) and a pivot of (30, 100) in the art, Move is at (50, 200) and Picture at
            // (-50, -200).
            const Vec2 pivot = OnCanvas(piece->pivot) - m_Foot;
            moving = fmt::format(R"(
        <Object name="Move" at="{}"><Animator clips="Studio/Motions" play="{}"/>
          <Object name="Picture" at="{}" size="{}" pivot=".5 0"><Image sprite="{}_Move"/></Object>
        </Object>)",
                                 Pair(pivot), piece->motion, Pair(-pivot), m_Size, Sprite(stage));
        }
        return fmt::format(R"(
      <Object name="Stage{}" size="{}" pivot=".5 0" anchor="bottom" active="false"><Image sprite="{}"/>
        <Object name="Foot" anchor="bottom">{}</Object>
      </Object>)",
                           stage, m_Size, Sprite(stage), moving);
    }

    std::string Skeleton() const {
        const std::string middle = Pair({0, static_cast<float>(m_Box.Height()) / 2});
        // Figure is moved by minus the foot, which cancels the object's own position. Pivots
        // inside the rig can then be given in plain art coordinates, so the foot is flipped back:
        // (-20, -300) becomes (-20, 300).
        return fmt::format(
            R"(
    <BackgroundSkeletonGuys _upgradeItemId="{item}" _skeletonView="Figure" _upgradeEffect="Sparkles"
        _smallUpgradeImg="White" _localPositions="{foot}" _whiteSprites="{whites}" _whitePositions="{middle}"/>
    <Object name="Figure" at="{origin}">
      <Skeleton>
        <Rig clips="Studio/Living Studio/Motions" fade="0">
          <Part name="Body" pivot="{pivot}"/><Part name="Move" parent="Body"/><Clip name="Idle"/>{clips}
        </Rig>
      </Skeleton>
    </Object>
    <Object name="White"><Image alpha="0"/></Object>
    <Piece from="Studio/Sparkles" at="{middle}" area="160 120"/>)",
            fmt::arg("item", m_Item.id), fmt::arg("foot", Pair(m_Foot)), fmt::arg("middle", middle),
            fmt::arg("origin", Pair(-m_Foot)), fmt::arg("pivot", Pair(OnCanvas(m_Foot))),
            fmt::arg("whites", ForEachStage([this](int stage) { return Sprite(stage) + "_White "; })),
            fmt::arg("clips", ForEachStage([this](int stage) { return SkeletonClips(stage); })));
    }

    std::string SkeletonClips(int stage) const {
        const auto piece = m_Studio.MovingPieceOf(m_Item, stage);
        std::string tracks = fmt::format(R"(<Track target="Body" sprite="{}"/>)", Sprite(stage));
        // Only a stage with a moving piece sets Move and names a motion. The pivot stays in art
        // coordinates here, unlike in AnimatedStage.
        if (piece) {
            tracks +=
                fmt::format(R"(<Track target="Move" sprite="{}_Move" pivot="{}"/>)", Sprite(stage), Pair(piece->pivot));
        }
        return fmt::format(R"(
          <Clip name="{0}" with="breathe {1}">{2}</Clip>
          <Clip name="{0}_fadein" with="appear">{2}</Clip>)",
                           stage, piece ? piece->motion : "", tracks);
    }

    const Studio& m_Studio;
    const MapItem& m_Item;
    Box m_Box;
    Vec2 m_Foot;
    std::string m_Size;
};

// A decoration is a plain picture where it was drawn, with the component that makes it come and go.
std::string Decoration(const Studio& studio, const MapDecoration& decoration) {
    const Box box = studio.ExtentOf(decoration.art).ink;
    const Vec2 middle =
        OnCanvas(Vec2{static_cast<float>(box.left + box.right), static_cast<float>(box.top + box.bottom)} / 2);
    // ReadDecoration lets exactly one of the two conditions through, so the item id is not 0 in
    // the second branch.
    const std::string handler =
        decoration.isHiddenDuringStories
            ? std::string("<EventStoryHideHandler/>")
            : fmt::format(R"(<EventBirdHandler upgradeItemId="{}"/>)", decoration.hidesAfterItem);
    return fmt::format(R"(<Object name="{}" at="{}" size="{} {}"><Image sprite="/{}/{}"/>{}</Object>)", decoration.art,
                       Pair(middle), box.Width(), box.Height(), studio.Folder(), Studio::DecorationSprite(decoration),
                       handler);
}

// Leaves out the blogger's clothes and items that are only icons. Every entry starts with its own
// line break, so an empty layer adds nothing to the template.
std::string Props(const Studio& studio, bool isFront) {
    std::string xml;
    for (const MapItem& item : studio.Map().items) {
        if (Studio::IsProp(item) && item.isFront == isFront) {
            xml += "\n  " + PropWriter(studio, item).Write();
        }
    }
    for (const MapDecoration& decoration : studio.Map().decorations) {
        if (decoration.isFront == isFront) {
            xml += "\n  " + Decoration(studio, decoration);
        }
    }
    return xml;
}

// Every map needs items with the prop Blogger for both Outfit and Hat; the first match counts, and
// without one no scene is made.
int WornItemId(const Studio& studio, std::string_view resource) {
    for (const MapItem& item : studio.Map().items) {
        if (item.prop == "Blogger" && item.resource == resource) {
            return item.id;
        }
    }
    throw ContentError(fmt::format("Maps/Map{}/map.xml", studio.Map().id), 1,
                       fmt::format("the blogger needs an item with the resource \"{}\"", resource));
}

}  // namespace

std::string SceneTemplate(const Studio& studio) {
    return fmt::format(R"(<Object name="MapBg">
  <BackgroundSkin _roleSkin="Blogger"/>
  <Object name="Backdrop"><Image sprite="/{0}/{1}" native="true"/></Object>{2}
  <Piece from="Studio/Blogger" rig="/{0}/Role/Blogger" outfit="{3}" hat="{4}"/>{5}
</Object>
)",
                       studio.Folder(), Studio::kBackdrop, Props(studio, false), WornItemId(studio, Blogger::kOutfit),
                       WornItemId(studio, Blogger::kHat), Props(studio, true));
}

}  // namespace kelvario
