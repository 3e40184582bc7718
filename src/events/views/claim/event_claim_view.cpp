/*
 * Turns the rewards of a closed event into a claim screen that runs in fixed steps. Opening resets
 * the page, merges the rewards, opens chests and draws cards, and then a routine adds the cells
 * one after another. The mask button takes no taps until that list is complete; its handler then
 * moves from ShowCards to FlyOut, which starts the flights and the timed close side by side. The
 * granting step must come before the listing, because the cards listed are those it recorded.
 */
#include "events/views/claim/event_claim_view.h"

#include <fmt/core.h>

#include "data/constant.h"
#include "data/data_enums.h"
#include "data/modules/data_collection.h"
#include "data/player/user_game_data_component.h"
#include "engine/core/log.h"
#include "engine/render/image.h"
#include "engine/scene/fields.h"
#include "engine/scene/object_template.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/layout_groups.h"
#include "events/event_activity.h"
#include "events/views/common/event_form_data.h"
#include "events/views/common/event_reward_pictures.h"
#include "game/effects/animation_extension.h"
#include "game/screen_links.h"
#include "services/analytics/behavior_tracker_util.h"
#include "ui/ui_extension.h"
#include "util/loading/sprite_loader.h"

namespace kelvario {
namespace {

constexpr char kReason[] = "event";
constexpr int kFlyLayer = EffectLayer::kMainView;

bool IsChest(int id) {
    return id == static_cast<int>(EnumRewardItem::SmallBox) || id == static_cast<int>(EnumRewardItem::BigBox);
}

bool IsCardReward(int id) {
    // Relies on the card ids lying side by side in EnumRewardItem: another id placed between
    // RareCard and LegendaryCard would be granted and drawn as a card.
    return id >= static_cast<int>(EnumRewardItem::RareCard) && id <= static_cast<int>(EnumRewardItem::LegendaryCard);
}

// Where a reward flies to on the main view.
Vec2 FlyTargetOf(int id) {
    if (EventRewardPictures::IsTrophy(id) || id == static_cast<int>(EnumRewardItem::FurnitureCoin)) {
        return WorldPositionOf(Screens().SettingTra);
    }
    if (IsCardReward(id)) {
        return WorldPositionOf(Screens().CollectionTra);
    }
    if (id == static_cast<int>(EnumRewardItem::Bullion)) {
        return WorldPositionOf(Screens().BullionTra);
    }
    // A reward without a counter of its own gets the default position.
    return {};
}

// Same ids added up, in the order of their first appearance.
std::vector<std::pair<int, int>> Merge(const ActivityRewards& rewards) {
    std::vector<std::pair<int, int>> merged;
    // For example, (7, 2), (9, 1), (7, 3) becomes (7, 5), (9, 1). The search is linear, which
    // suits a short list.
    for (const auto& [id, count] : rewards) {
        const auto same = std::ranges::find(merged, id, &std::pair<int, int>::first);
        if (same == merged.end()) {
            merged.emplace_back(id, count);
        } else {
            same->second += count;
        }
    }
    return merged;
}

}  // namespace

KV_REGISTER_COMPONENT(EventClaimItem);
KV_REGISTER_COMPONENT(EventClaimView);

EventClaimItem& EventClaimItem::Init(int type, int count, int eventId, int cardId) {
    id = type;
    this->count = count;
    // Both pictures are hidden first, so the result does not depend on how the template was left.
    _imgNormalIcon->Object().SetActive(false);
    _imgCardBg->Object().SetActive(false);
    // For a card, the quality picks the background and the card id the picture on it.
    if (IsCardReward(type)) {
        _imgCardBg->Object().SetActive(true);
        SpriteLoader::SetSprite(_imgCardBg, EventRewardPictures::kFolder,
                                fmt::format("Rewards_Card_Bg_{}", ToString(static_cast<EnumRewardItem>(type))));
        SpriteLoader::SetSprite(_imgCardIcon, Constant::Atlas::Collection,
                                fmt::format("Collection_Icon_Small_{}", cardId));
    } else {
        _imgNormalIcon->Object().SetActive(true);
        SpriteLoader::SetSprite(_imgNormalIcon, EventRewardPictures::kFolder,
                                EventRewardPictures::IconName(type, eventId));
    }
    _txtCount->Object().SetActive(!EventRewardPictures::IsTrophy(type));
    _txtCount->SetText(fmt::format("{}", count));
    return *this;
}

void EventClaimItem::Bind(Fields& fields) {
    KV_FIELD(fields, _imgNormalIcon);
    KV_FIELD(fields, _imgCardIcon);
    KV_FIELD(fields, _imgCardBg);
    KV_FIELD(fields, _txtCount);
}

void EventClaimView::Bind(Fields& fields) {
    GameFormEx::Bind(fields);
    KV_FIELD(fields, _btnMask);
    KV_FIELD(fields, _tsfContent);
    KV_FIELD(fields, _claimItem);
    KV_FIELD(fields, _objTitle);
    KV_FIELD(fields, _objTip);
    KV_FIELD(fields, _layout);
}

void EventClaimView::OnOpen(const std::any& userData) {
    GameFormEx::OnOpen(userData);
    // An earlier opening may have left a handler connected, and a second one would make a single
    // tap act twice. The reset is complete before the early return below, so nothing of the last
    // claim remains.
    _btnMask->onClick.Disconnect(this);
    _btnMask->SetInteractable(false);
    _newCards.clear();
    _cards.clear();
    _items.clear();
    _rewards.clear();
    _tsfContent->DestroyChildren();
    _eventActivity = EventActivityOf(userData);
    if (!_eventActivity) {
        // Nothing to show and nothing to tap: the page would only cover the game.
        Log::Error("no activity info");
        Close();
        return;
    }
    _btnMask->onClick.Connect(this, &EventClaimView::ShowCards);

    _rewards = Merge(_eventActivity->GetCurRewards());
    // Runs before the list routine starts, since that reads _cards, and without waiting for a tap,
    // so leaving the page early loses no card.
    GrantChestsAndCards();

    _objTitle->SetActive(true);
    _objTip->SetActive(true);
    _btnMask->Object().SetActive(true);
    _layout->SetEnabled(true);
    StartRoutine(ListRewards());
}

void EventClaimView::GrantChestsAndCards() {
    for (const auto& [id, total] : _rewards) {
        // Each copy is granted by itself: a total of 2 small boxes opens two chests and is tracked
        // twice. Ids that are neither chest nor card pass through untouched.
        for (int copy = 0; copy < total; ++copy) {
            if (IsChest(id)) {
                const auto kind = static_cast<EnumRewardItem>(id);
                BehaviorTrackerUtil::TrackGetChest(kReason, ToString(kind));
                const ChestData chest{kind == EnumRewardItem::SmallBox ? EnumBox::SmallBox : EnumBox::BigBox, kReason};
                std::vector<int> cards;
                Player().GetCollections(chest, cards);
                std::ranges::for_each(cards, [this](int card) { NoteCard(card); });
            } else if (IsCardReward(id)) {
                // The reward id is cast straight to a quality, so the card entries of both enums
                // must keep the same numbers. ListRewards depends on this too when it tests a
                // row's Quality as a reward id.
                const int card = Player().AddRandomCollectionByType(static_cast<TypeOfCollectionQuality>(id), kReason);
                // Zero means that no card was given, so there is nothing to list.
                if (card != 0) {
                    NoteCard(card);
                }
            }
        }
    }
}

void EventClaimView::NoteCard(int cardId) {
    if (!_cards.contains(cardId)) {
        _cards.emplace(cardId, 0);
        // Asked only when a card first turns up in this claim, so further copies cannot put it on
        // the list twice. The player's collection holds the grant by now: level 1 with no unused
        // copies marks a new card.
        if (Player().GetUnusedCollectionCount(cardId) == 0 && Player().GetCollectionLevel(cardId) == 1) {
            _newCards.push_back(cardId);
        }
    }
    ++_cards[cardId];
}

EventClaimItem& EventClaimView::AddItem(int type, int count, int cardId) {
    SceneObject& cell = Instantiate(*_claimItem, _tsfContent.Get());
    // Switched on here, so the template itself can stay inactive.
    cell.SetActive(true);
    EventClaimItem& item = cell.GetComponent<EventClaimItem>()->Init(type, count, _eventActivity->EventId(), cardId);
    _items.emplace_back(&item);
    return item;
}

Routine EventClaimView::ListRewards() {
    co_await NextFrame();
    // Runs from the last merged reward to the first. Chests and cards are skipped, because the
    // second loop shows what they turned into.
    for (auto reward = _rewards.rbegin(); reward != _rewards.rend(); ++reward) {
        if (IsChest(reward->first) || IsCardReward(reward->first)) {
            continue;
        }
        AddItem(reward->first, reward->second, -1);
        co_await Seconds(kSecondsBetweenItems);
    }
    // The map is sorted by id, so the highest card id comes first. A card without a data row, or
    // with a quality outside the card range, gets no cell but stays granted.
    for (auto card = _cards.rbegin(); card != _cards.rend(); ++card) {
        const RowPtr<DRCollection> row = DataOf<DataCollection>().GetCollection(card->first);
        if (!row || !IsCardReward(row->Quality)) {
            continue;
        }
        AddItem(row->Quality, card->second, card->first);
        co_await Seconds(kSecondsBetweenItems);
    }
    // Taps wait until here because FlyItems walks _items across several frames, and a cell added
    // meanwhile could invalidate its iterator.
    _btnMask->SetInteractable(true);
}

void EventClaimView::ShowCards() {
    if (_newCards.empty()) {
        FlyOut();
        return;
    }
    UIExtension::OpenUIForm(EnumUIForm::ShowCardView, _newCards);
    // The handler is swapped, so the next tap flies the rewards out and does not open the card
    // view again.
    _btnMask->onClick.Disconnect(this);
    _btnMask->onClick.Connect(this, &EventClaimView::FlyOut);
}

void EventClaimView::FlyOut() {
    // Disconnected first, so that another tap cannot start the routines a second time.
    _btnMask->onClick.Disconnect(this);
    _objTitle->SetActive(false);
    _objTip->SetActive(false);
    _btnMask->Object().SetActive(false);
    // An active grid could put the cells back in their places while they fly.
    _layout->SetEnabled(false);
    // The close counts from the tap, not from the last flight. FlyItems spends one frame on each
    // cell, so thirty cells at 60 frames a second use up half of the one second.
    StartRoutine(CloseLater());
    StartRoutine(FlyItems());
}

Routine EventClaimView::CloseLater() {
    co_await Seconds(kSecondsToClose);
    Close();
}

Routine EventClaimView::FlyItems() {
    for (const Handle<EventClaimItem>& item : _items) {
        // A cell destroyed in the meantime is passed over, but still takes its frame.
        if (item) {
            AnimationExtension::PlayCommonRewardFlyAnim(item->Id(), Handle<SceneObject>(&item->Object()),
                                                        FlyTargetOf(item->Id()), kFlyLayer);
        }
        co_await NextFrame();
    }
}

}  // namespace kelvario
