#pragma once

#include "ui/features/space/space_item.h"

namespace kelvario {

// A room piece drawn as one picture for each level.
class SpaceStatic final : public SpaceItem {
public:
    float OffsetY() const override;
    void Bind(Fields& fields) override;

private:
    void DrawLevel(int level) override;
    const SceneObject* Drawn() const override;
    bool HasApplySprite() const override { return _id != kWallCategory; }

    Handle<Image> _imgSpace;
};

}  // namespace kelvario
