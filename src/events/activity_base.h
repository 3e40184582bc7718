#pragma once

#include "engine/core/handle.h"
#include "engine/core/signal.h"
#include "events/activity_records.h"

#include <functional>
#include <memory>

namespace kelvario {

class CountDownTimer;
class SceneObject;

// An activity that the server opens for a limited time: its state, and the countdown to its end, which the local
// clock runs and the server's clock corrects. Screens share it, and may still read it after it has closed; a closed
// activity changes nothing any more.
class ActivityBase : public Tracked, public std::enable_shared_from_this<ActivityBase> {
public:
    explicit ActivityBase(TypeOfActivity type);
    virtual ~ActivityBase();

    // Raised by every SetStates, also when the state stays the same.
    Signal<TypeOfActivityStates> OnActivityStatesChanged;
    // Asks the entry icon to fly that many items, and to call back afterwards.
    Signal<int, std::function<void()>> DoFlyItem;

    // While one of these lives, TryCloseActivity does nothing.
    std::vector<Handle<SceneObject>> RelatedView;
    bool IsAutoShow = false;
    bool HasNewerActivity = false;
    // The season was opened in this run, not restored.
    bool IsNewActivity = false;

    TypeOfActivity ActivityType() const { return m_ActivityType; }
    TypeOfActivityStates States() const { return m_States; }
    // ReadyToClose or LocalTimeEnd.
    bool HasEnded() const;
    bool IsClosed() const { return m_IsClosed; }
    // In Unix seconds.
    std::int64_t EndTime() const { return m_EndTime; }
    // Null before InitCountDown.
    const std::shared_ptr<CountDownTimer>& CountDown() const { return m_CountDown; }
    std::int64_t RemainTime() const;

    const std::string& GroupId() const { return UserBaseData.GroupId; }
    const std::string& ActivityId() const { return UserBaseData.ActivityId; }
    int Period() const { return UserBaseData.Period; }
    bool HasShowEndView() const { return UserBaseData.HasPopEndView; }
    void SetHasShowEndView(bool hasShown) { UserBaseData.HasPopEndView = hasShown; }

    // Makes the countdown; the caller starts it.
    void InitCountDown(std::int64_t duration, std::int64_t endTime);
    // False when the saved record cannot be used; the season is then asked for again.
    virtual bool InitFromLocal() = 0;
    // Throws when the season cannot be played.
    virtual void InitNew(const GroupActivityModel& config, const std::string& groupId, std::int64_t duration);
    virtual void ClearLastData();
    void SaveData();
    virtual void TryCloseActivity();
    // The step before closing. False puts the close off to a later frame.
    virtual bool PrepareToClose() { return true; }
    virtual void OnCloseActivity();

    void SetStates(TypeOfActivityStates states);
    virtual void BeforeSyncTime(std::int64_t curLocalTime);
    virtual void AfterSyncTime(std::int64_t curTime);
    virtual void CheckStates(std::int64_t curTime);
    virtual void OnTimerEnd();
    virtual void CheckLockToDeadline(std::int64_t remain);

    virtual void AddGotGoal(double addCount) = 0;
    virtual bool CanGetReward() = 0;
    virtual Handle<SceneObject> ShowView() = 0;
    virtual bool TryGetTempCountAndCheckReward(int /*count*/) { return false; }
    virtual bool CanPopEndAnim();
    void AutoShowView(const std::function<void()>& onClosed);

protected:
    // Closes this activity, and never a later one of its type.
    void Close();
    // What replies and retries are bound to.
    Owner WhileOpen() const { return m_WhileOpen; }
    virtual void WriteRecords() const;

    ActivityBaseModel UserBaseData;

private:
    // The device's clock was ahead of the server's.
    void ResumeAfterFalseEnd();

    Lifetime m_WhileOpen;
    TypeOfActivity m_ActivityType;
    TypeOfActivityStates m_States = TypeOfActivityStates::None;
    TypeOfActivityStates _beforeLocalTimeEnd = TypeOfActivityStates::None;
    std::shared_ptr<CountDownTimer> m_CountDown;
    std::int64_t m_EndTime = 0;
    bool m_IsClosed = false;
};

}  // namespace kelvario
