#pragma once

#include "ui/game_form_ex.h"

namespace kelvario {

class Button;
class Text;

// The thanks after the savings bank was bought, opened with the bullion that it held as an int. The bullion is in the
// purse already; closing the page flies it there.
class PigBankSuccessView final : public GameFormEx {
public:
    void Bind(Fields& fields) override;

private:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

    Handle<Button> _btnContinue;
    Handle<Text> _txtCount;

    int _count = 0;
};

}  // namespace kelvario
