#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/draw_order.h"

namespace kelvario {

class Picture;
class SceneObject;
class Text;

// Finds the texts that a player cannot read whole: some of their letters lie under a picture drawn after them that is
// mostly opaque there, by its own pixels, its colour and the fading of its groups. A dimmer counts like any picture.
// Particles, which pass over in a moment, and other texts do not hide anything here.
class CoverFinder {
public:
    // More than half opaque hides what lies beneath.
    static constexpr float kMostlyOpaque = 0.5f;
    // The letters are tried on a grid this fine, in canvas units. Letters seldom come under 18 high,
    // and each gets one point at least.
    static constexpr float kStep = 4;

    // Of these texts, each one that is covered, with the object of the first picture drawn after it that covers it.
    std::map<const Text*, const SceneObject*> Find(const std::vector<Text*>& texts);

private:
    // A picture's alpha, kept between calls: the same few are asked for again and again, and unpacking costs.
    struct Alpha {
        std::weak_ptr<const Picture> picture;
        bool isOpaque = false;
        // Top row first, as in the picture's pixels.
        std::vector<std::uint8_t> values;
        int columns = 0;
        int rows = 0;
        // The whole picture's extent in those pixels, which its quads' places run across.
        float width = 0;
        float height = 0;
    };

    struct Cover;
    struct Letters;

    Letters LettersOf(const Text& text, std::size_t index, const Affine& canvasToPixels);
    float AlphaAt(const Quad& quad, Vec2 point);
    const Alpha& AlphaOf(const Picture& picture);
    float ClipAt(const Clip& clip, Vec2 point);
    float OpacityAt(Cover& cover, Vec2 point);
    const SceneObject* FirstCover(const Letters& letters, std::vector<Cover>& covers, std::size_t after);

    DrawOrder m_Order;
    std::unordered_map<const Picture*, Alpha> m_Alpha;
};

}  // namespace kelvario
