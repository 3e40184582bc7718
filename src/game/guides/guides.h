#pragma once

#include "game/guides/guide_item_base.h"

// The nine guides of the tutorial. Three of them are due only when the go button of their task asks.
namespace kelvario {

// Hold the screen to earn: at the very start, and once more for a player who held once and then sat idle.
class HoldGuide final : public GuideItemBase {
public:
    bool CheckSelf(const std::any& userData) override;

private:
    void Begin() override;
};

// Holding drains the battery: first asks for a hold, then marks the battery while it lasts.
class BatteryGuide final : public GuideItemBase {
public:
    bool CheckSelf(const std::any& userData) override;

private:
    void Begin() override;
    void OnTap();
};

// Points at a donation, sending one if none is flying.
class DonationGuide final : public GuideItemBase {
public:
    bool CheckSelf(const std::any& userData) override;

private:
    void Begin() override;
};

// Points at the fans' gift, bringing it forward if it is not there yet.
class GiftGuide final : public GuideItemBase {
public:
    bool CheckSelf(const std::any& userData) override;

private:
    void Begin() override;
};

// Points at the first unopened chest.
class ChestGuide final : public GuideItemBase {
public:
    bool CheckSelf(const std::any& userData) override;

private:
    void Begin() override;
};

// Points at the map button once the first map is finished.
class MapGuide final : public GuideItemBase {
public:
    bool CheckSelf(const std::any& userData) override;

private:
    void Begin() override;
};

// The first upgrade, in two steps: the button that opens the list, then the list's first row.
class UpgradeGuide : public GuideItemBase {
public:
    bool CheckSelf(const std::any& userData) override;
    void OnUpdate() override;

protected:
    void Begin() override;

private:
    void OnFormOpened(const OpenUIFormSuccessEventArgs& event);

    Handle<SceneObject> m_TsfArrowTarget;
    float m_TargetPosY = 0;
};

// The same two steps, on the first visit to each live event.
class EventFirstGuide final : public UpgradeGuide {
public:
    bool CheckSelf(const std::any& userData) override;

private:
    void Begin() override;
};

// Leads from the settings to the first piece of furniture that was won. Each of its four steps is one run.
class SpaceGuide final : public GuideItemBase {
public:
    bool CheckSelf(const std::any& userData) override;

private:
    void Begin() override;

    int _step = 0;
};

}  // namespace kelvario
