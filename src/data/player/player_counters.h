#pragma once

#include "data/data_enums.h"

#include <map>
#include <string>

namespace kelvario {

// The small books that others consult: the ad boosters' end times and daily counts, and the lifetime counters that
// decide when a guide shows.
class PlayerCounters {
public:
    std::int64_t GetAdBoosterEndTime(EnumAdBooster type) const;
    void SaveAdBoosterIncomeData(EnumAdBooster type, std::int64_t remain);
    // Today's counts; the first read of a new day resets them.
    int GetAdBoosterRewardClaimedCount(EnumAdBooster type);
    void AddAdBoosterRewardClaimedCount(EnumAdBooster type);
    int GetMixBullionTimes();
    void AddMixBullionTimes();

    int GetGuideCount(int guideId) const;
    void AddGuideCount(int guideId);
    int GetHoldCount() const;
    void AddHoldCount();
    int GetUseOutOfBatteryCount() const;
    void AddUseOutOfBatteryCount();
    int GetOpenUpgradeViewCount() const;
    void AddOpenUpgradeViewCount();
    int GetUpgradeCount() const;
    void AddUpgradeCount();
    int GetClaimGiftCount() const;
    void AddClaimGiftCount();

    // Seconds spent on the main screen since the first hold, as long as no second one has followed.
    float GetIdleRemainTime() const { return m_IdleRemainTime; }

protected:
    void TickIdleTime(float deltaTime);

private:
    int CountOf(const std::string& key) const;
    void Count(const std::string& key);

    // The guides ask for these in every frame.
    mutable std::map<std::string, int> m_Counts;
    float m_IdleRemainTime = 0;
};

}  // namespace kelvario
