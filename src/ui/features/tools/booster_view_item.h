#pragma once

#include <functional>
#include <memory>

#include "engine/scene/component.h"

namespace kelvario {

class Button;
class Image;
class Text;
struct DRTools;

// One tool with its buy button, in the shop and in the list of tools.
class BoosterViewItem final : public Component {
public:
    using BuyCallback = std::function<void(const DRTools&)>;

    // The callback hears of timed tools only; a cash tool pays at once and closes the shop.
    void Init(std::shared_ptr<const DRTools> toolInfo, BuyCallback buySuccess);
    // In bullion, with the cards' discount.
    int Price() const;
    void TryToBuy();

    void Bind(Fields& fields) override;

private:
    void OnStart() override;

    Handle<Text> nameTxt;
    Handle<Text> desTxt;
    Handle<Text> priceTxt;
    Handle<Button> buyBtn;
    Handle<Image> iconImg;

    std::shared_ptr<const DRTools> _info;
    BuyCallback _buySuccess;
};

}  // namespace kelvario
