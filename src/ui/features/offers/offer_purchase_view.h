#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/game_form_ex.h"

namespace kelvario {

class Button;
class Image;
class ObjectTemplate;
class Text;
struct IAPInfo;

// A one-time offer that doubles an income for good. Each world sells its own, at its own price, and keeps its own
// flag that the page has been shown, so that it pops up by itself at most once there.
class OfferPurchaseView : public GameFormEx {
public:
    void Bind(Fields& fields) override;
    void Purchase();

    // 0 in the career, 1, 2... on the event maps from 10001 on.
    static int WorldIndex();

protected:
    // What a successful purchase does. It runs without the page, which may be gone by then.
    using Grant = void (*)();

    struct Offer {
        std::string_view from;  // the page's name for the store
        std::string_view sku;   // of the career; the event world's has "_event" after it
        void (*markShown)();
        void (*trackShow)();
        void (*trackClick)(std::string_view action);
        Grant grant;
    };

    virtual const Offer& Describe() const = 0;
    virtual void Fill();

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;

private:
    void ClosePage();
    void ShowAnimation();

    Handle<Text> _txtPrice;
    Handle<Text> _txtTitle;
    Handle<Button> _btnPurchase;
    Handle<Button> _btnClose;
    Handle<Image> _imgBg;
    Handle<SceneObject> _tsfAnimContent;
    std::vector<std::shared_ptr<const ObjectTemplate>> _objAnims;  // one for each world index
    std::vector<std::string> _title;                               // the same; the last serves beyond
    std::shared_ptr<const IAPInfo> _iapInfo;
};

// The golden gun doubles the tap income.
class GoldenGunPurchaseView final : public OfferPurchaseView {
private:
    const Offer& Describe() const override;
};

// The alpaca doubles the idle income. In the career a hint tells how it goes with the idle booster.
class AlpacaPurchaseView final : public OfferPurchaseView {
public:
    void Bind(Fields& fields) override;

private:
    const Offer& Describe() const override;
    void Fill() override;

    Handle<SceneObject> _objTipNormal;
};

}  // namespace kelvario
