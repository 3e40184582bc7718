#pragma once

#include "engine/scene/component.h"
#include "game/startup/background_switcher.h"
#include "util/event_subscriber.h"

namespace kelvario {

struct StoryMaskEventArgs;

// What every kind of studio prop shares: its item, the stage it shows, and stepping out of a story that names it.
class BackgroundProp : public Component, public IBackgroundSwitcher {
public:
    int UpgradeItemId() const override { return _upgradeItemId; }
    int BigLevel() const { return _bigLevel; }

    // Draws the stage that it has come to, at rest.
    virtual void SetCurrent() = 0;

    void Bind(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnDestroy() override { m_Events.UnSubscribeAll(); }
    virtual void OnBackFromStory() { SetCurrent(); }

    // Whether there is anything to see: the item has a stage and has been bought.
    bool IsBought() const;

    int _upgradeItemId = 0;
    int _bigLevel = 0;

private:
    void OnStoryMask(const StoryMaskEventArgs& event);

    bool _isHide = false;
    EventSubscriber m_Events;
};

}  // namespace kelvario
