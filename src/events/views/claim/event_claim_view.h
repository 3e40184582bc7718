#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/routine.h"
#include "ui/game_form_ex.h"

namespace kelvario {

class Button;
class EventActivity;
class GridLayout;
class Image;
class Text;

// One reward on the claim screen: an item with its count, or a card with the copies won.
class EventClaimItem final : public Component {
public:
    // `type` is the reward's id, or for a card its quality; `cardId` is -1 for anything but a card.
    EventClaimItem& Init(int type, int count, int eventId, int cardId);
    int Id() const { return id; }
    int Count() const { return count; }

    void Bind(Fields& fields) override;

private:
    Handle<Image> _imgNormalIcon;
    Handle<Image> _imgCardIcon;
    Handle<Image> _imgCardBg;
    Handle<Text> _txtCount;
    int id = 0;
    int count = 0;
};

// What a finished season paid. The rewards that the claim granted already are listed; the chests are opened and the
// cards drawn here, as the screen opens, and listed card by card. Cards new to the collection are revealed on the first
// tap, and the next tap (or the first, without new cards) flies everything to its counter. Opened with the
// EventActivity as user data; by then the activity has closed, so everything is read from that object and nothing from
// the registry of open activities.
class EventClaimView final : public GameFormEx {
public:
    static constexpr double kSecondsBetweenItems = 1.0 / 6;
    static constexpr double kSecondsToClose = 1;

    const std::vector<std::pair<int, int>>& Rewards() const { return _rewards; }
    const std::map<int, int>& Cards() const { return _cards; }
    const std::vector<int>& NewCards() const { return _newCards; }

    void Bind(Fields& fields) override;

private:
    void OnOpen(const std::any& userData) override;
    void GrantChestsAndCards();
    void NoteCard(int cardId);
    EventClaimItem& AddItem(int type, int count, int cardId);
    Routine ListRewards();
    void ShowCards();
    void FlyOut();
    Routine FlyItems();
    Routine CloseLater();

    Handle<Button> _btnMask;
    Handle<SceneObject> _tsfContent;
    Handle<SceneObject> _claimItem;
    Handle<SceneObject> _objTitle;
    Handle<SceneObject> _objTip;
    Handle<GridLayout> _layout;

    std::shared_ptr<EventActivity> _eventActivity;
    std::vector<std::pair<int, int>> _rewards;
    std::map<int, int> _cards;
    std::vector<Handle<EventClaimItem>> _items;
    std::vector<int> _newCards;
};

}  // namespace kelvario
