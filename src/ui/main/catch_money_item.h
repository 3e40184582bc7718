#pragma once

#include "engine/scene/component.h"
#include "ui/main/donation_rewards.h"

namespace kelvario {

class Button;
class Image;

// One flying donation. A tap pays it at once, or now and then turns it into a special gift with a page of its own.
class CatchMoneyItem final : public Component {
public:
    // `onDispose` runs when the gift has expired or has been paid, but not when it is only disposed of.
    void Init(float lifeTime, DonationEnded onDispose);
    void Dispose();

    void Bind(Fields& fields) override;

private:
    void Fly();
    void OnClick();
    void CatchNormal(int normalCount);
    void CatchSpecial();

    Handle<Button> clickBtn;
    Handle<Image> progressImg;

    bool _isDispose = false;
    DonationEnded _onDispose;
};

}  // namespace kelvario
