#pragma once

#include <deque>
#include <functional>
#include <memory>

#include "engine/tween/tween.h"
#include "ui/game_form_ex.h"

namespace kelvario {

class Button;
class FlyCardItem;
class ObjectTemplate;
class Text;

// The base of the screens that present won cards one at a time. A card makes its entrance and shows its progress; a tap
// skips to the end of that, and the next tap dismisses it.
class CardRevealForm : public GameFormEx {
public:
    void Bind(Fields& fields) override;

protected:
    static constexpr float kShownCardScale = 1.3f;

    void OnInit(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

    // The card has faded. It is the subclass's to keep or to destroy.
    virtual void OnCardFlyEnd(FlyCardItem& card) = 0;

    // Puts a card on the stage as it was before this copy, and writes its description, still unseen.
    FlyCardItem& CreateCard(int id, int level, int remainCount);
    Tween FadeInDescription() const;
    // Runs the entrance of the card that was created last, and all that follows it.
    void Present(const Tween& entrance);

    // What the next tap anywhere does, once. An empty action makes taps do nothing.
    void OnNextTap(std::function<void()> action) { m_TapAction = std::move(action); }
    void ShowTip(std::string_view text);
    void HideTip();

    // The ids of the cards still to be shown.
    std::deque<int> m_Cards;
    float _cardFlyTargetY = 0;

private:
    void OnTap();
    void Skip();
    void DismissCard();

    Handle<Button> btnMask;
    Handle<Text> txtTip;
    Handle<Text> _txtCardDes;
    std::shared_ptr<const ObjectTemplate> _goCard;
    Handle<SceneObject> _rtfTopContainer;
    // The cards' parent; it shrinks as a whole on a short screen.
    Handle<SceneObject> _rtfStage;

    Handle<FlyCardItem> m_Card;
    std::function<void()> m_TapAction;
    TweenSlot _flyTween;
    TweenSlot m_DescriptionFade;
};

}  // namespace kelvario
