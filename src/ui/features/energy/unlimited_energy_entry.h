#pragma once

#include "ui/main/entry_handler.h"
#include "util/event_subscriber.h"

namespace kelvario {

class Animator;
class Button;
class IncomeBubble;
struct ToolStateChangedEventArgs;

// The lightning badge of the main screen. It comes when the battery is flat and no energy drink runs, offers
// energy for an ad, and calls out every so often while the battery stays flat. It goes only when a drink starts,
// however that drink was had.
class UnlimitedEnergyEntry final : public EntryBase {
public:
    static constexpr int AnimInterval = 10;

    void Bind(Fields& fields) override;

    void OnEntryStart() override;
    void OnUpdate() override;
    bool Check() override;
    void Init() override;

private:
    void PlayBubble();
    void OnToolStateChanged(const ToolStateChangedEventArgs& tool);
    void Close();

    Handle<Animator> _animIcon;
    Handle<Button> _btnAd;
    Handle<IncomeBubble> _bubble;
    float _animCd = 0;
    EventSubscriber m_Events;
};

}  // namespace kelvario
