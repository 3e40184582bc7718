#pragma once

#include "engine/scene/component.h"
#include "util/event_subscriber.h"

namespace kelvario {

class Animator;
struct NewSkinEventArgs;

// The belt of a treadmill, which runs while its item is at the first stage.
class BackgroundTreadmillLine final : public Component {
public:
    void Bind(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override { m_Events.UnSubscribeAll(); }
    void OnNewSkin(const NewSkinEventArgs& event);
    void SetRunning(bool isRunning);

    int _upgradeItemId = 0;
    Handle<Animator> _animator;
    EventSubscriber m_Events;
};

}  // namespace kelvario
