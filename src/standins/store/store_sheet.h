#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"

#include <string>

namespace kelvario {

class Button;
class Text;

// What opens in place of a store's payment page. It says that nothing is charged, and asks to confirm or cancel.
class StoreSheet final : public Component {
public:
    // With whether the player confirmed.
    Signal<bool> onAnswered;

    // A real store has a catalogue of names and prices; this one reads the game's.
    void ShowProduct(const std::string& sku);

    void Bind(Fields& fields) override;

private:
    void OnCreate() override;
    void Answer(bool isConfirmed);

    Handle<Button> m_Confirm;
    Handle<Button> m_Cancel;
    Handle<Text> m_Name;
    Handle<Text> m_Price;
    Handle<SceneObject> m_BullionPicture;
    Handle<SceneObject> m_GiftPicture;
};

}  // namespace kelvario
