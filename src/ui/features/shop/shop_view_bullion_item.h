#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/remote/remote_config.h"
#include "engine/scene/component.h"

namespace kelvario {

class Button;
class Image;
class Sprite;
class Text;

// One bullion pack of the shop, sold through the store.
class ShopViewBullionItem final : public Component {
public:
    void Init(const ShopBullion& info, std::function<void()> onPurchaseSuccess);

    // Groups of three digits with a narrow gap between them; empty for 0 or less.
    static std::string FormatCount(int count);
    // How big a burst of coins the pack with that picture is worth.
    static int BurstLevel(int iconId);

    void Bind(Fields& fields) override;

private:
    void OnStart() override;
    void Purchase();

    // By `iconId` - 1. A pack with a number beyond them shows the nearest.
    std::vector<std::shared_ptr<const Sprite>> pictures;
    Handle<Image> iconContent;
    Handle<SceneObject> tipObj;
    Handle<Button> clickBtn;
    Handle<Text> tipTxt;
    Handle<Text> countTxt;
    Handle<Text> priceTxt;

    std::shared_ptr<const IAPInfo> _iapInfo;
    ShopBullion _shopInfo;
    std::function<void()> _onPurchaseSuccess;
};

}  // namespace kelvario
