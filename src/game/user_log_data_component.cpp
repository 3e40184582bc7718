/*
 * Counts launches and seconds of play in counters that keep a copy in memory and write each change
 * to the setting store, and sends the launch and heartbeat events. OnCreate stamps the start time
 * that Init later subtracts from, so it has to run first. Init then starts two repeating timers,
 * and the one-second timer does the counting while the game is in front. Pause callbacks switch
 * that counting off and on.
 */
#include "game/user_log_data_component.h"

#include <limits>
#include <type_traits>

#include "data/player/user_game_data_component.h"
#include "framework/setting/setting_component.h"
#include "game/game_component_center.h"
#include "services/analytics/behavior_tracker_util.h"
#include "util/time/time_utils.h"
#include "util/time/timer.h"

namespace kelvario {
namespace {

constexpr float kHeartbeatSeconds = 60;
constexpr std::int64_t kMillisecondsPerSecond = 1000;

double FloorToTenth(double value) {
    return std::floor(value * 10) / 10;
}

SettingComponent& Store() {
    return *GameComponentCenter::Setting;
}

}  // namespace

template <typename T>
T SavedCounter<T>::operator()() const {
    // The store is read on the first call only. After that the cached value answers, so a write to
    // the same key that bypasses this counter goes unnoticed here.
    if (m_Value) {
        return *m_Value;
    }
    if constexpr (std::is_same_v<T, int>) {
        m_Value = Store().GetInt(m_Key, 0);
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        m_Value = Store().GetLong(m_Key, 0);
    } else if constexpr (std::is_same_v<T, float>) {
        m_Value = Store().GetFloat(m_Key, 0);
    } else {
        m_Value = Store().GetDouble(m_Key, 0);
    }
    return *m_Value;
}

template <typename T>
void SavedCounter<T>::Set(T value) {
    m_Value = value;
    if constexpr (std::is_same_v<T, int>) {
        Store().SetInt(m_Key, value);
    } else if constexpr (std::is_same_v<T, float>) {
        Store().SetFloat(m_Key, value);
    } else {
        // Play times are stored as doubles too. A whole double is written as plain digits, so it reads back as a long.
        Store().SetDouble(m_Key, static_cast<double>(value));
    }
}

template <typename T>
void SavedCounter<T>::Add(T amount) {
    constexpr T kLargest = std::numeric_limits<T>::max();
    const T value = (*this)();
    // The sum stops at the largest value instead of overflowing: an int at 2147483647 stays there
    // when 1 is added. The sign of the amount is tested first because kLargest - amount would
    // itself overflow for a negative int.
    Set(amount > 0 && value > kLargest - amount ? kLargest : value + amount);
}

template class SavedCounter<int>;
template class SavedCounter<std::int64_t>;
template class SavedCounter<float>;
template class SavedCounter<double>;

KV_REGISTER_COMPONENT(UserLogDataComponent);

double UserLogDataComponent::CurrentSubs() const {
    return std::floor(Player().CurrentFansCount());
}

double UserLogDataComponent::CurrentIdleSec() const {
    return FloorToTenth(Player().CurrentIdleMoneyLog());
}

double UserLogDataComponent::CurrentTapSec() const {
    return FloorToTenth(Player().CurrentTapMoneyLog());
}

void UserLogDataComponent::OnCreate() {
    FrameworkComponent::OnCreate();
    _awakeTime = TimeUtils::GetCurrentUTSeconds();
}

void UserLogDataComponent::Init() {
    const std::int64_t now = TimeUtils::GetCurrentUTSeconds();
    // Raised before any event goes out, so the launch events already carry the new count and a
    // fresh save reads 1 in the test below.
    LaunchTimes.Add();
    _isInFront = true;
    if (LaunchTimes() == 1) {
        Store().SetLong(Constant::UserGameData::UserFirstLaunchTime, now * kMillisecondsPerSecond);
        BehaviorTrackerUtil::TrackAppFirstLaunchEvent();
    }
    BehaviorTrackerUtil::TrackAppLaunchEvent("launch");
    BehaviorTrackerUtil::TrackLaunchHomeTimeEvent(now - _awakeTime);
    Timer::LoopAction(
        kHeartbeatSeconds, [this] { LogPerMin(); }, {}, false, false, this);
    Timer::LoopAction(
        1, [this] { AddPlayTimePerSec(); }, {}, false, false, this);
    _isInit = true;
}

void UserLogDataComponent::LogPerMin() {
    BehaviorTrackerUtil::TrackSyncHeartbeatEvent();
}

void UserLogDataComponent::AddPlayTimePerSec() {
    if (!_isInFront) {
        return;
    }
    if (Player().IsInEvent()) {
        EventGameTime.Add();
    } else {
        GameTime.Add();
        MapUseTime.Add();
    }
    // Seconds spent in a live event count towards the launch as well, though not towards GameTime
    // or MapUseTime.
    ++gameTimeLaunch;
}

void UserLogDataComponent::OnApplicationPause(bool isPaused) {
    if (!_isInit) {
        return;
    }
    _isInFront = !isPaused;
    if (isPaused) {
        BehaviorTrackerUtil::TrackEnterBackgroundEvent();
    }
}

}  // namespace kelvario
