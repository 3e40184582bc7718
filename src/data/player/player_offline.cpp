#include "data/player/player_offline.h"

#include <algorithm>

#include "data/player/player_support.h"
#include "data/remote/remote_config_cache.h"
#include "game/boosters/ad_booster_component.h"
#include "game/screen_links.h"
#include "game/user_log_data_component.h"
#include "ui/ui_extension.h"
#include "util/time/count_down_timer.h"
#include "util/time/time_utils.h"

namespace kelvario {

namespace {

constexpr std::int64_t kShortestPaidAbsence = 180;
constexpr double kSecondsPerHour = 3600;

using Countdowns = std::vector<std::shared_ptr<CountDownTimer>>;

std::int64_t CapOfOneAbsence() {
    return std::max<std::int64_t>(0, RemoteConfigCache::Instance().Config()->game_config.offline_max_time);
}

// Everything that raises the income for a while, and so runs down during an absence.
Countdowns RunningCountdowns() {
    Countdowns countdowns;
    for (const auto& [tool, countdown] : Player().ToolsTimer()) {
        countdowns.push_back(countdown);
    }
    for (const auto& [booster, countdown] : GameComponentCenter::AdBooster->AdBoosterTimer()) {
        if (booster != EnumAdBooster::MixMoneyBullion) {
            countdowns.push_back(countdown);
        }
    }
    return countdowns;
}

void ClearRecords(std::string (WorldKey::*keyOf)() const) {
    Settings().SetLong((Keys::UserOfflineTime.*keyOf)(), 0);
    Settings().SetLong((Keys::UserBackgroundTimeStamp.*keyOf)(), 0);
    Settings().SetDouble((Keys::UserOfflineReward.*keyOf)(), 0);
}

}  // namespace

std::int64_t PlayerOffline::GetBackgroundTimeStamp() const {
    return Settings().GetLong(Keys::UserBackgroundTimeStamp(), 0);
}

void PlayerOffline::MoveStampBackTo(std::int64_t now) {
    if (GetBackgroundTimeStamp() > now) {
        Settings().SetLong(Keys::UserBackgroundTimeStamp(), now);
        // The ends that moved were saved at once; a save that kept them with the old stamp would lose the setback
        // again at the next start.
        Settings().Save();
    }
}

std::int64_t PlayerOffline::GetActualOfflineTime() const {
    const std::int64_t stamp = GetBackgroundTimeStamp();
    // A clock that was set back makes no absence, rather than a negative one.
    return stamp > 0 ? std::max<std::int64_t>(0, TimeUtils::GetCurrentUTSeconds() - stamp) : 0;
}

std::int64_t PlayerOffline::GetCurOfflineTime(bool /*forceRefresh*/) const {
    const std::int64_t absence = GetActualOfflineTime();
    return absence < kShortestPaidAbsence ? 0 : std::min(absence, CapOfOneAbsence());
}

std::int64_t PlayerOffline::GetOfflineMaxTime() const {
    const double extraHours = CollectionUtil::BuffValue(0, TypeOfCollection::OfflineMaxDurationUp);
    return Numbers::ToInt<std::int64_t>(static_cast<double>(CapOfOneAbsence()) + extraHours * kSecondsPerHour);
}

std::int64_t PlayerOffline::GetTotalOfflineTime(bool forceRefresh) {
    if (forceRefresh) {
        TakeInAbsence();
    }
    return std::max<std::int64_t>(0, Settings().GetLong(Keys::UserOfflineTime(), 0));
}

double PlayerOffline::GetOfflineRewardCount(bool forceRefresh) {
    if (forceRefresh) {
        TakeInAbsence();
    }
    return std::max(0.0, LoadAmount(Keys::UserOfflineReward()));
}

void PlayerOffline::TakeInAbsence() {
    if (Settings().GetLong(Keys::UserBackgroundTimeStamp(), 0) == 0) {
        return;
    }
    const std::int64_t absence = GetCurOfflineTime();
    // Cleared first: a tool that ends below saves, and no save may hold both the stamp and what came of it.
    Settings().SetLong(Keys::UserBackgroundTimeStamp(), 0);
    if (absence > 0) {
        const double reward = CollectionUtil::BuffValue(SimulateAbsence(absence), TypeOfCollection::OfflineRewardUp);
        const double total = static_cast<double>(GetTotalOfflineTime()) + static_cast<double>(absence);
        Settings().SetLong(Keys::UserOfflineTime(), std::min(Numbers::ToInt<std::int64_t>(total), GetOfflineMaxTime()));
        Settings().SetDouble(Keys::UserOfflineReward(), GetOfflineRewardCount() + reward);
    }
    Player().SaveToolRemainTime();
}

// The rate changes only when a countdown ends, so the absence is counted in stretches from one end to the next.
double PlayerOffline::SimulateAbsence(std::int64_t seconds) {
    Countdowns countdowns = RunningCountdowns();
    double earned = 0;
    while (seconds > 0) {
        std::int64_t stretch = seconds;
        for (const auto& countdown : countdowns) {
            stretch = std::clamp<std::int64_t>(countdown->RemainTime, 1, stretch);
        }
        earned += Player().CurrentIdleMoney() * static_cast<double>(stretch);
        seconds -= stretch;
        for (const auto& countdown : countdowns) {
            countdown->CountDown(countdown->RemainTime - stretch);
        }
        std::erase_if(countdowns, [](const auto& countdown) { return countdown->IsTimeOver(); });
    }
    Player().RefreshCacheValue();
    return earned * std::max(0.0F, RemoteConfigCache::Instance().Config()->game_config.offline_reward_percent);
}

bool PlayerOffline::CheckOfflineReward() {
    if (!Player().IsCalculatingIncome() || GetTotalOfflineTime(true) <= 0) {
        return false;
    }
    if (UIExtension::HasUIForm(EnumUIForm::OfflineView)) {
        Screens().RefreshOfflineView();
    } else {
        UIExtension::OpenUIForm(EnumUIForm::OfflineView, {}, false, false);
    }
    return true;
}

void PlayerOffline::ClaimOfflineReward(double num) {
    ClearRecords(&WorldKey::operator());
    Player().ChangeMoney(true, num);
    Settings().Save();
    if (!Player().IsInEvent()) {
        GameComponentCenter::Log->ClaimOfflineTimes.Add();
    }
}

void PlayerOffline::ClearEventOfflineData() {
    ClearRecords(&WorldKey::InEvent);
}

void PlayerOffline::Stamp() {
    if (m_Presence == Presence::Playing) {
        // Right after the start, the stamp of the last run may not have been looked at yet.
        TakeInAbsence();
    }
    Settings().SetLong(Keys::UserBackgroundTimeStamp(), TimeUtils::GetCurrentUTSeconds());
}

void PlayerOffline::StampPause() {
    Stamp();
    m_Presence = Presence::Paused;
}

void PlayerOffline::StampFocusLoss() {
    if (m_Presence != Presence::Paused) {
        Stamp();
        m_Presence = Presence::Unfocused;
    }
}

void PlayerOffline::NoteFocusReturn() {
    if (m_Presence == Presence::Unfocused) {
        Settings().SetLong(Keys::UserBackgroundTimeStamp(), 0);
        m_Presence = Presence::Playing;
    }
}

void PlayerOffline::KeepUnfocusedStampFresh() {
    if (m_Presence == Presence::Unfocused) {
        Stamp();
    }
}

}  // namespace kelvario
