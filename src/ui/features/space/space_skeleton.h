#pragma once

#include <vector>

#include "ui/features/space/space_item.h"

namespace kelvario {

class Skeleton;

// A room piece that moves: its rig plays one clip for each level, and each level may bring an object of its own.
class SpaceSkeleton : public SpaceItem {
public:
    void Bind(Fields& fields) override;

protected:
    void DrawLevel(int level) override;
    const SceneObject* Drawn() const override;
    void ShowCustom(int level) const;

    Handle<Skeleton> _skeletonView;
    std::vector<Handle<SceneObject>> _objCustom;
};

// A dressed figure: the level picks its skin, it idles while shown and hops while a level is previewed.
class SpaceRole final : public SpaceSkeleton {
private:
    void DrawLevel(int level) override;
    void OnPreviewStart() override;
    void OnEditButtonPop() override;
};

}  // namespace kelvario
