/*
 * Leads the player through a run of chests, driven by taps and by events from the chest's
 * animation. TakeNextChest picks a chest and SetUpChest drops it in; its landing arms the tap that
 * calls OpenChest, and a later event starts the first card. From then on FlyCard and OnCardFlyEnd
 * call for each other until m_Cards is empty, when ShowRows reveals the placed cards and
 * CompleteChest waits for the tap that leads to the next chest or closes the form. m_IsChestOpen
 * and m_ChestCount tell the steps where the run stands.
 */
#include "ui/features/chest_opening/open_chest_view.h"

#include <algorithm>

#include "data/modules/data_box.h"
#include "data/player/user_game_data_component.h"
#include "engine/animation/animator.h"
#include "engine/render/image.h"
#include "engine/scene/fields.h"
#include "engine/text/text.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/layout_groups.h"
#include "ui/features/chest/chest_pictures.h"
#include "ui/features/chest_opening/fly_card_item.h"
#include "ui/widgets/animation_event_handle.h"
#include "util/loading/sprite_loader.h"
#include "util/sound/enum_sound.h"

namespace kelvario {
namespace {

constexpr std::string_view kDropState = "bx_xialuo";
constexpr std::string_view kOpenTrigger = "open";
constexpr std::string_view kNextTrigger = "next";

// A card leaves the chest face down and turns over on its way up.
constexpr Vec2 kCardStart{0, -676};
constexpr float kFlightSeconds = 25 / 60.0f;
constexpr float kTurnAt = 0.2f;
// The turn starts at 0.2, or 12/60, so its second half ends at 25/60, together with the flight.
constexpr float kTurnSeconds = 13 / 60.0f;
// Negative, so the card is mirrored; on its way to the positive arrival scale the width passes
// through zero, which looks like turning over.
constexpr float kFaceDownScaleX = -0.55f;
constexpr float kArrivalScale = 1.4f;
constexpr float kHoverSeconds = 4 / 60.0f;
constexpr float kSettleSeconds = 1 / 60.0f;

constexpr int kCardsPerRow = 3;
constexpr float kCrowdedCardScale = 0.9f;
constexpr float kRowSpacing = 30;
constexpr float kShortRowTop = 20;
constexpr float kFullRowTop = 70;
constexpr float kSecondsBetweenCards = 0.15f;

// The badge is the text's parent.
void ShowCounter(Text& text, int count) {
    text.Object().Parent()->SetActive(count > 0);
    text.SetText(std::to_string(count));
}

}  // namespace

KV_REGISTER_COMPONENT(OpenChestView);

void OpenChestView::Bind(Fields& fields) {
    CardRevealForm::Bind(fields);
    KV_FIELD(fields, animChest);
    KV_FIELD(fields, _btnClose);
    KV_FIELD(fields, txtChestCount);
    KV_FIELD(fields, txtCardCount);
    KV_FIELD(fields, _hlgCardLine1);
    KV_FIELD(fields, _hlgCardLine2);
    KV_FIELD(fields, _imgBoxClose);
    KV_FIELD(fields, _imgBoxOpen);
    KV_FIELD(fields, _imgBoxLight);
    KV_FIELD(fields, _imgBoxLightPoint);
    KV_FIELD(fields, _tsfEventChest);
    KV_FIELD(fields, _tsfEventLight);
}

void OpenChestView::OnInit(const std::any& userData) {
    CardRevealForm::OnInit(userData);
    auto& relay = animChest->Object().GetOrAddComponent<AnimationEventHandle>();
    relay.OnAnimEventOccur.Connect(this, &OpenChestView::OnAnimationCall);
    _btnClose->onClick.Connect(this, [this] { Close(); });
}

void OpenChestView::OnOpen(const std::any& userData) {
    CardRevealForm::OnOpen(userData);
    // What an earlier visit left of its queue is among the stored chests, and must not be opened from both.
    const auto* queue = std::any_cast<ChestQueue>(&userData);
    // The cast gives null for any other kind of data. An empty queue, whether passed in or made
    // here, sends TakeNextChest to the stored chests.
    _chestDataList = queue ? *queue : ChestQueue{};
    _btnClose->Object().SetActive(true);
    TakeNextChest();
    if (_chestData) {
        SetUpChest();
    } else {
        Close();
    }
}

void OpenChestView::OnClose(bool isShutdown, const std::any& userData) {
    CardRevealForm::OnClose(isShutdown, userData);
    // Put away, so that the next opening, perhaps on a career map, does not wake this one's event chest before it is
    // chosen: its parts would ask for art of that map, which has none.
    _tsfEventChest->SetActive(false);
    // Killed before the rows are emptied, because its callbacks hold plain pointers to the cards
    // in them.
    m_RowsSequence.Kill();
    _hlgCardLine1->Object().DestroyChildren();
    _hlgCardLine2->Object().DestroyChildren();
}

// The count includes the chest being taken, so a queue of 2 gives 2 here and 1 the next time.
// _chestData may end up null, which callers have to check before SetUpChest.
void OpenChestView::TakeNextChest() {
    if (_chestDataList.empty()) {
        m_ChestCount = Player().GetBoxCount();
        _chestData = Player().GetNextBox();
        return;
    }
    m_ChestCount = static_cast<int>(_chestDataList.size());
    _chestData = _chestDataList.front();
    _chestDataList.pop_front();
}

void OpenChestView::SetUpChest() {
    // Cleared before ShowCounters runs, so that the card counter shows what the new chest promises
    // and not the size of m_Cards.
    m_IsChestOpen = false;
    _hlgCardLine1->Object().DestroyChildren();
    _hlgCardLine2->Object().DestroyChildren();
    // A trigger still set from the last chest could otherwise push the new one out of its drop.
    animChest->ResetTrigger(kOpenTrigger);
    animChest->ResetTrigger(kNextTrigger);
    animChest->Play(kDropState);
    HideTip();
    ShowCounters();

    const EnumBox type = _chestData->enumBox;
    SpriteLoader::SetSprite(_imgBoxClose, ChestPictures::kFolder, ChestPictures::Closed(type));
    SpriteLoader::SetSprite(_imgBoxOpen, ChestPictures::kFolder, ChestPictures::Open(type));
    SpriteLoader::SetSprite(_imgBoxLight, ChestPictures::kFolder, ChestPictures::Light(type));
    SpriteLoader::SetSprite(_imgBoxLightPoint, ChestPictures::kFolder, ChestPictures::LightPoint(type));
    ShowEventChest(type);
}

// Swaps the plain pictures for the event chest or back. All the kinds are switched off first, so
// the wanted one comes on afresh even when two chests of the same kind follow each other.
void OpenChestView::ShowEventChest(EnumBox type) {
    const bool isInEvent = Player().IsInEvent();
    _imgBoxClose->SetEnabled(!isInEvent);
    _imgBoxOpen->SetEnabled(!isInEvent);
    _imgBoxLight->Object().SetActive(!isInEvent);
    _tsfEventLight->SetActive(isInEvent);
    _tsfEventChest->SetActive(isInEvent);
    // The kind's own child dresses the parts each time that it comes on.
    for (const EnumBox kind : {EnumBox::SmallBox, EnumBox::BigBox, EnumBox::DailyBox}) {
        if (SceneObject* dresser = _tsfEventChest->Find(ToString(kind))) {
            dresser->SetActive(false);
        }
    }
    if (SceneObject* dresser = _tsfEventChest->Find(ToString(type)); isInEvent && dresser) {
        dresser->SetActive(true);
    }
}

// Before the opening the card counter shows the number in the chest's data row, or 0 without a
// row; afterwards it shows the cards that have yet to fly.
void OpenChestView::ShowCounters() {
    ShowCounter(*txtChestCount, m_ChestCount);
    const RowPtr<DRBox> box = DataOf<DataBox>().GetBoxDataByType(_chestData->enumBox);
    const int promised = box ? box->RewardCount : 0;
    ShowCounter(*txtCardCount, m_IsChestOpen ? static_cast<int>(m_Cards.size()) : promised);
}

// A landing event is dropped once the chest is open, so it cannot arm the opening tap again.
void OpenChestView::OnAnimationCall(const std::string& name, float) {
    if (name == "OnChestLand" && !m_IsChestOpen) {
        OnChestLand();
    } else if (name == "FlyCard") {
        FlyCard();
    }
}

// The opening tap is registered only here, once the chest has come down.
void OpenChestView::OnChestLand() {
    ShowTip("Tap To Open");
    PlayUISound(EnumSound::OpenUI1);
    OnNextTap([this] { OpenChest(); });
}

void OpenChestView::OpenChest() {
    HideTip();
    _btnClose->Object().SetActive(false);

    std::vector<int> cards;
    // Fills cards with the ids and returns a level and spare count for each. The two lists must
    // stay equally long and in the same order, as FlyCard takes the front of both.
    m_CardsCurrentStates = Player().GetCollections(*_chestData, cards);
    Player().OpenBox(_chestData);
    m_Cards.assign(cards.begin(), cards.end());
    m_IsChestOpen = true;
    // The chest no longer counts as left, though the counter on screen changes only when the first
    // card flies.
    --m_ChestCount;

    animChest->SetTrigger(kOpenTrigger);
    PlayUISound(EnumSound::MapItemUpgrade);
    PrepareRows(static_cast<int>(cards.size()));
}

// Fits the rows to the number of cards: 2 cards keep full size with a top padding of 20, 3 shrink
// to 0.9 with 70, and 5 shrink to 0.9 with none, which leaves room for the second row.
void OpenChestView::PrepareRows(int cardCount) {
    _cardScale = cardCount < kCardsPerRow ? 1 : kCrowdedCardScale;
    Insets padding = _hlgCardLine1->Padding();
    if (cardCount > kCardsPerRow) {
        padding.top = 0;
    } else {
        padding.top = cardCount == kCardsPerRow ? kFullRowTop : kShortRowTop;
    }
    _hlgCardLine1->SetPadding(padding);
    _hlgCardLine1->SetSpacing(kRowSpacing);
}

// Sends up the next card, or goes on to the rows when none is left. The card is taken off both
// lists before ShowCounters, so the counter leaves out the one in flight: with 3 cards it shows 2,
// 1 and then hides at 0.
void OpenChestView::FlyCard() {
    if (m_Cards.empty()) {
        ShowCounters();
        ShowRows();
        return;
    }
    // A copy and not a reference, since the front element is removed below.
    const auto [level, copies] = m_CardsCurrentStates.front();
    SceneObject& card = CreateCard(m_Cards.front(), level, copies).Object();
    m_Cards.pop_front();
    m_CardsCurrentStates.pop_front();
    ShowCounters();

    card.SetLocalScale(0);
    card.SetAnchoredPosition(kCardStart);
    PlayUISound(EnumSound::StarStart);
    Present(Sequence(this)
                .Append(Tweens::ScaleY(card, kArrivalScale, kFlightSeconds))
                .Insert(0, Tweens::LocalMoveY(card, _cardFlyTargetY, kFlightSeconds))
                .Insert(0, Tweens::ScaleX(card, kFaceDownScaleX, kTurnAt))
                .Insert(kTurnAt, Tweens::ScaleX(card, kArrivalScale, kTurnSeconds))
                .Insert(kFlightSeconds, FadeInDescription())
                .AppendInterval(kHoverSeconds)
                .Append(Tweens::Scale(card, kShownCardScale, kSettleSeconds)));
}

// Keeps one card for each id. A repeat is destroyed, and the card already placed reads the
// player's current copies when it is shown again. With 5 different cards the first row takes 3 and
// the second 2.
void OpenChestView::OnCardFlyEnd(FlyCardItem& card) {
    const std::vector<FlyCardItem*> placed = PlacedCards();
    if (std::ranges::find(placed, card.CardID(), &FlyCardItem::CardID) != placed.end()) {
        card.Object().Destroy();
    } else {
        const bool isFirstRowFull = _hlgCardLine1->Object().ChildCount() >= kCardsPerRow;
        card.Object().SetParent(&(isFirstRowFull ? _hlgCardLine2 : _hlgCardLine1)->Object());
        card.Object().SetLocalScale(_cardScale);
    }
    if (!m_Cards.empty()) {
        animChest->SetTrigger(kNextTrigger);
    }
    FlyCard();
}

// Lists the first row and then the second, which is also the order of the reveal. Children of the
// rows must carry a FlyCardItem, as the callers use the pointers unchecked.
std::vector<FlyCardItem*> OpenChestView::PlacedCards() const {
    std::vector<FlyCardItem*> cards;
    for (const auto& row : {_hlgCardLine1, _hlgCardLine2}) {
        for (const SceneObject* child : row->Object().Children()) {
            cards.push_back(child->GetComponent<FlyCardItem>());
        }
    }
    return cards;
}

// Starts the cards 0.15 seconds apart without waiting for each to finish: 5 cards start between 0
// and 0.6, and CompleteChest follows at 0.75.
void OpenChestView::ShowRows() {
    const Sequence sequence(this);
    for (FlyCardItem* card : PlacedCards()) {
        sequence.AppendCallback([card] { card->PlayReShowAnim(); }).AppendInterval(kSecondsBetweenCards);
    }
    m_RowsSequence = sequence.OnComplete([this] { CompleteChest(); });
}

void OpenChestView::CompleteChest() {
    ShowTip("Tap To Continue");
    _btnClose->Object().SetActive(true);
    OnNextTap([this] {
        // Without this check a finished queue would be empty, and TakeNextChest would carry on
        // with the stored chests.
        if (m_ChestCount > 0) {
            TakeNextChest();
        }
        if (m_ChestCount > 0 && _chestData) {
            SetUpChest();
        } else {
            Close();
        }
    });
}

}  // namespace kelvario
