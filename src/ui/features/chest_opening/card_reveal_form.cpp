/*
 * Runs one card at a time from entrance to dismissal. A subclass calls CreateCard and then
 * Present; when the entrance completes, the progress animation plays, and its end arms the tap
 * that dismisses the card, after which OnCardFlyEnd returns control to the subclass. A single
 * stored tap action decides what a touch means at each stage, so every stage that wants a tap must
 * install its own.
 */
#include "ui/features/chest_opening/card_reveal_form.h"

#include "data/modules/data_collection.h"
#include "engine/scene/fields.h"
#include "engine/scene/object_template.h"
#include "engine/text/text.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "ui/features/chest_opening/fly_card_item.h"
#include "util/sound/enum_sound.h"

namespace kelvario {
namespace {

constexpr float kDescriptionInSeconds = 0.083f;
constexpr float kDescriptionOutSeconds = 0.25f;

}  // namespace

void CardRevealForm::Bind(Fields& fields) {
    GameFormEx::Bind(fields);
    KV_FIELD(fields, btnMask);
    KV_FIELD(fields, txtTip);
    KV_FIELD(fields, _txtCardDes);
    KV_FIELD(fields, _goCard);
    KV_FIELD(fields, _rtfTopContainer);
    KV_FIELD(fields, _rtfStage);
}

void CardRevealForm::OnInit(const std::any& userData) {
    GameFormEx::OnInit(userData);
    // Expressed in the stage's own space, because cards are children of the stage and move in its
    // coordinates.
    _cardFlyTargetY = _rtfTopContainer->LocalToAncestor(*_rtfStage).origin.y;
    btnMask->onClick.Connect(this, &CardRevealForm::OnTap);
}

// Another form may close this one at any moment, so nothing is left in motion for the next opening to find.
void CardRevealForm::OnClose(bool isShutdown, const std::any& userData) {
    GameFormEx::OnClose(isShutdown, userData);
    // Dropped before the card is destroyed, as a stored action may still reach for that card.
    OnNextTap({});
    _flyTween.Kill();
    m_DescriptionFade.Kill();
    _txtCardDes->SetAlpha(0);
    m_Cards.clear();
    // The handle is empty once a dismissed card has been handed to the subclass, which owns it
    // from then on.
    if (m_Card) {
        m_Card->Object().Destroy();
    }
}

void CardRevealForm::OnTap() {
    // The action is taken out before it runs, so one that installs a successor, as Skip can,
    // doesn't have it wiped afterwards.
    if (const auto action = std::exchange(m_TapAction, {})) {
        action();
    }
}

void CardRevealForm::ShowTip(std::string_view text) {
    txtTip->SetText(text);
    txtTip->Object().SetActive(true);
}

void CardRevealForm::HideTip() {
    txtTip->Object().SetActive(false);
}

FlyCardItem& CardRevealForm::CreateCard(int id, int level, int remainCount) {
    // The handle is overwritten, so any earlier card must have been handed over by now.
    m_Card = Instantiate(*_goCard, _rtfStage.Get()).GetComponent<FlyCardItem>();
    m_Card->Init(id, level, remainCount);

    const RowPtr<DRCollection> row = DataOf<DataCollection>().GetCollection(id);
    m_DescriptionFade.Kill();
    _txtCardDes->SetAlpha(0);
    _txtCardDes->SetText(row ? CardLook::Description(*row, level) : "");
    return *m_Card;
}

Tween CardRevealForm::FadeInDescription() const {
    return Tweens::Fade(Handle<Graphic>(_txtCardDes.Get()), 1, kDescriptionInSeconds);
}

void CardRevealForm::Present(const Tween& entrance) {
    _flyTween = entrance.OnComplete([this] {
        PlayUISound(EnumSound::StarEnd);
        m_Card->PlayProgressAnim([this] { OnNextTap([this] { DismissCard(); }); });
    });
    OnNextTap([this] { Skip(); });
}

void CardRevealForm::Skip() {
    // Completing the entrance comes first, since its callback starts the progress animation; the
    // next line then finishes that too. The other way round, the progress would still play out.
    _flyTween.Complete(true);
    m_Card->CompleteAllTween();
}

void CardRevealForm::DismissCard() {
    m_DescriptionFade = Tweens::Fade(Handle<Graphic>(_txtCardDes.Get()), 0, kDescriptionOutSeconds);
    // Emptying m_Card before the call lets the subclass create the next card inside OnCardFlyEnd,
    // and keeps OnClose from destroying a card that is no longer held here. No tap action is set
    // meanwhile, so taps during the fade do nothing.
    m_Card->Dismiss([this] { OnCardFlyEnd(*std::exchange(m_Card, {})); });
}

}  // namespace kelvario
