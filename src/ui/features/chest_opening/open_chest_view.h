#pragma once

#include <vector>

#include "data/player/player_chests.h"
#include "ui/features/chest_opening/card_reveal_form.h"

namespace kelvario {

class Animator;
class HorizontalLayout;
class Image;

// Turns chests into cards: a chest drops in, a tap opens it, its cards fly out one by one and are then lined up. Opened
// with a ChestQueue it goes through those chests, otherwise through all that are stored. The cards are granted at the
// opening tap, so closing it early loses nothing.
class OpenChestView final : public CardRevealForm {
public:
    void Bind(Fields& fields) override;

private:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    void OnCardFlyEnd(FlyCardItem& card) override;

    void TakeNextChest();
    void SetUpChest();
    void ShowEventChest(EnumBox type);
    void ShowCounters();
    void OnAnimationCall(const std::string& name, float value);
    void OnChestLand();
    void OpenChest();
    void PrepareRows(int cardCount);
    void FlyCard();
    std::vector<FlyCardItem*> PlacedCards() const;
    void ShowRows();
    void CompleteChest();

    Handle<Animator> animChest;
    Handle<Button> _btnClose;
    Handle<Text> txtChestCount;
    Handle<Text> txtCardCount;
    Handle<HorizontalLayout> _hlgCardLine1;
    Handle<HorizontalLayout> _hlgCardLine2;
    Handle<Image> _imgBoxClose;
    Handle<Image> _imgBoxOpen;
    Handle<Image> _imgBoxLight;
    Handle<Image> _imgBoxLightPoint;
    // In the event worlds: the chest in parts, with one child for each kind of chest, and its light.
    Handle<SceneObject> _tsfEventChest;
    Handle<SceneObject> _tsfEventLight;

    // The chests left in this visit; the one on screen counts until it is opened.
    int m_ChestCount = 0;
    ChestPtr _chestData;
    ChestQueue _chestDataList;
    bool m_IsChestOpen = false;
    // The level and the spare copies that go with each of m_Cards.
    std::deque<std::pair<int, int>> m_CardsCurrentStates;
    float _cardScale = 1;
    TweenSlot m_RowsSequence;
};

}  // namespace kelvario
