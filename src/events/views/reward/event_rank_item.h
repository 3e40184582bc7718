#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace kelvario {

class Button;
class EventActivity;
class Image;
class Text;

// One reward of a leaderboard rank.
class EventRankRewardItem final : public Component {
public:
    void Init(int id, int count, bool isBottom, int eventId);

    void Bind(Fields& fields) override;

private:
    Handle<Image> _imgIcon;
    Handle<Image> _imgBg;
    Handle<Text> _txtCount;
};

// One row of the event's leaderboard: rank, picture, name, score and what the rank wins. The row pinned at the bottom
// is the player's own, with a button to change the name and picture. The template (Activity/Event/EventRankItem) has
// everything that the row needs, so the leaderboard's benchmark can load it alone.
class EventRankItem final : public Component {
public:
    // The top three have medals instead of numbers.
    static constexpr int kMedalRanks = 3;

    // `rank` counts from 1. For the bottom row it is the player's saved rank, 0 when there is none.
    void Init(std::shared_ptr<EventActivity> activity, int rank, bool isBottom);

    void Bind(Fields& fields) override;

private:
    void OnCreate() override;
    void ShowRewards();

    Handle<Image> _imgRank;
    Handle<Image> _imgAvatar;
    Handle<Image> _imgBg;
    Handle<Image> _imgNameBg;
    Handle<Text> _txtRank;
    Handle<Text> _txtName;
    Handle<Text> _txtScore;
    Handle<SceneObject> _tsfRewardContainer;
    Handle<Button> _btnEdit;
    Handle<SceneObject> _rewardItem;
    Color _colorNormal;
    Color _colorBottom;
    std::shared_ptr<EventActivity> _eventActivity;
    int _rank = 0;
    bool _isBottom = false;
};

// What a leaderboard row shows of a player. Names and pictures of other players come from their games: a name is
// shown as it was typed, and a picture that is not one of ours becomes the first.
struct EventRankRow {
    std::string name;
    int avatarId = 1;
    double score = 0;
    bool isSelf = false;

    // Row `rank` of the top list; for the bottom row the player's own entry, found in the top list, else among the
    // players around them, else made from the saved score.
    static EventRankRow Of(const EventActivity& activity, int rank, bool isBottom);
    static int AvatarIdOf(std::string_view pictureUrl);
};

}  // namespace kelvario
