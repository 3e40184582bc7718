/*
 * Reports purchases to the attribution and social-network SDKs, and checks the remote
 * configuration's custom event rules against the player's history. A rule that is met is sent, and
 * its name joins a list in the settings that keeps later calls from sending it again.
 */
#include "services/sdk/logger_utils.h"

#include "data/constant.h"
#include "data/remote/remote_config_cache.h"
#include "engine/core/numbers.h"
#include "engine/platform/json.h"
#include "framework/setting/list_model.h"
#include "framework/setting/setting_component.h"
#include "game/game_component_center.h"
#include "game/user_log_data_component.h"
#include "services/analytics/behavior_tracker_util.h"
#include "services/sdk/facebook_initializer.h"
#include "services/sdk/reporting_sdks.h"
#include "services/sdk/sdk_platforms.h"
#include "util/time/time_utils.h"

#include <algorithm>
#include <limits>

namespace kelvario::LoggerUtils {
namespace {

namespace Keys = Constant::UserGameData;

constexpr std::int64_t kMillisecondsPerSecond = 1000;
// A rule's "ecpm" is the revenue of this many impressions.
constexpr double kImpressionsPerEcpm = 1000;

void SendAttributionEvent(const std::string& name, const TextParameters& values) {
    // In a build without the attribution SDK, the event is dropped here, so callers need no check
    // of their own.
    if (Sdks().Attribution) {
        Sdks().Attribution->SendEvent(name, values);
    }
}

// Far below zero until the first launch has been noted.
std::int64_t StayTime(const SettingComponent& settings) {
    // The result is in milliseconds: at 1,700 seconds, with a first launch at 1,000,000, it is
    // 1,700,000 - 1,000,000 = 700,000. The default for a missing time makes it hugely negative, so
    // a rule with a stay time of 0 or more is not met. Raising a negative stored time to 0 also
    // keeps the subtraction from overflowing.
    const std::int64_t firstLaunch =
        settings.GetLong(Keys::UserFirstLaunchTime, std::numeric_limits<std::int64_t>::max());
    return TimeUtils::GetCurrentUTSeconds() * kMillisecondsPerSecond - std::max<std::int64_t>(firstLaunch, 0);
}

}  // namespace

void AFLogPurchase(const IAPInfo& info) {
    SendAttributionEvent("af_purchase", {
                                            {"af_revenue", Numbers::Print(info.price)},
                                            {"af_content_type", info.iap_type},
                                            {"af_content_id", info.product_id},
                                            {"af_currency", "USD"},
                                        });
}

void FBLogPurchase(const IAPInfo& info) {
    FacebookInitializer::LogPurchase(info);
}

void AFLogCustomCpeEvent() {
    const auto config = RemoteConfigCache::Instance().Config();
    // With no rules, the settings are neither read nor written.
    if (config->game_config.af_custom_cpe_model.empty()) {
        return;
    }
    SettingComponent& settings = *GameComponentCenter::Setting;
    const std::int64_t stayTime = StayTime(settings);
    const double bestRevenue = settings.GetDouble(Keys::UserHistoryTopEcpm, 0);
    const int adsWatched = GameComponentCenter::Log->VideoTimesLife();
    // These are the names of the events sent so far; the default is an empty list.
    auto sent = settings.GetObject(Keys::UserAfCustomEventName, ListModel<std::string>());

    for (const AFCustomCpeModel& rule : config->game_config.af_custom_cpe_model) {
        // A rule is known by its event name alone, so changing its thresholds does not send it
        // again. A rule without a name is skipped.
        const bool isNew = !rule.event_name.empty() && std::ranges::count(sent.model, rule.event_name) == 0;
        // All three thresholds must be reached, and equality is enough. The stored revenue is for
        // one impression, so 0.02 counts as 0.02 * 1000 = 20 and meets an "ecpm" of 15.
        const bool isMet = stayTime >= rule.stay_time && bestRevenue * kImpressionsPerEcpm >= rule.ecpm &&
                           adsWatched >= rule.video_times_life;
        if (isNew && isMet) {
            SendAttributionEvent(rule.event_name, {
                                                      {"stay_time", std::to_string(stayTime)},
                                                      {"ecpm", Numbers::Print(bestRevenue)},
                                                      {"video_times_life", std::to_string(adsWatched)},
                                                  });
            // Adding the name inside the loop also stops a second rule of the same name in this
            // pass.
            sent.model.push_back(rule.event_name);
            BehaviorTrackerUtil::TrackAfCustomCpeEvent(rule.event_name);
        }
    }
    // The list is stored once, after the loop, with all the names that this pass added.
    settings.SetObject(Keys::UserAfCustomEventName, sent);
}

}  // namespace kelvario::LoggerUtils
