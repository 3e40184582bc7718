/*
 * Runs one timed activity from its first countdown to its close. The device's clock gives only a
 * provisional end; the server's time, passed in through AfterSyncTime, then confirms it as
 * ReadyToClose or takes it back. The state changes only in SetStates, which also updates the
 * record and tells the listeners. InitCountDown has to come before the sync methods, and the
 * object must be owned by a shared_ptr, since the timer callbacks call shared_from_this.
 */
#include "events/activity_base.h"

#include "data/constant.h"
#include "engine/core/numbers.h"
#include "engine/platform/json.h"
#include "engine/scene/scene_object.h"
#include "events/activity_controller.h"
#include "events/service_time_controller.h"
#include "framework/setting/setting_component.h"
#include "game/game_component_center.h"
#include "util/time/count_down_timer.h"
#include "util/time/time_utils.h"

#include <algorithm>

namespace kelvario {

using enum TypeOfActivityStates;

ActivityBase::ActivityBase(TypeOfActivity type)
    : UserBaseData(
          GameComponentCenter::Setting->GetObject(Constant::UserGameData::UserActivityBaseData, ActivityBaseModel())),
      m_ActivityType(type) {}

ActivityBase::~ActivityBase() = default;

bool ActivityBase::HasEnded() const {
    return m_States == ReadyToClose || m_States == LocalTimeEnd;
}

std::int64_t ActivityBase::RemainTime() const {
    return m_CountDown ? m_CountDown->RemainTime : 0;
}

void ActivityBase::InitCountDown(std::int64_t duration, std::int64_t endTime) {
    m_EndTime = endTime;
    m_CountDown = std::make_shared<CountDownTimer>(duration);
    // A listener of the new state may close the activity, which must last until the call is over.
    m_CountDown->OnCountdownEnd.Connect(this, [this] { shared_from_this()->OnTimerEnd(); });
    m_CountDown->OnCountdown.Connect(this,
                                     [this](std::int64_t remain) { shared_from_this()->CheckLockToDeadline(remain); });
}

void ActivityBase::InitNew(const GroupActivityModel& config, const std::string& groupId, std::int64_t /*duration*/) {
    UserBaseData.GroupId = groupId;
    UserBaseData.ActivityId = config.activity_id;
    // The division drops the remainder: 90500 ms become 90 seconds, the unit that
    // CheckLockToDeadline compares with.
    const std::int64_t deadlineSeconds = config.deadline / kMillisecondsPerSecond;  // whole seconds
    UserBaseData.ActivityDeadline = Numbers::ToInt(static_cast<double>(deadlineSeconds));
    UserBaseData.Period = config.period;
    UserBaseData.RewardConfig = config.reward_config;
    UserBaseData.Description = config.description;
    IsNewActivity = true;
}

void ActivityBase::ClearLastData() {
    UserBaseData = {};
}

void ActivityBase::SaveData() {
    // The records are the next season's by now.
    if (!m_IsClosed) {
        WriteRecords();
    }
}

void ActivityBase::WriteRecords() const {
    GameComponentCenter::Setting->SetObject(Constant::UserGameData::UserActivityBaseData, UserBaseData);
}

void ActivityBase::TryCloseActivity() {
    // An empty list passes as well, so an activity without views closes at once.
    if (std::ranges::none_of(RelatedView, &Handle<SceneObject>::Get)) {
        Close();
    }
}

void ActivityBase::Close() {
    // The controller closes by type, so without this check a closed activity could take down its
    // successor.
    if (!m_IsClosed) {
        ActivityController::Instance().CloseActivity(m_ActivityType);
    }
}

void ActivityBase::OnCloseActivity() {
    if (m_CountDown) {
        m_CountDown->Cancel();
        m_CountDown->ClearListener();
    }
    OnActivityStatesChanged.Clear();
    DoFlyItem.Clear();
    // Has to run before the flag is set, because SaveData writes nothing for a closed activity.
    SaveData();
    m_IsClosed = true;
    m_WhileOpen.Renew();
}

void ActivityBase::SetStates(TypeOfActivityStates states) {
    if (m_IsClosed) {
        return;
    }
    // Taken before m_States is overwritten, so that ResumeAfterFalseEnd knows where to return to.
    if (states == LocalTimeEnd) {
        _beforeLocalTimeEnd = m_States;
    }
    m_States = states;
    UserBaseData.ActivityLastStates = states;
    OnActivityStatesChanged.Emit(states);
}

void ActivityBase::BeforeSyncTime(std::int64_t curLocalTime) {
    if (m_States != ReadyToClose && !m_IsClosed) {
        m_CountDown->CountDown(m_EndTime - curLocalTime);
    }
}

void ActivityBase::AfterSyncTime(std::int64_t curTime) {
    CheckStates(curTime);
}

void ActivityBase::CheckStates(std::int64_t curTime) {
    if (m_States == ReadyToClose || m_IsClosed) {
        return;
    }
    // With an end at 1000, a server time of 990 sets the countdown to 10 seconds, while 1000
    // itself already counts as ended.
    if (curTime < m_EndTime) {
        m_CountDown->CountDown(m_EndTime - curTime);
        ResumeAfterFalseEnd();
    } else if (m_States == Lock || m_States == Deadline) {
        // A player who never got in has nothing to claim.
        Close();
    } else {
        SetStates(ReadyToClose);
    }
}

void ActivityBase::ResumeAfterFalseEnd() {
    if (m_States != LocalTimeEnd) {
        return;
    }
    // A second LocalTimeEnd in a row overwrites the remembered state with itself; returning to
    // that would leave the activity ended.
    if (_beforeLocalTimeEnd == LocalTimeEnd || _beforeLocalTimeEnd == None) {
        _beforeLocalTimeEnd = Ongoing;
    }
    SetStates(_beforeLocalTimeEnd);
}

void ActivityBase::OnTimerEnd() {
    ServiceTimeController::Instance().SyncTime();
    SetStates(LocalTimeEnd);
}

// Runs on each countdown tick. With a deadline of 3600 seconds, 3600 left keeps Lock and 3599
// turns it into Deadline. It waits for a finished sync because the device's clock alone may be
// wrong.
void ActivityBase::CheckLockToDeadline(std::int64_t remain) {
    if (ServiceTimeController::Instance().IsFinishedSync() && m_States == Lock &&
        remain < UserBaseData.ActivityDeadline) {
        SetStates(Deadline);
    }
}

bool ActivityBase::CanPopEndAnim() {
    if (ActivityController::Instance().IsActivityOverFlow) {
        return true;
    }
    // This branch answers true once per record: it marks the view as shown, and later calls fall
    // through to HasNewerActivity.
    if (TimeUtils::GetCurrentUTSeconds() - m_EndTime >= TimeUtils::DayInSeconds && !UserBaseData.HasPopEndView) {
        UserBaseData.HasPopEndView = true;
        return true;
    }
    return HasNewerActivity;
}

void ActivityBase::AutoShowView(const std::function<void()>& onClosed) {
    IsAutoShow = false;
    if (!ShowView() && onClosed) {
        onClosed();
    }
}

}  // namespace kelvario
