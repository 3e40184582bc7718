#pragma once

namespace kelvario {

// A prop of the studio whose look follows an upgrade item. The start-up asks the props which pictures they will need.
class IBackgroundSwitcher {
public:
    virtual ~IBackgroundSwitcher() = default;

    virtual int UpgradeItemId() const = 0;
    // Draws the player's stage of the item, without animation.
    virtual void Init() = 0;
    virtual void PlayUpgradeEffect(int bigLevel) = 0;
    virtual void PlayIdle() = 0;
    virtual bool AssetReady() const { return true; }
    // The brief flash of an upgrade that stays within the stage.
    virtual void FireSmallUpgradeEffectEvent() = 0;

    // How many pictures the prop shows at once. Only props made of plain pictures have any.
    virtual int StaticImageCount() const { return 0; }
};

}  // namespace kelvario
