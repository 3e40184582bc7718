/*
 * Carries a scored activity through three server requests: the season's rewards, the score upload
 * and the group's standings. A goal only changes the local score and marks it; UploadScore, run
 * after each time sync, sends it, and a successful upload leads on to the standings, which are
 * stored before the signals fire. CanShowView reads the same state and starts the request that is
 * still needed. An empty sending id holds all three back, and each of the two fetches has a flag
 * that keeps a second one from starting until its callback clears it.
 */
#include "events/sports_activity_base.h"

#include "data/constant.h"
#include "data/player/user_game_data_component.h"
#include "engine/core/log.h"
#include "engine/platform/json_model.h"
#include "events/protocol/activity_util.h"
#include "events/service_time_controller.h"
#include "framework/setting/setting_component.h"
#include "util/time/timer.h"

namespace kelvario {
namespace {

using enum TypeOfActivityStates;

constexpr float kUploadRetrySeconds = 1;

std::optional<ActivityRewardModel> ReadRankRewards(const std::string& rewardConfig) {
    std::optional<ActivityRewardModel> rewards = JsonModel::Parse<ActivityRewardModel>(rewardConfig);
    if (!rewards) {
        Log::Error("The season's rank rewards cannot be read.");
    }
    return rewards;
}

}  // namespace

SportsActivityBase::SportsActivityBase(TypeOfActivity type)
    : ActivityBase(type),
      UserData(GameComponentCenter::Setting->GetObject(Constant::UserGameData::UserSportsActivityData,
                                                       UserSportActivityDataModel())) {}

void SportsActivityBase::InitNew(const GroupActivityModel& config, const std::string& groupId, std::int64_t duration) {
    ActivityBase::InitNew(config, groupId, duration);
    IsAutoShow = true;
    CheckConfig();
    // A duration equal to the deadline still counts as Ongoing. One that is shorter starts in
    // Deadline, where goals are still added up but UploadScore sends nothing.
    SetStates(duration < UserBaseData.ActivityDeadline ? Deadline : Ongoing);
}

bool SportsActivityBase::InitFromLocal() {
    SetStates(UserBaseData.ActivityLastStates);
    CheckConfig();
    return true;
}

void SportsActivityBase::ClearLastData() {
    ActivityBase::ClearLastData();
    UserData = {};
}

void SportsActivityBase::WriteRecords() const {
    ActivityBase::WriteRecords();
    GameComponentCenter::Setting->SetObject(Constant::UserGameData::UserSportsActivityData, UserData);
}

void SportsActivityBase::OnCloseActivity() {
    ActivityBase::OnCloseActivity();
    OnChangeRank.Clear();
    OnRefreshPlayerInfo.Clear();
}

void SportsActivityBase::AfterSyncTime(std::int64_t curTime) {
    // The state is brought up to date first, because UploadScore chooses by it between sending the
    // score and fetching the final standings.
    CheckStates(curTime);
    UploadScore();
}

std::string SportsActivityBase::SendingUserId() const {
    return IsClosed() ? "" : ActivityUtil::CachedUserId();
}

void SportsActivityBase::CheckConfig() {
    // Without a group id in the base record, all three keys are taken from the saved sports data
    // together, so that group, activity and period belong to one season.
    if (UserBaseData.GroupId.empty()) {
        UserBaseData.GroupId = UserData.GroupId.value_or("");
        UserBaseData.ActivityId = UserData.ActivityId.value_or("");
        UserBaseData.Period = UserData.Period;
    }
    // Stored reward text is tried before the server. If it cannot be read, Rewards stays empty and
    // the fetch below goes ahead.
    if (!Rewards && !UserBaseData.RewardConfig.empty()) {
        Rewards = ReadRankRewards(UserBaseData.RewardConfig);
    }
    const std::string userId = SendingUserId();
    if (IsFetchConfig || Rewards || userId.empty()) {
        return;
    }

    // Set before the request goes out, so that a callback that runs at once can still clear it. A
    // failure with any code but kActivityGoneCode only clears the flag, and the next CheckConfig
    // tries again.
    IsFetchConfig = true;
    const auto onFailed = [this](int code) {
        IsFetchConfig = false;
        if (code == kActivityGoneCode) {
            Close();
        }
    };
    ActivityUtil::FetchGroupConfig(
        WhileOpen(), GroupId(), userId, ServiceTimeController::GetTimeZone(), ActivityId(),
        [this](const GroupResultModel& result) { OnConfigFetched(result); }, onFailed);
}

void SportsActivityBase::OnConfigFetched(const GroupResultModel& result) {
    IsFetchConfig = false;
    // A known period prefers origin_activity and falls back to current_activity. With period 3 and
    // both present, the origin one supplies the rewards and 3 is kept; with -1 the current one is
    // used and its period is stored below.
    const auto& season = Period() >= 0 && result.origin_activity ? result.origin_activity : result.current_activity;
    if (!season) {
        Close();
        return;
    }
    if (Period() < 0) {
        UserBaseData.Period = season->period;
    }
    // Asking again would bring the same text, and the pages would wait for the table for ever.
    Rewards = ReadRankRewards(season->reward_config).value_or(ActivityRewardModel());
}

ActivityRewards SportsActivityBase::GetRewardInfo(int rank) const {
    // Ranks count from 1, so a player without a rank wins nothing, and neither does anyone while
    // the rewards are unknown.
    if (!Rewards || rank <= 0) {
        return {};
    }
    ActivityRewards rewards;
    // Both ends of a tier belong to it, and rank_upper is the smaller number: a tier with
    // rank_upper 4 and rank_floor 10 pays ranks 4 to 10.
    for (const SingleRewardConfig& tier : Rewards->single_reward_config) {
        // Where tiers overlap, the later one holds.
        if (rank >= tier.rank_upper && rank <= tier.rank_floor) {
            rewards.clear();
            for (const RankRewardItem& item : tier.reward_list) {
                rewards.emplace_back(item.itemid, item.count);
            }
        }
    }
    return rewards;
}

void SportsActivityBase::AddGotGoal(double addScore) {
    if (!IsClosed()) {
        UserData.Score += addScore;
        UserData.IsChangeScore = true;
    }
}

void SportsActivityBase::UploadScore() {
    // Goals are sent only while Ongoing and only if something changed since the last accepted
    // upload. ReadyToClose sends no score and asks for the standings instead; other states do
    // nothing.
    if (States() == Ongoing && !UserData.IsGotReward && UserData.IsChangeScore) {
        UploadScoreInternal();
    } else if (States() == ReadyToClose) {
        TryToFetchPlayersInfo();
    }
}

void SportsActivityBase::UploadScoreInternal() {
    const std::string userId = SendingUserId();
    if (userId.empty()) {
        return;
    }
    ActivityUtil::UploadActivitiesScores(
        WhileOpen(), {userId, {GetUploadScoreModel()}}, [this] { AfterUploadScoreSuccess(); },
        [this](int) { RetryUpload(); });
}

// One timer for all failures: with one each, the retries would multiply for as long as the service is away.
void SportsActivityBase::RetryUpload() {
    if (!m_UploadRetry || m_UploadRetry->IsDone()) {
        // The retry goes through UploadScore, so the state is looked at again after the wait and
        // the score sent is the one held by then.
        m_UploadRetry = TimerExtensions::DelayAction(WhileOpen(), kUploadRetrySeconds, [this] { UploadScore(); });
    }
}

UploadScoreModel SportsActivityBase::GetUploadScoreModel() const {
    return {
        .group_id = GroupId(),
        .activity_id = ActivityId(),
        .period = Period(),
        .score = States() == ReadyToClose ? UserData.UploadScore : UserData.Score,
        .user_id = ActivityUtil::CachedUserId(),
        .user_info = {.user_name = Player().GetUserName(), .picture_url = std::to_string(Player().GetCurAvatarId())},
    };
}

void SportsActivityBase::AfterUploadScoreSuccess() {
    UserData.IsChangeScore = false;
    UserData.UploadScore = UserData.Score;
    // Asked for after the upload and not beside it, so that the standings can take the new score
    // into account.
    TryToFetchPlayersInfo();
}

void SportsActivityBase::TryToFetchPlayersInfo() {
    const std::string userId = SendingUserId();
    if (IsFetchPlayersInfo || userId.empty()) {
        return;
    }
    // The standings are requested by period. CheckConfig can bring it, but its answer does not
    // resume this fetch; a later call has to.
    if (Period() < 0) {
        CheckConfig();
        return;
    }

    IsFetchPlayersInfo = true;
    // isFinal is fixed when the request is sent: standings asked for while Ongoing do not count as
    // final, even if they arrive in ReadyToClose. Once set, IsFetchEnd is not cleared by a later
    // answer.
    const auto onFetched = [this, isFinal = States() == ReadyToClose](const ActivityPlayerInfoModel& leaderboard) {
        // A listener of the signals below may drop the last owner of the activity.
        const auto keepAlive = shared_from_this();
        UserData.IsFetchEnd |= isFinal;
        // Cleared before the signals, so that a listener can already ask for the next standings.
        IsFetchPlayersInfo = false;
        IsTryToFetchInfo = false;
        SetActivityPlayerInfo(leaderboard);
        ChangeRank(leaderboard.rank);
    };
    ActivityUtil::FetchGroupActivityRankInfo(WhileOpen(), GroupId(), ActivityId(), Period(), userId, onFetched,
                                             [this](int code) { OnLeaderboardFailed(code); });
}

void SportsActivityBase::OnLeaderboardFailed(int code) {
    IsFetchPlayersInfo = false;
    // ReadyToClose is left out because UploadScore would then fetch the standings again at once,
    // and the same answer would repeat the round without a pause.
    if (code == kScoreMissingCode && States() != ReadyToClose) {
        UploadScore();
    } else if (code == kActivityGoneCode) {
        Close();
    }
}

void SportsActivityBase::SetActivityPlayerInfo(const ActivityPlayerInfoModel& model) {
    // Stored before the signal, so listeners read the new standings. On a fetch the rank follows
    // in ChangeRank, so Rank() still gives the old value here.
    UserData.PlayerInfo = model;
    OnRefreshPlayerInfo.Emit();
}

void SportsActivityBase::ChangeRank(int rank) {
    UserData.Rank = rank;
    OnChangeRank.Emit();
}

bool SportsActivityBase::CanShowView() {
    if (!Rewards) {
        // This may fill Rewards at once from stored text, but the call still answers false; the
        // next one goes on to the standings.
        CheckConfig();
        return false;
    }
    // The final standings count also when the player is not among them.
    if (UserData.IsFetchEnd || (UserData.PlayerInfo && UserData.PlayerInfo->rank != 0 && !IsTryToFetchInfo)) {
        return true;
    }
    RequestLeaderboard();
    return false;
}

}  // namespace kelvario
