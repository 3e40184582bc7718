#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

#include "data/constant.h"
#include "framework/base/framework_component.h"

namespace kelvario {

// A number that lives in the save under one key. Call it to read it. A change reaches storage with the next save.
template <typename T>
class SavedCounter {
public:
    explicit SavedCounter(std::string_view key) : m_Key(key) {}

    T operator()() const;
    void Set(T value);
    void Add(T amount = 1);

private:
    std::string_view m_Key;
    mutable std::optional<T> m_Value;
};

// A sum that keeps its fractions but is read without them.
class FlooredCounter : public SavedCounter<double> {
public:
    using SavedCounter::SavedCounter;

    double operator()() const { return std::floor(SavedCounter::operator()()); }
};

// The play log: the counters that nearly every analytics event carries. Whoever owns an action raises its counter, as
// in `Log->ClaimOfflineTimes.Add()`. The log itself counts launches and play time, and sends the heartbeat.
class UserLogDataComponent final : public FrameworkComponent {
public:
    // Over the player's whole life. Times are seconds of play in front.
    SavedCounter<int> DailyChestLift{Constant::UserLog::DailyChestLift};
    SavedCounter<int> SmallChestLift{Constant::UserLog::SmallChestLift};
    SavedCounter<int> BigChestLift{Constant::UserLog::BigChestLift};
    SavedCounter<int> TaskChestLift{Constant::UserLog::TaskChestLift};
    SavedCounter<std::int64_t> GameTime{Constant::UserLog::GameTime};
    SavedCounter<int> TotalTrackTimes{Constant::UserLog::TotalTrackTimes};
    SavedCounter<int> LaunchTimes{Constant::UserLog::LaunchTimes};
    FlooredCounter SumCashLife{Constant::UserLog::SumCashLife};
    SavedCounter<int> VideoTimesLife{Constant::UserLog::VideoTimesLife};
    SavedCounter<int> TotalIapTimes{Constant::UserLog::TotalIapTimes};
    SavedCounter<float> TotalIapPrice{Constant::UserLog::TotalIapPrice};
    SavedCounter<int> CompleteTaskTimes{Constant::UserLog::CompleteTaskTimes};
    SavedCounter<int> ClaimOfflineTimes{Constant::UserLog::ClaimOfflineTimes};
    SavedCounter<double> GoldsIncreaseLife{Constant::UserLog::GoldsIncreaseLife};
    SavedCounter<double> GoldsDecreaseLife{Constant::UserLog::GoldsDecreaseLife};

    // On the current map, and in the current live event.
    SavedCounter<int> VideoTimesMap{Constant::UserLog::VideoTimesMap};
    SavedCounter<int> MapUseTime{Constant::UserLog::MapUseTime};
    SavedCounter<std::int64_t> EventGameTime{Constant::UserLog::EventGameTime};

    // In this launch.
    int SessionTrackTimes = 0;
    int gameTimeLaunch = 0;
    int videoTimesLaunch = 0;

    // The fans rounded down, and the incomes per second rounded down to one decimal.
    double CurrentSubs() const;
    double CurrentIdleSec() const;
    double CurrentTapSec() const;

    // Counts and reports the launch, and starts the clocks.
    void Init();
    void ClearEventLog() { EventGameTime.Set(0); }

    void LogPerMin();
    void AddPlayTimePerSec();

protected:
    void OnCreate() override;
    void OnApplicationPause(bool isPaused) override;

private:
    bool _isInFront = false;
    bool _isInit = false;
    std::int64_t _awakeTime = 0;
};

}  // namespace kelvario
