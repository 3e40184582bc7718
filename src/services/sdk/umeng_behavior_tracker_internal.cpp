/*
 * Forwards set-up, events and bonuses to the game analytics SDK, first dropping parameters with an
 * empty key and choosing between its two bonus calls.
 */
#include "services/sdk/umeng_behavior_tracker_internal.h"

#include <algorithm>

namespace kelvario {

void UmengBehaviorTrackerInternal::Config(const std::string& appKey, bool logEnabled, const std::string& channelId) {
    m_Sdk.Start(appKey, channelId);
    m_Sdk.SetLogEnabled(logEnabled);
}

void UmengBehaviorTrackerInternal::Track(const std::string& eventName, const TextParameters& parameters) {
    const bool hasEmptyKey = std::ranges::any_of(parameters, &std::string::empty, &TextParameters::value_type::first);
    m_Sdk.Event(eventName, hasEmptyKey ? TextParameters() : parameters);
}

void UmengBehaviorTrackerInternal::OnGameBonus(double price, int trigger, int num, const std::string& item) {
    // A num of 0, the default, or an empty item selects the plain bonus: (5, 1) goes to Bonus, (5,
    // 1, 3, "gem") to ItemBonus.
    if (num != 0 && !item.empty()) {
        m_Sdk.ItemBonus(item, num, price, trigger);
    } else {
        m_Sdk.Bonus(price, trigger);
    }
}

}  // namespace kelvario
