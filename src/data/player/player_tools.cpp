/*
 * Pays out an instant tool at once and runs a countdown for a timed one, which counts as in use
 * while it has an entry in m_ToolsTimer. CreateTimer adds the entry and RemoveTimeTool takes it
 * out when the time is up; in between, the seconds left go to the settings as they tick down.
 * InitToolsRemainTime rebuilds the countdowns from those settings, and needs the tool table and
 * the offline times to be ready.
 */
#include "data/player/player_tools.h"

#include <algorithm>

#include "data/modules/data_tools.h"
#include "data/player/player_support.h"
#include "util/time/count_down_timer.h"

namespace kelvario {

namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kEnergyDrink = static_cast<int>(EnumTools::EnergyDrink);

// Zero is not written, so the last positive value stays saved until ForgetTool removes it.
void StoreRemainTime(int toolId, std::int64_t seconds) {
    if (seconds > 0) {
        Settings().SetDouble(Keys::UserInUseTool(toolId), static_cast<double>(seconds));
    }
}

void ForgetTool(int toolId) {
    Settings().RemoveSetting(Keys::UserInUseTool(toolId));
    if (toolId == kEnergyDrink) {
        Settings().SetBool(Keys::UserAdEnergy(), false);
    }
}

}  // namespace

double PlayerTools::UseTool(const DRTools& toolInfo) {
    double paid = 0;
    if (toolInfo.IsTimeTool) {
        UseTimeTool(toolInfo.Id, GetToolUseTime(toolInfo));
    } else {
        paid = Player().GetInstantReward(Numbers::ToInt(static_cast<double>(toolInfo.Param) * kSecondsPerMinute));
    }
    // The bullion that it cost is saved already.
    SaveToolRemainTime();
    Events().Fire(&Player(), UseOneToolEventArgs::Create(static_cast<EnumTools>(toolInfo.Id)));
    BehaviorTrackerUtil::TrackUseBoosterEvent(toolInfo.EnumName);
    return paid;
}

int PlayerTools::GetToolUseTime(const DRTools& toolInfo) const {
    // The buff works on minutes and the result is made whole at the end, so a Param of 10 raised
    // to 10.5 gives 630 seconds.
    return Numbers::ToInt(CollectionUtil::BuffValue(toolInfo.Param, TypeOfCollection::BoosterDurationUp) *
                          kSecondsPerMinute);
}

void PlayerTools::UseTimeTool(int type, int useTime) {
    if (useTime < 1) {
        Log::Warning("Tool {} cannot run for {} seconds.", type, useTime);
        // A running countdown is left alone; without one, a stale saved time is dropped.
        if (!m_ToolsTimer.contains(type)) {
            ForgetTool(type);
        }
        return;
    }
    if (const auto running = m_ToolsTimer.find(type); running != m_ToolsTimer.end()) {
        // The new time is added to what is left: 100 seconds and a use of 600 make 700.
        running->second->CountDown(running->second->RemainTime + useTime);
        Events().FireNow(&Player(), PlayToolAddTimeAnimEventArgs::Create(static_cast<EnumTools>(type)));
    } else {
        CreateTimer(type, useTime);
    }
    if (type == kEnergyDrink) {
        Player().RefillBattery();
    } else {
        Player().RefreshCacheValue();
    }
}

void PlayerTools::CreateTimer(int type, std::int64_t remainTime) {
    const auto tool = static_cast<EnumTools>(type);
    const auto onSecond = [type, tool](std::int64_t seconds) {
        // Kept current, so that whichever save is the last before a crash holds the right time.
        StoreRemainTime(type, seconds);
        Events().FireNow(&Player(), ToolRemainTimeChangedEventArgs::Create(tool, seconds));
    };
    const auto timer = std::make_shared<CountDownTimer>(
        remainTime, [this, type] { RemoveTimeTool(type); }, onSecond);
    // This would replace an older timer without cancelling it, so callers make sure that there is
    // none. The entry is set before the event, whose listeners may ask IsToolInUse.
    m_ToolsTimer[type] = timer;
    timer->StartCountDown();
    Events().FireNow(&Player(), ToolStateChangedEventArgs::Create(tool, true));
}

void PlayerTools::RemoveTimeTool(int toolId) {
    // The entry goes first, so that listeners find the tool no longer in use and a repeated call
    // does nothing. The extracted node keeps the timer alive, as this may run inside its own
    // callback.
    const auto running = m_ToolsTimer.extract(toolId);
    if (!running) {
        return;
    }
    running.mapped()->Cancel();
    ForgetTool(toolId);
    const auto tool = static_cast<EnumTools>(toolId);
    Events().FireNow(&Player(), ToolRemainTimeChangedEventArgs::Create(tool, std::int64_t{0}));
    Events().FireNow(&Player(), ToolStateChangedEventArgs::Create(tool, false));
    Settings().Save();
}

void PlayerTools::ClearTools() {
    // Loops over a copy, because a countdown that ends calls RemoveTimeTool, which takes its entry
    // out of m_ToolsTimer.
    for (const auto& [tool, timer] : Timers(m_ToolsTimer)) {
        timer->CountDown(-1);
    }
}

void PlayerTools::CancelToolTimers() {
    for (const auto& [tool, timer] : std::exchange(m_ToolsTimer, {})) {
        timer->Cancel();
    }
}

bool PlayerTools::IsToolInUse(EnumTools type) const {
    return m_ToolsTimer.contains(static_cast<int>(type));
}

int PlayerTools::MinutesLeft(EnumTools type) const {
    const auto running = m_ToolsTimer.find(static_cast<int>(type));
    const double seconds = running == m_ToolsTimer.end() ? 0 : static_cast<double>(running->second->RemainTime);
    // 61 seconds count as 2 minutes.
    return Numbers::ToInt(std::ceil(seconds / kSecondsPerMinute));
}

int PlayerTools::GetEnergyDrinkDuration() const {
    return MinutesLeft(EnumTools::EnergyDrink);
}

int PlayerTools::GetCoffeeDuration() const {
    return MinutesLeft(EnumTools::Coffee);
}

int PlayerTools::GetPizzaDuration() const {
    return MinutesLeft(EnumTools::Pizza);
}

void PlayerTools::SaveToolRemainTime() const {
    for (const auto& [tool, timer] : m_ToolsTimer) {
        StoreRemainTime(tool, timer->RemainTime);
    }
    Settings().Save();
}

void PlayerTools::InitToolsRemainTime() {
    CancelToolTimers();
    const std::int64_t absence = Player().GetActualOfflineTime();
    const std::int64_t paidAbsence = Player().GetCurOfflineTime();
    for (const auto& tool : DataOf<DataTools>().GetAllToolData()) {
        if (!tool->IsTimeTool) {
            continue;
        }
        // The paid part of the absence is left for the offline earnings to count down, so that the tool raises them.
        std::int64_t left = Numbers::ToInt(LoadAmount(Keys::UserInUseTool(tool->Id)));
        // Say 5000 seconds were left, the absence was 4000 and 3000 of it are paid: 1000 come off
        // here, and the offline earnings take 3000 of the remaining 4000. With 2000 left nothing
        // comes off here.
        if (left > paidAbsence) {
            left -= std::min(left, absence) - paidAbsence;
        }
        if (left > 0) {
            // UseTimeTool would also refill the battery, which a reload must not do.
            CreateTimer(tool->Id, left);
        } else if (Settings().HasSetting(Keys::UserInUseTool(tool->Id)) ||
                   Settings().HasSetting(Keys::UserAdEnergy())) {
            ForgetTool(tool->Id);
        }
    }
}

}  // namespace kelvario
