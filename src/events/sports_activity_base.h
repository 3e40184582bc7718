#pragma once

#include "events/activity_base.h"

namespace kelvario {

class DelayTimer;

// An activity with a leaderboard. It keeps the player's score and uploads it, fetches the standings of the player's
// group, and knows what each rank wins. Nothing is sent before the player has a user record.
class SportsActivityBase : public ActivityBase {
public:
    explicit SportsActivityBase(TypeOfActivity type);

    Signal<> OnChangeRank;
    Signal<> OnRefreshPlayerInfo;

    // A page wants a fresh leaderboard; the next one that arrives clears it.
    bool IsTryToFetchInfo = false;

    const UserSportActivityDataModel& SportActivityData() const { return UserData; }
    const std::optional<ActivityPlayerInfoModel>& ActivityPlayerInfo() const { return UserData.PlayerInfo; }
    int Rank() const { return UserData.Rank; }

    ActivityRewards GetRewardInfo(int rank) const;
    ActivityRewards GetRewardInfo() const { return GetRewardInfo(Rank()); }
    virtual bool IsRewardRank() const { return !GetRewardInfo().empty(); }

    // Whether the leaderboard is ready to be shown. When it is not, this asks for what is missing.
    virtual bool CanShowView();
    // These three may be called at any time and any number of times.
    virtual void CheckConfig();
    virtual void TryToFetchPlayersInfo();
    virtual void UploadScore();

    virtual void SetActivityPlayerInfo(const ActivityPlayerInfoModel& model);
    void ChangeRank(int rank);

    bool InitFromLocal() override;
    void InitNew(const GroupActivityModel& config, const std::string& groupId, std::int64_t duration) override;
    void AddGotGoal(double addScore) override;
    void AfterSyncTime(std::int64_t curTime) override;
    void OnCloseActivity() override;
    void ClearLastData() override;

protected:
    void WriteRecords() const override;
    virtual void AfterUploadScoreSuccess();
    // Asks for whatever brings the leaderboard up to date.
    virtual void RequestLeaderboard() { TryToFetchPlayersInfo(); }

private:
    // Empty while nothing may be sent: before the first login, and once the activity is closed.
    std::string SendingUserId() const;
    void OnConfigFetched(const GroupResultModel& result);
    void OnLeaderboardFailed(int code);
    void UploadScoreInternal();
    void RetryUpload();
    UploadScoreModel GetUploadScoreModel() const;

    // Tiers stay ranges: the server chooses their size. None until the season's rewards are known.
    std::optional<ActivityRewardModel> Rewards;
    UserSportActivityDataModel UserData;
    bool IsFetchConfig = false;
    bool IsFetchPlayersInfo = false;
    std::shared_ptr<DelayTimer> m_UploadRetry;
};

}  // namespace kelvario
