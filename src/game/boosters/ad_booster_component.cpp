#include "game/boosters/ad_booster_component.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "data/collection_util.h"
#include "data/player/user_game_data_component.h"
#include "data/remote/remote_config_cache.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/core/random.h"
#include "framework/event/event_component.h"
#include "game/game_component_center.h"
#include "game/game_events.h"
#include "util/time/count_down_timer.h"
#include "util/time/time_utils.h"
#include "util/time/timer.h"

namespace kelvario {
namespace {

constexpr EnumAdBooster kIdle = EnumAdBooster::DoubleIdleIncome;
constexpr EnumAdBooster kTap = EnumAdBooster::DoubleTapIncome;
constexpr EnumAdBooster kGift = EnumAdBooster::MixMoneyBullion;
constexpr std::array kDoublings{kIdle, kTap};

std::optional<AdBoosterDoubleIncomeRemoteModel> ModelOf(EnumAdBooster doubling) {
    return doubling == kIdle ? AdBoosterComponent::IdleModel() : AdBoosterComponent::TapModel();
}

void SetDoubled(EnumAdBooster type, bool isDoubled) {
    if (type == kIdle) {
        Player().UseDoubleIdleTime(isDoubled);
    } else if (type == kTap) {
        Player().UseDoubleTapTime(isDoubled);
    }
}

// The offline earnings are yet to run the countdown down by the part of the absence that earns, so that part is left
// on it. Only the rest of the absence is taken off here.
std::int64_t RemainingAfterAbsence(std::int64_t untilEnd) {
    const std::int64_t absence = Player().GetActualOfflineTime();
    const std::int64_t earning = Player().GetCurOfflineTime(false);
    const std::int64_t whenLeft = untilEnd + absence;
    return whenLeft > earning ? whenLeft - std::min(whenLeft - earning, absence - earning) : whenLeft;
}

// A clock set back makes no absence, as it makes no offline earnings: the countdown goes on from what it showed when
// the game left, and its saved end moves back with the clock, so that the next map or start goes on from there too.
// Once both are set, the caller moves the stamp back as well. `pausedAt` is when a pause began.
std::int64_t RemainingFromSavedEnd(EnumAdBooster type, std::int64_t curTime, bool wasAway, std::int64_t pausedAt = 0) {
    const std::int64_t left = wasAway ? std::max(Player().GetBackgroundTimeStamp(), pausedAt) : 0;
    const std::int64_t now = std::max(curTime, left);
    const std::int64_t savedEnd = Player().GetAdBoosterEndTime(type);
    std::int64_t end = savedEnd;
    // No ad adds more than the booster's most, so no end lies further from when the countdown was last seen. That
    // bounds a clock set back while the game ran, which leaves no stamp to go by.
    if (const auto model = ModelOf(type)) {
        end = std::min<std::int64_t>(end, (left > 0 ? left : now) + model->maxDuration);
    }
    const std::int64_t untilEnd = end - now;
    if (untilEnd > 0 && (end != savedEnd || now != curTime)) {
        Player().SaveAdBoosterIncomeData(type, untilEnd);
    }
    return wasAway ? RemainingAfterAbsence(untilEnd) : untilEnd;
}

bool DrawsBullion() {
    const auto model = AdBoosterComponent::MixModel();
    if (!model || static_cast<float>(Player().GetMixBullionTimes()) >= model->bullionMaxTimes) {
        return false;
    }
    return Random::Value() <= CollectionUtil::BuffValue(model->bullionPercentage, TypeOfCollection::GoldenRateUp);
}

void LogRemaining(EnumAdBooster type, std::int64_t seconds) {
    Log::Debug("[AdBooster] {0} remainTime : {1}", ToString(type), seconds);
}

int MinutesRoundedUp(std::int64_t seconds) {
    return Numbers::ToInt(std::ceil(static_cast<double>(seconds) / 60));
}

}  // namespace

KV_REGISTER_COMPONENT(AdBoosterComponent);

std::optional<AdBoosterDoubleIncomeRemoteModel> AdBoosterComponent::IdleModel() {
    return RemoteConfigCache::Instance().Config()->game_config.ad_booster_idle_model;
}

std::optional<AdBoosterDoubleIncomeRemoteModel> AdBoosterComponent::TapModel() {
    return RemoteConfigCache::Instance().Config()->game_config.ad_booster_tap_model;
}

std::optional<AdBoosterMixRewardRemoteModel> AdBoosterComponent::MixModel() {
    const auto config = RemoteConfigCache::Instance().Config();
    const GameConfig& game = config->game_config;
    return Player().IsInEvent() ? game.event_ad_booster_mix_model : game.ad_booster_mix_model;
}

std::shared_ptr<CountDownTimer> AdBoosterComponent::FindTimer(EnumAdBooster type) const {
    const auto found = _adBoosterTimer.find(type);
    return found == _adBoosterTimer.end() ? nullptr : found->second;
}

std::int64_t AdBoosterComponent::RemainingSeconds(EnumAdBooster type) const {
    const auto timer = FindTimer(type);
    return timer ? timer->RemainTime : 0;
}

int AdBoosterComponent::GetDoubleIdleDuration() const {
    return MinutesRoundedUp(RemainingSeconds(kIdle));
}

int AdBoosterComponent::GetDoubleTapDuration() const {
    return MinutesRoundedUp(RemainingSeconds(kTap));
}

void AdBoosterComponent::Init() {
    _adBoosterTimer.clear();
    RestoreDoubleIncome(TimeUtils::GetCurrentUTSeconds(), true);
    ResetRewardTimer();
    GameComponentCenter::Event->FireNow(this, AdBoosterInitEvent::Create());
}

void AdBoosterComponent::InitDoubleIncome(std::int64_t curTime) {
    // Moving on to the next map is no absence; coming back from the other world is one.
    RestoreDoubleIncome(curTime, Player().IsEventSwitch());
}

// The countdowns stand still while the game is away, but the saved ends do not wait for them. Back in the game, each
// is set from its end as a restart would set it, so that what it shows is what the next map or start takes up.
void AdBoosterComponent::OnApplicationPause(bool paused) {
    const std::int64_t now = TimeUtils::GetCurrentUTSeconds();
    if (paused) {
        // The offline earnings take the background stamp in, and clear it, before the countdowns hear of the return.
        _pausedAt = now;
        return;
    }
    for (const EnumAdBooster type : kDoublings) {
        if (const auto timer = FindTimer(type)) {
            timer->CountDown(RemainingFromSavedEnd(type, now, true, _pausedAt));
        }
    }
    Player().MoveStampBackTo(now);
}

void AdBoosterComponent::RestoreDoubleIncome(std::int64_t curTime, bool wasAway) {
    for (const EnumAdBooster type : kDoublings) {
        if (const auto timer = FindTimer(type)) {
            timer->Cancel();
            _adBoosterTimer.erase(type);
        }
    }
    for (const EnumAdBooster type : kDoublings) {
        const std::int64_t remain = RemainingFromSavedEnd(type, curTime, wasAway);
        const bool isRunning = ModelOf(type) && remain >= 1;
        SetDoubled(type, isRunning);
        if (isRunning) {
            CreateTimer(type, remain, true);
        }
    }
    if (wasAway) {
        Player().MoveStampBackTo(curTime);
    }
}

void AdBoosterComponent::UseDoubleIncome(EnumAdBooster type) {
    if (type != kIdle && type != kTap) {
        return;
    }
    if (const auto model = ModelOf(type)) {
        SetDoubled(type, true);
        AddDoubleIncome(type, *model);
    } else if (!IsOngoing(type)) {
        SetDoubled(type, false);
    }
}

void AdBoosterComponent::AddDoubleIncome(EnumAdBooster type, const AdBoosterDoubleIncomeRemoteModel& model) {
    const auto bonus = type == kIdle ? TypeOfCollection::IdleAdDurationUp : TypeOfCollection::TapAdDurationUp;
    const std::int64_t added = Numbers::ToInt(CollectionUtil::BuffValue(model.duration, bonus));
    std::int64_t remain = std::min<std::int64_t>(model.maxDuration, RemainingSeconds(type) + added);
    if (const auto timer = FindTimer(type)) {
        timer->CountDown(remain);
    } else {
        ++remain;
        CreateTimer(type, remain, false);
    }
    Player().SaveAdBoosterIncomeData(type, remain);
    GameComponentCenter::Event->FireNow(this, AdBoosterStateChangedEventArgs::Create(type, true, false, true));
}

void AdBoosterComponent::ResetRewardTimer() {
    if (const auto model = MixModel()) {
        SetRewardTimer(*model, model->firstInterval);
    }
}

void AdBoosterComponent::ClaimReward(EnumAdBooster type, bool isMixCash, double rewardCount) {
    if (type != kGift) {
        return;
    }
    if (isMixCash) {
        Player().ChangeMoney(true, rewardCount);
    } else {
        Player().ChangeBullion(true, rewardCount, "gift");
        Player().AddMixBullionTimes();
    }
    Player().AddAdBoosterRewardClaimedCount(type);
    if (const auto model = MixModel()) {
        SetRewardTimer(*model, model->claimInterval);
    }
}

void AdBoosterComponent::CancelReward(EnumAdBooster type) {
    const auto model = MixModel();
    if (type == kGift && model) {
        SetRewardTimer(*model, model->cancelInterval);
    }
}

void AdBoosterComponent::GuideCreateGift() {
    if (const auto model = MixModel()) {
        SetRewardTimer(*model, std::numeric_limits<int>::min());
    }
}

void AdBoosterComponent::SetRewardTimer(const AdBoosterRewardRemoteModelBase& model, int interval) {
    const EnumAdBooster type = model.adBoosterType;
    if (Player().GetAdBoosterRewardClaimedCount(type) >= model.maxTimes) {
        WaitForNextDay();
    } else if (const auto timer = FindTimer(type)) {
        LogRemaining(type, timer->RemainTime + interval);
        timer->CountDown(timer->RemainTime + interval);
    } else {
        CreateTimer(type, interval, true);
    }
}

void AdBoosterComponent::WaitForNextDay() {
    const auto seconds = static_cast<float>(TimeUtils::GetTodayRemainSeconds() + 1);
    if (_nextDayTimer) {
        _nextDayTimer->Restart(seconds);
        return;
    }
    // Reading the count is what starts the new day's counts.
    const auto startNewDay = [] { Player().GetAdBoosterRewardClaimedCount(kGift); };
    _nextDayTimer = Timer::DelayAction(seconds, startNewDay, {}, true, this);
}

void AdBoosterComponent::ClearAds() {
    for (const auto& [type, timer] : Timers(_adBoosterTimer)) {
        timer->CountDown(-1);
    }
}

void AdBoosterComponent::CreateTimer(EnumAdBooster type, std::int64_t remainTime, bool callEvent) {
    LogRemaining(type, remainTime);
    const auto onTick = [this, type](std::int64_t seconds) {
        GameComponentCenter::Event->FireNow(this, AdBoosterRemainChangedEventArgs::Create(type, seconds));
    };
    const auto timer = std::make_shared<CountDownTimer>(
        remainTime, [this, type] { OnTimerEnd(type); }, onTick);
    timer->StartCountDown();
    _adBoosterTimer[type] = timer;
    if (callEvent) {
        GameComponentCenter::Event->FireNow(this, AdBoosterStateChangedEventArgs::Create(type, true, false, false));
    }
}

void AdBoosterComponent::OnTimerEnd(EnumAdBooster type) {
    SetDoubled(type, false);
    _adBoosterTimer.erase(type);
    const bool isCash = type == kGift && !DrawsBullion();
    GameComponentCenter::Event->FireNow(this, AdBoosterStateChangedEventArgs::Create(type, false, isCash, false));
}

}  // namespace kelvario
