#pragma once

#include "ui/game_form_ex.h"

namespace kelvario {

class Button;
class Text;

// Energy for an ad: a watched ad starts the energy drink, or lengthens the one that runs, for the configured time.
class UnlimitedEnergyAdView final : public GameFormEx {
public:
    void Bind(Fields& fields) override;
    void WatchAd();

private:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void ClosePage();

    Handle<Button> _btnClose;
    Handle<Button> _btnAd;
    Handle<Text> _txtTime;
};

}  // namespace kelvario
