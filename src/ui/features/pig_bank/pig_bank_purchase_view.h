#pragma once

#include <memory>
#include <string>

#include "engine/tween/tween.h"
#include "ui/game_form_ex.h"

namespace kelvario {

class Animator;
class Button;
class Image;
class Text;
struct IAPInfo;

// The savings bank's page: how full the bank is, from where it can be bought, its capacity and its price. Opened with
// the reason as a std::string: "icon" from the main screen's icon, else the pop-up's reason.
class PigBankPurchaseView final : public GameFormEx {
public:
    void Bind(Fields& fields) override;

private:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void SetUI();
    void OnClickClose();
    void OnClickPurchase();
    void OnPurchased(bool isOk);
    void Track(std::string_view action) const;

    Handle<Text> _txtCurPrice;
    Handle<Text> _txtMiddlePrice;
    Handle<Text> _txtFinalPrice;
    Handle<Text> _txtDes;
    Handle<Text> _txtPrice;
    Handle<Image> _imgProgress;
    // The gold seen through the pig's window rises with the bar.
    Handle<Image> _imgGold;
    Handle<SceneObject> _tsfMiddleBubble;
    Handle<Button> _btnPurchase;
    Handle<Button> _btnClose;
    Handle<Animator> _anim;
    // The sunburst that turns behind a full bank.
    Handle<SceneObject> _tsfRays;

    std::shared_ptr<const IAPInfo> _iapInfo;
    std::string _from;
    TweenSlot _dtRotate;
};

}  // namespace kelvario
