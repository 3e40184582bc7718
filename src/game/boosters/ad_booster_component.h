#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include "data/data_enums.h"
#include "data/remote/remote_config.h"
#include "framework/base/framework_component.h"

namespace kelvario {

class CountDownTimer;
class DelayTimer;

// What watching an advertisement earns: doubled idle income, doubled tap income, and a gift that turns up every so
// often. Each of the three is a countdown; the doublings run on across restarts, the wait for a gift starts afresh.
// A booster whose model is missing from the remote configuration is switched off.
class AdBoosterComponent final : public FrameworkComponent {
public:
    using Timers = std::map<EnumAdBooster, std::shared_ptr<CountDownTimer>>;

    // Which of the bullion ranges the next gift draws from. The gift's screen keeps it.
    int bullionStageIndex = 0;

    // Copies from the remote configuration of the moment; the gift's is that of the active world.
    static std::optional<AdBoosterDoubleIncomeRemoteModel> IdleModel();
    static std::optional<AdBoosterDoubleIncomeRemoteModel> TapModel();
    static std::optional<AdBoosterMixRewardRemoteModel> MixModel();

    const Timers& AdBoosterTimer() const { return _adBoosterTimer; }
    bool IsOngoing(EnumAdBooster type) const { return RemainingSeconds(type) > 0; }
    std::int64_t RemainingSeconds(EnumAdBooster type) const;

    // Minutes left, rounded up.
    int GetDoubleIdleDuration() const;
    int GetDoubleTapDuration() const;

    // Once, when the main screen shows.
    void Init();
    // After a change of map or world: takes the doublings up again from their saved ends.
    void InitDoubleIncome(std::int64_t curTime);
    void ResetRewardTimer();

    void UseDoubleIncome(EnumAdBooster type);
    void ClaimReward(EnumAdBooster type, bool isMixCash, double rewardCount);
    void CancelReward(EnumAdBooster type);

    // Ends every countdown now.
    void ClearAds();
    // Makes the gift due now.
    void GuideCreateGift();

private:
    void OnApplicationPause(bool paused) override;
    void RestoreDoubleIncome(std::int64_t curTime, bool wasAway);
    void AddDoubleIncome(EnumAdBooster type, const AdBoosterDoubleIncomeRemoteModel& model);
    void SetRewardTimer(const AdBoosterRewardRemoteModelBase& model, int interval);
    void WaitForNextDay();
    std::shared_ptr<CountDownTimer> FindTimer(EnumAdBooster type) const;
    void CreateTimer(EnumAdBooster type, std::int64_t remainTime, bool callEvent);
    void OnTimerEnd(EnumAdBooster type);

    Timers _adBoosterTimer;
    std::shared_ptr<DelayTimer> _nextDayTimer;
    std::int64_t _pausedAt = 0;
};

}  // namespace kelvario
