#pragma once

#include <set>

#include "engine/scene/component.h"
#include "ui/main/studio/gesture_rotation.h"
#include "ui/main/studio/upgrade_look.h"
#include "util/event_subscriber.h"

namespace kelvario {

class DelayTimer;
class Skeleton;
struct StoryMaskEventArgs;

// The blogger in the middle of the studio. She goes through her gestures, wears the stages that were bought of her
// items, and holds still while one of them flashes or changes.
class RoleSkin final : public Component {
public:
    // Changes those of the items that are hers; false if none is.
    bool UpgradeSkin(const SkinInfos& skinInfos);
    void FireSmallUpgradeEffectEvent(int itemId);
    // Ends a change of clothes at once.
    void StopSeq();

    // Starts a cycle of gestures.
    void Play();
    // Holds the pose for changing.
    void PlayIdle();
    void PlaySpecial();

    // Dresses her as the player has bought; Replace takes the given stages in place of the player's.
    void SetSkin();
    void Replace(const SkinInfos& skinInfos);

    void Bind(Fields& fields) override;

private:
    void OnCreate() override;
    void OnDestroy() override { m_Events.UnSubscribeAll(); }
    void OnAnimationComplete(const std::string& clip);
    void OnStoryMask(const StoryMaskEventArgs& event);

    // The item's flash picture; empty if the item is not hers.
    Handle<Image> PartImage(int itemId) const;
    void ShowPartPicture(int itemId, int bigLevel) const;
    void Dress(const SkinInfos& replacements);
    void AddPartChange(const Sequence& sequence, const SkinInfo& change);

    std::vector<int> _upgradeItemIds;
    std::vector<Handle<Image>> _partSwitchImgs;
    Handle<Skeleton> _skeletonView;

    GestureRotation m_Rotation;
    std::set<int> _lashSeqUpgradeIds;
    Tween _sequence;
    std::shared_ptr<DelayTimer> _delayTimer;
    int m_MapId = 0;
    EventSubscriber m_Events;
};

}  // namespace kelvario
