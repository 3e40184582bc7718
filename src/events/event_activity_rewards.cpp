// What the event pays: milestones, the leaderboard and the claim.
#include "data/modules/data_map.h"
#include "data/player/user_game_data_component.h"
#include "data/reward_utility.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "engine/platform/json_model.h"
#include "events/event_activity.h"
#include "framework/setting/setting_component.h"
#include "services/analytics/behavior_tracker_util.h"
#include "ui/ui_extension.h"

namespace kelvario {
namespace {

struct MilestoneWalk {
    int reached = 0;
    std::int64_t starsLeft = 0;
};

// Each requirement counts on top of the earlier ones, so the stars are spent in list order. With
// requirements of 3, 5 and 4, ten stars pay the first two and leave 2, giving reached 2 and
// starsLeft 2. The walk stops at the first milestone it cannot pay, so a cheaper one further on is
// not counted.
MilestoneWalk PayMilestones(const std::vector<SingleMilestoneRewardModel>& milestones, int stars) {
    MilestoneWalk walk{.starsLeft = stars};
    for (const SingleMilestoneRewardModel& milestone : milestones) {
        if (walk.starsLeft < milestone.require) {
            break;
        }
        walk.starsLeft -= milestone.require;
        ++walk.reached;
    }
    return walk;
}

// What the rule counts; none for a rule that can never be met.
std::optional<int> CountOf(const LeaderboardRule& rule) {
    switch (rule.type) {
        case LeaderboardRule::Stars:
            return Player().GetCurrentStarCount();
        case LeaderboardRule::Upgrades:
            return Player().CurrentUpgradeCount();
        default:
            return std::nullopt;
    }
}

}  // namespace

void EventActivity::GenerateMilestoneReward() {
    const auto model = JsonModel::Parse<EventMilestoneRewardModel>(UserBaseData.RewardConfig);
    // An unreadable or empty configuration leaves the milestones loaded before as they are.
    if (!model || model->milestoneReward.empty()) {
        Log::Warning("cannot find milestoneReward!");
        return;
    }
    milestoneReward = model->milestoneReward;
}

// While the tables are being changed the player's stars are not yet those of the event's map.
bool EventActivity::IsBeingPlayed() const {
    return !IsClosed() && Player().IsInEvent() && Player().IsLoadAllData();
}

int EventActivity::GetMilestoneProgress() {
    if (IsBeingPlayed()) {
        // The exchange stores the new count even when it is lower, but only a rise is saved and
        // tracked here. A jump from 1 to 3 sends a single event, with 3.
        const int reached = PayMilestones(milestoneReward, Player().GetCurrentStarCount()).reached;
        // Noted first, because the analytics event asks for the progress itself.
        if (reached > std::exchange(eventUserData.milestoneProgress, reached)) {
            SaveData();
            BehaviorTrackerUtil::TrackCompleteEventProgress(reached);
        }
    }
    return eventUserData.milestoneProgress;
}

int EventActivity::GetRewardProgress() {
    if (!IsBeingPlayed()) {
        return eventUserData.rewardProgress;
    }
    const MilestoneWalk walk = PayMilestones(milestoneReward, Player().GetCurrentStarCount());
    // With requirements of 3 and 5, six stars leave 3 towards the second. Eight leave none, so the
    // last requirement, 5, is returned and the progress stays full instead of falling to 0. Nine
    // return kBeyondAllMilestones, as does any star when the list is empty.
    if (walk.reached < std::ssize(milestoneReward)) {
        eventUserData.rewardProgress = static_cast<int>(walk.starsLeft);
    } else if (walk.starsLeft == 0) {
        eventUserData.rewardProgress = milestoneReward.empty() ? 0 : milestoneReward.back().require;
    } else {
        eventUserData.rewardProgress = kBeyondAllMilestones;
    }
    return eventUserData.rewardProgress;
}

LeaderboardRule EventActivity::GetLeaderboardUnlockMilestone() const {
    const RowPtr<DRMap> map = DataOf<DataMap>().GetDRMapByMapId(EventId());
    std::vector<std::string> parts = Strings::Split(map ? map->Custom : "", ';');
    // Makes both indexes below valid however many parts there are; "1;5;9" is read as "1;5".
    parts.resize(2);
    const std::optional<int> type = Numbers::Parse<int>(parts[0]);
    const std::optional<int> value = Numbers::Parse<int>(parts[1]);
    if (!type || !value) {
        Log::Error("The leaderboard rule of map {} is not \"type;value\".", EventId());
        // The default rule takes over: one star opens the leaderboard.
        return {};
    }
    return {*type, *value};
}

bool EventActivity::CanUnlockLeaderboard() const {
    const LeaderboardRule rule = GetLeaderboardUnlockMilestone();
    // An empty optional compares less than any number, so a rule of unknown type is never met, not
    // even with a value of 0.
    return CountOf(rule) >= rule.value;
}

bool EventActivity::TryToUnlockRank() {
    if (!IsBeingPlayed() || IsUnlockRank() || !CanUnlockLeaderboard()) {
        return false;
    }
    UnlockRankInternal();
    return true;
}

void EventActivity::UnlockRankInternal() {
    // Must be set before UploadScore, which does nothing while the rank is locked.
    eventUserData.isUnlockRank = true;
    _needPopUpRewardView = true;
    SaveData();
    UploadScore();
}

std::string EventActivity::GetUnlockLeaderboardText() const {
    const LeaderboardRule rule = GetLeaderboardUnlockMilestone();
    const std::optional<int> count = CountOf(rule);
    if (!count) {
        return "";
    }
    const int missing = rule.value - *count;
    return rule.type == LeaderboardRule::Upgrades ? fmt::format("Upgrade {} times to unlock the leaderboard.", missing)
                                                  : fmt::format("Get {} star to unlock the leaderboard.", missing);
}

void EventActivity::UploadScore() {
    if (IsUnlockRank()) {
        SportsActivityBase::UploadScore();
    }
}

void EventActivity::AfterUploadScoreSuccess() {
    SportsActivityBase::AfterUploadScoreSuccess();
    // The flag is set by the first successful upload, so later ones do not report the player as
    // joining again.
    if (!std::exchange(eventUserData.hasUploadScore, true)) {
        BehaviorTrackerUtil::TrackJoinEventRank();
    }
}

void EventActivity::RequestLeaderboard() {
    // A changed score is sent before the leaderboard is asked for, except in ReadyToClose, when
    // the players are only fetched.
    if (States() != TypeOfActivityStates::ReadyToClose && SportActivityData().IsChangeScore) {
        UploadScore();
    } else {
        TryToFetchPlayersInfo();
    }
}

ActivityRewards EventActivity::GetCurRewards() {
    const int reached = GetMilestoneProgress();
    ActivityRewards rewards;
    for (const SingleMilestoneRewardModel& milestone : milestoneReward) {
        // The size of the list serves as the milestone index: with reached at 2, the first two are
        // added and the rest skipped. This holds only because the list starts empty and the rank's
        // rewards are appended after the loop.
        if (std::ssize(rewards) < reached) {
            rewards.emplace_back(milestone.id, milestone.count);
        }
    }
    const ActivityRewards ofRank = GetRewardInfo();
    rewards.insert(rewards.end(), ofRank.begin(), ofRank.end());
    return rewards;
}

void EventActivity::ClaimRewards() {
    const ActivityRewards rewards = GetCurRewards();
    // With nothing to claim, the claim screen is not opened either.
    if (rewards.empty() || IsClosed()) {
        return;
    }
    BehaviorTrackerUtil::TrackClaimEventReward();
    RewardUtility::GetRewards(rewards);
    UIExtension::OpenUIForm(EnumUIForm::EventClaimView, Shared(), true);
    SaveData();
    GameComponentCenter::Setting->Save();
}

}  // namespace kelvario
