/*
 * Turns an event's ranking data into leaderboard rows. EventRankRow::Of decides which entry a row
 * stands for and which name, picture and score it shows; EventRankItem::Init then draws the
 * result, adds a medal or a number, and has ShowRewards build the prizes of that rank. The same
 * row object may be filled again for another rank, so Init sets or resets the parts that differ
 * between rows rather than counting on a fresh template.
 */
#include "events/views/reward/event_rank_item.h"

#include <fmt/core.h>

#include "data/constant.h"
#include "data/player/user_game_data_component.h"
#include "data/remote/user_info_cache.h"
#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "engine/render/image.h"
#include "engine/scene/fields.h"
#include "engine/scene/object_template.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "events/event_activity.h"
#include "events/views/common/event_reward_pictures.h"
#include "ui/ui_extension.h"
#include "util/loading/sprite_loader.h"
#include "util/text/double_extension.h"

namespace kelvario {
namespace {

using EventRewardPictures::kFolder;

constexpr int kFirstAvatarId = 1;
constexpr char kNoRank[] = "-";
// Two lines of the name's box hold this many letters at the smallest size.
constexpr std::size_t kLongestName = 26;

std::string Shortened(const std::string& name) {
    // The ellipsis counts towards the limit: a name of 26 characters stays whole, one of 27
    // becomes its first 25 and the ellipsis.
    return Strings::CountCharacters(name) <= kLongestName
               ? name
               : std::string(Strings::FirstCharacters(name, kLongestName - 1)) + "\u2026";
}

bool IsOwn(const TopListModel& entry) {
    const std::optional<UserInfo>& user = UserInfoCache::Instance().User();
    // The test for an empty id keeps a player without one from matching entries that have none
    // either.
    return user && !user->user_id.empty() && entry.user_id == user->user_id;
}

// The result points into the caller's list and is valid only as long as that list is neither
// changed nor destroyed; null means that no entry is the player's.
const TopListModel* FindOwn(const std::vector<TopListModel>& entries) {
    const auto found = std::ranges::find_if(entries, IsOwn);
    return found == entries.end() ? nullptr : &*found;
}

}  // namespace

KV_REGISTER_COMPONENT(EventRankRewardItem);
KV_REGISTER_COMPONENT(EventRankItem);

int EventRankRow::AvatarIdOf(std::string_view pictureUrl) {
    // Three digits at most keep the number far inside the range of int. "12" goes on to the next
    // test, while "1234", "-1" or a web link falls back to the first avatar.
    const bool isNumber = !pictureUrl.empty() && pictureUrl.size() <= 3 &&
                          std::ranges::all_of(pictureUrl, [](char c) { return c >= '0' && c <= '9'; });
    const std::optional<int> id = isNumber ? Numbers::Parse<int>(pictureUrl) : std::nullopt;
    // A well-formed number is still refused when the atlas has no picture for it.
    if (!id || *id < kFirstAvatarId ||
        !SpriteLoader::HasAsset(Constant::Atlas::UserInfo, fmt::format("UserInfo_Avatar{}", *id))) {
        return kFirstAvatarId;
    }
    return *id;
}

EventRankRow EventRankRow::Of(const EventActivity& activity, int rank, bool isBottom) {
    const std::optional<ActivityPlayerInfoModel>& info = activity.ActivityPlayerInfo();
    const std::vector<TopListModel> none;
    // Both choices are const lvalues, so nothing is copied and `entry` can point into the event's
    // own list. Without info the empty list makes the range test below fail.
    const std::vector<TopListModel>& top = info ? info->top_list : none;
    const TopListModel* entry = rank >= 1 && rank <= std::ssize(top) ? &top[rank - 1] : nullptr;
    // The saved rank counts for the bottom row only if the entry at that place is the player's
    // own. If rank 5 now holds somebody else, the player is looked up in the nearby list instead.
    if (isBottom && !(entry && IsOwn(*entry))) {
        entry = info ? FindOwn(info->nearby_list) : nullptr;
    }
    EventRankRow row;
    if (entry) {
        row = {entry->user_info.user_name, AvatarIdOf(entry->user_info.picture_url), entry->score, IsOwn(*entry)};
    } else {
        row.score = activity.SportActivityData().Score;
    }
    // The player's own name and picture come from the local profile, not from the fetched entry;
    // the score set above is kept.
    if (isBottom || row.isSelf) {
        row.name = Player().GetUserName();
        row.avatarId = Player().GetCurAvatarId();
        row.isSelf = true;
    }
    return row;
}

void EventRankRewardItem::Init(int id, int count, bool isBottom, int eventId) {
    SpriteLoader::SetSprite(_imgBg, kFolder, isBottom ? "Event_Rank_Reward_Bg_Myself" : "Event_Rank_Reward_Bg");
    SpriteLoader::SetSprite(_imgIcon, kFolder, EventRewardPictures::IconName(id, eventId));
    _txtCount->SetText(EventRewardPictures::IsTrophy(id) ? "" : fmt::format("{}", count));
}

void EventRankRewardItem::Bind(Fields& fields) {
    KV_FIELD(fields, _imgIcon);
    KV_FIELD(fields, _imgBg);
    KV_FIELD(fields, _txtCount);
}

void EventRankItem::OnCreate() {
    // Connected once, however often the row is filled again.
    _btnEdit->onClick.Connect(this, [] { UIExtension::OpenUIForm(EnumUIForm::UserInfoView); });
    _txtName->SetRichText(false);
}

void EventRankItem::Init(std::shared_ptr<EventActivity> activity, int rank, bool isBottom) {
    _eventActivity = std::move(activity);
    _rank = rank;
    _isBottom = isBottom;
    // Both are hidden first, and the branch at the end shows just one of them: the medal or the
    // number.
    _imgRank->Object().SetActive(false);
    _txtRank->Object().SetActive(false);

    const EventRankRow row = EventRankRow::Of(*_eventActivity, rank, isBottom);
    SpriteLoader::SetSprite(_imgAvatar, Constant::Atlas::UserInfo, fmt::format("UserInfo_Avatar{}", row.avatarId));
    _txtName->SetText(Shortened(row.name));
    SpriteLoader::SetSprite(_imgBg, kFolder, isBottom ? "Event_Rank_Myself_Bg" : "Event_Rank_Normal_Bg");
    SpriteLoader::SetSprite(_imgNameBg, kFolder, isBottom ? "Event_Rank_Name_Bg_Mine" : "Event_Rank_Name_Bg_Normal");
    _btnEdit->Object().SetActive(isBottom);
    const Color ink = isBottom ? _colorBottom : _colorNormal;
    _txtName->SetColor(ink);
    _txtRank->SetColor(ink);
    _txtScore->SetText(DoubleExtension::MinifyFormatUpgradePrice(row.score));
    ShowRewards();

    // This has to follow the general background above, which it replaces for the top ranks. The
    // bottom row keeps its own look: at rank 2 it shows the number 2, not a medal.
    if (!isBottom && rank >= 1 && rank <= kMedalRanks) {
        _imgRank->Object().SetActive(true);
        SpriteLoader::SetSprite(_imgRank, kFolder, fmt::format("Event_Rank_Icon_No.{}", rank));
        SpriteLoader::SetSprite(_imgBg, kFolder, fmt::format("Event_Rank_No.{}_Bg", rank));
    } else {
        _txtRank->Object().SetActive(true);
        _txtRank->SetText(rank >= 1 ? fmt::format("{}", rank) : kNoRank);
    }
}

void EventRankItem::ShowRewards() {
    // Old cells go first, or a row filled again would add its new rewards to those of its former
    // rank.
    _tsfRewardContainer->DestroyChildren();
    for (const auto& [id, count] : _eventActivity->GetRewardInfo(_rank)) {
        SceneObject& cell = Instantiate(*_rewardItem, _tsfRewardContainer.Get());
        // The copy is switched on here, so the template itself can stay hidden.
        cell.SetActive(true);
        cell.GetComponent<EventRankRewardItem>()->Init(id, count, _isBottom, _eventActivity->EventId());
    }
}

void EventRankItem::Bind(Fields& fields) {
    KV_FIELD(fields, _imgRank);
    KV_FIELD(fields, _imgAvatar);
    KV_FIELD(fields, _imgBg);
    KV_FIELD(fields, _imgNameBg);
    KV_FIELD(fields, _txtRank);
    KV_FIELD(fields, _txtName);
    KV_FIELD(fields, _txtScore);
    KV_FIELD(fields, _tsfRewardContainer);
    KV_FIELD(fields, _btnEdit);
    KV_FIELD(fields, _rewardItem);
    KV_FIELD(fields, _colorNormal);
    KV_FIELD(fields, _colorBottom);
}

}  // namespace kelvario
