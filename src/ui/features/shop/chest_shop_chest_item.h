#pragma once

#include <memory>

#include "data/rows/reward_rows.h"
#include "engine/scene/component.h"
#include "util/time/count_down_timer.h"

namespace kelvario {

class Button;
class Image;
class Text;

// One chest of the shop. It is bought with bullion, or, if it is the daily chest, had for an ad a few times a day.
class ChestShopChestItem final : public Component {
public:
    void Init(int boxId);

    void Bind(Fields& fields) override;

private:
    void OnStart() override;
    void OnApplicationPause(bool paused) override;

    EnumBox Type() const { return _boxData ? static_cast<EnumBox>(_boxData->Id) : EnumBox::None; }
    void ShowChest();
    void ShowBoughtState();
    void ShowFreeState();
    void CountDownToMidnight();

    void Purchase();
    void WatchAd();
    void ShowTip();

    Handle<SceneObject> objFree;
    Handle<SceneObject> objTip;
    Handle<SceneObject> objAdLoading;
    Handle<Text> txtFree;
    Handle<Text> txtCountdown;
    Handle<Text> txtCardCount;
    Handle<Text> _txtTitle;
    Handle<Text> _txtGoldCardRate;
    Handle<Text> txtPrice;
    Handle<Button> btnTip;
    Handle<Button> btnFree;
    Handle<Button> btnPurchase;
    Handle<Image> _imgBox;
    Handle<Image> _imgBg;
    Handle<Image> _imgCardCountBg;

    std::shared_ptr<const DRBox> _boxData;
    std::unique_ptr<CountDownTimer> m_Timer;
};

}  // namespace kelvario
