#pragma once

#include "ui/features/chest_opening/card_reveal_form.h"

namespace kelvario {

// Shows cards that came without a chest, one after the other. It is opened with their ids, a std::vector<int>.
class ShowCardView final : public CardRevealForm {
private:
    void OnOpen(const std::any& userData) override;
    void OnCardFlyEnd(FlyCardItem& card) override;

    void FlyCard();
};

}  // namespace kelvario
