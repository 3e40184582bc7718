#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace kelvario {

class Image;
class ParticleEffect;

// A card's level as a row of stars, three to a pip.
class CollectionLevelItem final : public Component {
public:
    // The effect, if one is given, plays on the pip with the last lit star.
    void Init(int level, ParticleEffect* psAddStar = nullptr);

private:
    std::vector<Handle<Image>> _imgCache;
};

}  // namespace kelvario
