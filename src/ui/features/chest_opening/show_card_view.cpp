/*
 * Shows a list of cards one at a time, each call of OnCardFlyEnd removing the last card and asking
 * FlyCard for the next until the form closes.
 */
#include "ui/features/chest_opening/show_card_view.h"

#include <algorithm>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "ui/features/chest_opening/fly_card_item.h"

namespace kelvario {
namespace {

constexpr float kStartScale = 1.6f;
constexpr float kSettleSeconds = 0.05f;

}  // namespace

KV_REGISTER_COMPONENT(ShowCardView);

void ShowCardView::OnOpen(const std::any& userData) {
    CardRevealForm::OnOpen(userData);
    ShowTip("Tap To Continue");
    const auto* ids = std::any_cast<std::vector<int>>(&userData);
    if (!ids) {
        // Without a list the form stays open with its tip until a tap closes it, whereas an empty
        // list closes it at once.
        Log::Error("cannot find card info!");
        OnNextTap([this] { Close(); });
        return;
    }
    m_Cards.assign(ids->begin(), ids->end());
    // Highest id first.
    std::ranges::sort(m_Cards, std::greater{});
    FlyCard();
}

void ShowCardView::FlyCard() {
    if (m_Cards.empty()) {
        Close();
        return;
    }
    // Level 1 with no spare copies is what FlyCardItem treats as a new card, so each one gets the
    // new badge.
    SceneObject& card = CreateCard(m_Cards.front(), 1, 0).Object();
    m_Cards.pop_front();
    card.SetLocalScale(kStartScale);
    card.SetLocalPosition({0, _cardFlyTargetY});
    Present(Sequence(this).Append(FadeInDescription()).Append(Tweens::Scale(card, kShownCardScale, kSettleSeconds)));
}

void ShowCardView::OnCardFlyEnd(FlyCardItem& card) {
    card.Object().Destroy();
    FlyCard();
}

}  // namespace kelvario
