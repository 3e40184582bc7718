#pragma once

#include <utility>

#include "data/remote/remote_config.h"
#include "engine/scene/component.h"

namespace kelvario {

class Button;

// What the fans' gift page is opened with: the gift's plan, and whether the gift is cash (else bullion).
using FansGift = std::pair<AdBoosterMixRewardRemoteModel, bool>;

// The fans' gift on the main screen, put there when the gift falls due. A tap decides what is in it and opens it.
class AdBoosterRewardItem final : public Component {
public:
    // Right after the icon is made.
    void Init();

    // Cash once today's bullion gifts are used up, else bullion when `draw`, a number in [0, 1], is at most the share
    // of bullion gifts (the plan's, raised by the cards).
    static bool IsCashGift(const AdBoosterMixRewardRemoteModel& model, int bullionGiftsToday, double draw,
                           float bullionShare);

    void Bind(Fields& fields) override;

private:
    void OnClick();

    Handle<Button> clickBtn;
};

}  // namespace kelvario
