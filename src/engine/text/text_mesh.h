#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/text/text_layout.h"

namespace kelvario {

class Mesh;

// An item of a layout, given its place: the pen position on the baseline, and the size after shrinking.
struct PlacedItem {
    const TextLayout::Item* item = nullptr;
    const TextLayout::Style* style = nullptr;
    Vec2 pen;
    float size = 0;
};

// Adds the quads of a label: all the outlines first, so that none covers a neighbouring letter. `material` may be none.
void AddTextQuads(Mesh& mesh, const std::vector<PlacedItem>& items, Color color, const Material* material);

}  // namespace kelvario
