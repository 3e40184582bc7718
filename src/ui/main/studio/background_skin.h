#pragma once

#include "engine/scene/component.h"
#include "ui/main/studio/upgrade_look.h"

namespace kelvario {

class BackgroundProp;
class RoleSkin;

// The root of a map's studio. It passes each upgrade on to the props of that item, or to the blogger.
class BackgroundSkin final : public Component {
public:
    void Init();

    void SmallUpgrade(int itemId);
    void UpgradeSkin(const SkinInfos& skinInfos);
    // One prop after another, for a story to wait for. It ends with StoryUpgradeAnimCompleteEventArgs.
    Routine StoryUpgradeSkin(SkinInfos skinInfos);
    void PlayIdle();

    // Raises LoadMapAssetFinishedEventArgs when every prop has its pictures, or when it is plain that one never will.
    Routine CheckAllAsset();
    void CheckAsset() { StartRoutine(CheckAllAsset()); }

    void Bind(Fields& fields) override;

private:
    using Props = std::vector<Handle<BackgroundProp>>;

    void OnCreate() override;
    Props PropsOf(int itemId) const;
    Handle<BackgroundProp> FindUnreadyProp() const;

    Props _backgroundSwitchers;
    Handle<RoleSkin> _roleSkin;
};

}  // namespace kelvario
