/*
 * Keeps the ad booster figures and the lifetime counters in settings. Booster claims count by day,
 * so their methods run ResetOnNewDay before they touch a count. Lifetime counters go through
 * CountOf and Count, which share a cache in front of the settings.
 */
#include "data/player/player_counters.h"

#include "data/player/player_support.h"
#include "ui/ui_extension.h"
#include "util/time/time_utils.h"

namespace kelvario {

namespace {

std::string BoosterKey(EnumAdBooster type, std::string_view part = {}) {
    return fmt::format("{}{}{}", Keys::UserAdBooster(), ToString(type), part);
}

std::string BullionTimesKey() {
    return BoosterKey(EnumAdBooster::MixMoneyBullion, "BullionTimes");
}

void ResetOnNewDay(EnumAdBooster type) {
    const std::string stampKey = BoosterKey(type, "_time");
    std::int64_t now = 0;
    if (!TimeUtils::isNewDay(Numbers::ToInt<std::int64_t>(LoadAmount(stampKey)), now)) {
        return;
    }
    // The new stamp closes the day. Without it each later call would clear the counts again.
    Settings().SetDouble(stampKey, static_cast<double>(now));
    Settings().SetInt(BoosterKey(type), 0);
    // The bullion count has no stamp of its own, so it must be cleared in the same step as the
    // main count.
    if (type == EnumAdBooster::MixMoneyBullion) {
        Settings().SetInt(BullionTimesKey(), 0);
    }
    Settings().Save();
}

}  // namespace

std::int64_t PlayerCounters::GetAdBoosterEndTime(EnumAdBooster type) const {
    // This is the same key that the claim count uses, so one type can hold an end time or a claim
    // count, but not both.
    return Numbers::ToInt<std::int64_t>(LoadAmount(BoosterKey(type)));
}

void PlayerCounters::SaveAdBoosterIncomeData(EnumAdBooster type, std::int64_t remain) {
    // Stores the moment of the end, not the time left: 600 seconds saved at 1000 become 1600.
    Settings().SetDouble(BoosterKey(type),
                         static_cast<double>(TimeUtils::GetCurrentUTSeconds()) + static_cast<double>(remain));
    Settings().Save();
}

int PlayerCounters::GetAdBoosterRewardClaimedCount(EnumAdBooster type) {
    // This getter may write: a count from an earlier day is cleared before it is read.
    ResetOnNewDay(type);
    return Settings().GetInt(BoosterKey(type), 0);
}

void PlayerCounters::AddAdBoosterRewardClaimedCount(EnumAdBooster type) {
    // Without this, the first claim of a day would be added to the old count and then wiped by the
    // next read.
    ResetOnNewDay(type);
    AddToSaved(BoosterKey(type), 1);
    Settings().Save();
}

int PlayerCounters::GetMixBullionTimes() {
    ResetOnNewDay(EnumAdBooster::MixMoneyBullion);
    return Settings().GetInt(BullionTimesKey(), 0);
}

void PlayerCounters::AddMixBullionTimes() {
    ResetOnNewDay(EnumAdBooster::MixMoneyBullion);
    AddToSaved(BullionTimesKey(), 1);
    Settings().Save();
}

int PlayerCounters::CountOf(const std::string& key) const {
    // The first request for a key loads the saved count and later ones use the cache, so a value
    // written to the settings by other means goes unnoticed.
    const auto [count, isNew] = m_Counts.try_emplace(key);
    if (isNew) {
        count->second = Settings().GetInt(key, 0);
    }
    return count->second;
}

void PlayerCounters::Count(const std::string& key) {
    // Going through CountOf loads the saved count first; a new cache entry alone would restart at
    // 1.
    const int count = SaturatingSum(CountOf(key), 1);
    m_Counts[key] = count;
    Settings().SetInt(key, count);
}

int PlayerCounters::GetGuideCount(int guideId) const {
    return CountOf(Constant::KeyWithId(Keys::UserGuide, guideId));
}

void PlayerCounters::AddGuideCount(int guideId) {
    Count(Constant::KeyWithId(Keys::UserGuide, guideId));
}

int PlayerCounters::GetHoldCount() const {
    return CountOf(Keys::UserHoldCount);
}

void PlayerCounters::AddHoldCount() {
    Count(Keys::UserHoldCount);
    // A hold ends the idle spell, so the time starts over.
    m_IdleRemainTime = 0;
}

int PlayerCounters::GetUseOutOfBatteryCount() const {
    return CountOf(Keys::UserUseOutOfBatteryCount);
}

void PlayerCounters::AddUseOutOfBatteryCount() {
    Count(Keys::UserUseOutOfBatteryCount);
}

int PlayerCounters::GetOpenUpgradeViewCount() const {
    return CountOf(Keys::UserOpenUpgradeViewCount);
}

void PlayerCounters::AddOpenUpgradeViewCount() {
    Count(Keys::UserOpenUpgradeViewCount);
}

int PlayerCounters::GetUpgradeCount() const {
    return CountOf(Keys::UserUpgradeCount);
}

void PlayerCounters::AddUpgradeCount() {
    Count(Keys::UserUpgradeCount);
}

int PlayerCounters::GetClaimGiftCount() const {
    return CountOf(Keys::UserClaimGiftCount);
}

void PlayerCounters::AddClaimGiftCount() {
    Count(Keys::UserClaimGiftCount);
}

void PlayerCounters::TickIdleTime(float deltaTime) {
    // Time runs only after exactly one hold and while the main view shows. Otherwise it drops to 0
    // instead of pausing: 4 seconds followed by a frame in another view start again from 0.
    m_IdleRemainTime = GetHoldCount() == 1 && UIExtension::IsInMainView() ? m_IdleRemainTime + deltaTime : 0;
}

}  // namespace kelvario
