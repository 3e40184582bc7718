#pragma once

#include <memory>

#include "engine/core/handle.h"

namespace kelvario {

class LoopTimer;

// The screens that the game offers by itself, in the order in which they are tried.
enum class TypeOfPopup { Alpaca, GoldGun, PigBank, Event };

// Decides when the game may offer a screen by itself: only while nothing covers the main screen, and one at a time.
class PopupController : public Tracked {
public:
    static PopupController& Instance();

    // From here on it checks every second, after every closed form and map change, and on a return to the game.
    void InitPopup();
    void Check();

private:
    std::shared_ptr<LoopTimer> _loopCheck;
};

}  // namespace kelvario
