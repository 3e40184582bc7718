#pragma once

#include "events/sports_activity_base.h"

#include <limits>

namespace kelvario {

// What opens an event's leaderboard, from the event map's row.
struct LeaderboardRule {
    enum Type { Stars = 1, Upgrades = 2 };

    int type = Stars;
    int value = 1;
};

// The seasonal event, played on a map of its own. Stars won there pay milestones, the money earned there is the
// score, and after the end the player claims the milestones and the reward of the final rank. Closing it wipes the
// event world. Its pages take a std::shared_ptr<EventActivity> as user data.
class EventActivity final : public SportsActivityBase {
public:
    // The stars that unlock the event on the map of GetUnlockLevel.
    static constexpr int StarLimit = 1;
    // The reward progress of a player with more stars than all milestones need.
    static constexpr int kBeyondAllMilestones = std::numeric_limits<int>::max();
    static constexpr int kFirstEventId = 10001;

    explicit EventActivity(TypeOfActivity type = TypeOfActivity::Event);
    ~EventActivity() override;

    // Pops the invitation once more.
    bool needPopUpEnterView = false;
    bool hasShowEnterView = false;

    const UserEventActivityDataModel& Model() const { return eventUserData; }
    int EventId() const { return eventUserData.eventId; }
    const std::string& EventName() const { return eventUserData.eventName; }
    bool IsParticipate() const { return eventUserData.isParticipate; }
    bool IsUnlockRank() const { return eventUserData.isUnlockRank; }
    // "locked", "prepare", "ongoing" or "finished".
    std::string_view GetEventStatesLogName() const;

    // Unlocking and warm-up.
    static int GetUnlockLevel();
    static bool CanEventBeUnlock();
    void TryToUnlockEvent();
    void InitState();
    std::int64_t WarmUpDuration() const;
    // Null unless a warm-up started in this run.
    const std::shared_ptr<CountDownTimer>& WarmUpTimer() const { return warmUpTimer; }
    void Participate();

    // Milestones. Outside the event world both progresses are the ones last seen inside.
    const std::vector<SingleMilestoneRewardModel>& MilestoneReward() const { return milestoneReward; }
    // How many are reached.
    int GetMilestoneProgress();
    // Stars towards the next one.
    int GetRewardProgress();

    // The leaderboard.
    LeaderboardRule GetLeaderboardUnlockMilestone() const;
    bool CanUnlockLeaderboard() const;
    bool TryToUnlockRank();
    void UnlockRankInternal();
    std::string GetUnlockLeaderboardText() const;
    void SyncScore() { UploadScore(); }

    // Whether the entry icon shows its dot.
    bool CanShowTip() const;
    // Opens the one event page that is due, if any.
    void Popup();

    // The milestones reached, then the rewards of the player's rank.
    ActivityRewards GetCurRewards();
    // Grants all but chests and cards, which are left to the claim screen that this opens.
    void ClaimRewards();
    void ClearEventData();

    bool InitFromLocal() override;
    void InitNew(const GroupActivityModel& config, const std::string& groupId, std::int64_t duration) override;
    void BeforeSyncTime(std::int64_t curLocalTime) override;
    void AfterSyncTime(std::int64_t curTime) override;
    void OnTimerEnd() override;
    void UploadScore() override;
    bool PrepareToClose() override;
    void OnCloseActivity() override;
    void ClearLastData() override;
    // The event's pages do these themselves: both throw std::logic_error.
    bool CanGetReward() override;
    Handle<SceneObject> ShowView() override;

protected:
    void WriteRecords() const override;
    void AfterUploadScoreSuccess() override;
    void RequestLeaderboard() override;

private:
    std::shared_ptr<EventActivity> Shared();
    bool IsBeingPlayed() const;
    void ReadActivityName(const std::string& activityName);
    void GenerateMilestoneReward();
    std::int64_t WarmUpLeft(std::int64_t now) const;
    void StartWarmUp(std::int64_t seconds);
    void CorrectWarmUp();
    void StopWarmUp();

    UserEventActivityDataModel eventUserData;
    std::shared_ptr<CountDownTimer> warmUpTimer;
    std::vector<SingleMilestoneRewardModel> milestoneReward;
    bool _needPopUpRewardView = false;
    bool _hasPopEnd = false;
    bool _hasPopEnter = false;
};

// The user data of the page with the milestones and the leaderboard.
struct EventRewardViewModel {
    std::shared_ptr<EventActivity> activity;
    bool isLeaderboard = false;
};

}  // namespace kelvario
