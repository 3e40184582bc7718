#pragma once

#include "ui/main/entry_handler.h"
#include "util/event_subscriber.h"

namespace kelvario {

class Animator;
class Button;
class Text;
struct PigBankBullionChangedEventArgs;

// The savings-bank icon on the main screen: what the bank holds, and a pig that wakes up once it can be bought. It
// shows while the bank is unlocked, and a tap opens the bank.
class PigBankEntry final : public EntryBase {
public:
    void Bind(Fields& fields) override;

    void OnEntryStart() override;
    void OnUpdate() override;
    bool Check() override;
    void Init() override;

private:
    void SetUI();
    void OnBullionChanged(const PigBankBullionChangedEventArgs& event);

    Handle<Animator> _animIcon;
    Handle<Button> _btnEnter;
    Handle<Text> _txtCount;

    // For the whole life of the icon, also while it is hidden.
    EventSubscriber m_Events;
};

}  // namespace kelvario
