#pragma once

#include <string_view>

#include "ui/game_form_ex.h"

namespace kelvario {

class Button;
class Image;

// The thanks for a bought offer: the good itself in the look of the world that sold it, with a glow behind it.
class OfferSuccessView : public GameFormEx {
public:
    void Bind(Fields& fields) override;

protected:
    // The sprite folder and the name that the pictures start with: "GoldGun" gives "GoldGun_Normal" and
    // "GoldGun_Light_Normal", or on an event map "GoldGun_10001" and "GoldGun_Light_10001".
    struct Look {
        std::string_view folder;
        std::string_view name;
        std::string_view pictureField;  // as the template names them
        std::string_view lightField;
    };
    virtual Look Pictures() const = 0;

private:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;

    Handle<Button> _btnContinue;
    Handle<Image> m_Picture;
    Handle<Image> m_Light;
};

class GoldenGunSuccessView final : public OfferSuccessView {
private:
    Look Pictures() const override;
};

class AlpacaSuccessView final : public OfferSuccessView {
private:
    Look Pictures() const override;
};

}  // namespace kelvario
