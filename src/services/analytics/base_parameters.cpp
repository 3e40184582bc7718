/*
 * Builds the JSON object of player-state parameters that goes ahead of an event's own.
 * BuildBaseData creates one object and passes it through a chain of helpers, so the order of the
 * helpers and of the lines in them is the order in which keys are added. A component that is
 * absent, or a read that throws a standard exception, ends the filling, and what was added up to
 * then is still returned.
 */
#include "services/analytics/base_parameters.h"

#include <cmath>
#include <stdexcept>

#include "data/player/user_game_data_component.h"
#include "data/remote/remote_config_cache.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/platform/json.h"
#include "events/activity_controller.h"
#include "events/event_activity.h"
#include "game/boosters/ad_booster_component.h"
#include "game/game_component_center.h"
#include "game/user_log_data_component.h"
#include "services/ads/ads_show_component.h"
#include "services/analytics/event_const_key.h"

namespace kelvario {
namespace {

using namespace EventConstKey;

constexpr int kSecondsPerHour = 3600;

template <typename Source>
Source& Available(Source* source, std::string_view name) {
    // Throws instead of skipping the values, which lets BuildBaseData stop at exactly this point.
    if (!source) {
        throw std::runtime_error(fmt::format("The base parameters end early: {} is not available.", name));
    }
    return *source;
}

// Widening 0.99f would send 0.9900000095367432.
double AsWritten(float value) {
    // 0.99f prints as 0.99, the shortest text that reads back as the same float, and that text is
    // then parsed as a double.
    return Numbers::Parse<double>(fmt::format("{}", value)).value_or(0);
}

void AddProgress(Json& data, AnalyticsEventIds ids, const UserLogDataComponent& log) {
    data[game_time] = PlayMinutes(static_cast<double>(log.GameTime()));
    data[event_id_life] = ids.life;
    data[event_id_session] = ids.session;
    data[launch_times_life] = log.LaunchTimes();
    data[sum_cash_life] = log.SumCashLife();
    data[current_gold] = Player().CurrentBullion();
    data[current_idle_sec] = log.CurrentIdleSec();
    data[current_tap_sec] = log.CurrentTapSec();
    data[current_story_id] = Player().CurrentNormalMapId();
    data[current_stars_story] = Player().GetCurrentStarCount();
    data[sum_item_level_story] = Player().GetCurrentAllUpgradeLevels();
    data[current_subs] = log.CurrentSubs();
    data[video_times_life] = log.VideoTimesLife();
    data[total_iap_times] = log.TotalIapTimes();
    data[total_iap_price] = AsWritten(log.TotalIapPrice());
}

void AddBoosts(Json& data) {
    // Checked here and not at the start, so the progress values are already in the set if the
    // boosters are absent.
    const AdBoosterComponent& boosters = Available(GameComponentCenter::AdBooster, "AdBoosterComponent");
    data[idle_x2_duration] = boosters.GetDoubleIdleDuration();
    data[tap_x2_duration] = boosters.GetDoubleTapDuration();
    data[energy_drink_duration] = Player().GetEnergyDrinkDuration();
    data[coffee_duration] = Player().GetCoffeeDuration();
    data[pizza_duration] = Player().GetPizzaDuration();
}

void AddRewards(Json& data, const UserLogDataComponent& log) {
    data[complete_task_times] = log.CompleteTaskTimes();
    data[claim_offline_times] = log.ClaimOfflineTimes();
    const AdsShowComponent& ads = Available(GameComponentCenter::AdsShow, "AdsShowComponent");
    data[fill_video] = ads.IsVideoReady();
    data[fill_interstitial] = ads.IsInterstitialReady();
    data[golds_increase_life] = log.GoldsIncreaseLife();
    data[golds_decrease_life] = log.GoldsDecreaseLife();
    data[game_time_story] = PlayMinutes(log.MapUseTime());
    const auto& tables = Player().DataTableVersionInfo();
    // Without table information the key is still sent, with 0 as its value.
    data[game_math_config] = tables ? tables->update_time : 0;
    data[daily_chest_life] = log.DailyChestLift();
    data[small_chest_life] = log.SmallChestLift();
    data[big_chest_life] = log.BigChestLift();
    data[task_chest_life] = log.TaskChestLift();
}

void AddSession(Json& data, const UserLogDataComponent& log) {
    data[test_user_type] = RemoteConfigCache::Instance().Config()->misc_config.test_user_type;
    data[group_id] = Player().UserGroup();
    data[game_time_launch] = PlayMinutes(log.gameTimeLaunch);
    data[video_times_launch] = log.videoTimesLaunch;
    data[story_mode] = Player().IsInEvent() ? "event" : "normal";
    data[current_coins] = Player().CurrentCoin();
    data[game_time_event] = PlayMinutes(static_cast<double>(log.EventGameTime()));
    data[buy_piggy_bank_times] = Player().PigBankPurchaseTimes();
}

void AddLiveEvent(Json& data) {
    const auto event = ActivityController::Instance().OpenedEvent();
    // With no live event open, the five keys below are left out altogether, not sent as zeros.
    if (!event) {
        return;
    }
    data[current_event_id] = event->EventId();
    data[event_season_id] = event->Period();
    // Reading this may itself send an event, which is why every event is built in a set of its own.
    data[current_progress_event] = event->GetMilestoneProgress();
    data[current_rank_event] = event->Rank();
    data[event_end_time] = event->RemainTime() / kSecondsPerHour;
}

}  // namespace

int PlayMinutes(double seconds) {
    // A started minute counts as a whole one: 61 seconds give 1.02 and go out as 2, while 60 give
    // 1 and 0 gives 0.
    return Numbers::ToInt(std::ceil(seconds / 60));
}

Json BuildBaseData(AnalyticsEventIds ids) {
    // Made an object at once, so that even if the first check fails the caller can add the event's
    // own parameters to it.
    Json data = Json::object();
    try {
        const UserLogDataComponent& log = Available(GameComponentCenter::Log, "UserLogDataComponent");
        // Called only for its check; the result is not used. The helpers go through Player()
        // without testing for the component themselves.
        Available(GameComponentCenter::UserGameData, "UserGameDataComponent");
        AddProgress(data, ids, log);
        AddBoosts(data);
        AddRewards(data, log);
        AddSession(data, log);
        // Comes last, so a failure in the live event costs only its own values.
        AddLiveEvent(data);
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
    return data;
}

}  // namespace kelvario
