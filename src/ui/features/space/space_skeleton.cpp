/*
 * Draws room pieces with an animated rig. SpaceSkeleton loops the clip named after the level.
 * SpaceRole picks a skin instead, and switches between an idle and a preview clip through the
 * hooks that SpaceItem calls when the pulse starts and when the edit button pops up.
 */
#include "ui/features/space/space_skeleton.h"

#include <fmt/core.h>

#include "engine/animation/skeleton.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"

namespace kelvario {
namespace {

constexpr std::string_view kIdleClip = "1";
constexpr std::string_view kPreviewClip = "shengji";

}  // namespace

KV_REGISTER_COMPONENT(SpaceSkeleton);
KV_REGISTER_COMPONENT(SpaceRole);

void SpaceSkeleton::Bind(Fields& fields) {
    SpaceItem::Bind(fields);
    KV_FIELD(fields, _skeletonView);
    fields.Optional("_objCustom", _objCustom);
}

void SpaceSkeleton::DrawLevel(int level) {
    ShowCustom(level);
    _skeletonView->Play(std::to_string(level), true);
}

const SceneObject* SpaceSkeleton::Drawn() const {
    return _skeletonView ? &_skeletonView->Object() : nullptr;
}

// A level without an object of its own shows none of them.
void SpaceSkeleton::ShowCustom(int level) const {
    for (std::size_t index = 0; index < _objCustom.size(); ++index) {
        if (_objCustom[index]) {
            _objCustom[index]->SetActive(static_cast<int>(index) == level);
        }
    }
}

void SpaceRole::DrawLevel(int level) {
    ShowCustom(level);
    // Skin names count from 1, so level 0 wears All/All1.
    _skeletonView->SetSkin(fmt::format("All/All{0}", level + 1));
    _skeletonView->Play(kIdleClip, true);
}

// Preview draws the level first, which starts the idle clip, so this must come after it to win.
void SpaceRole::OnPreviewStart() {
    _skeletonView->Play(kPreviewClip, true);
}

void SpaceRole::OnEditButtonPop() {
    _skeletonView->Play(kIdleClip, true);
}

}  // namespace kelvario
