#pragma once

#include "engine/platform/json_fwd.h"

#include <functional>
#include <string_view>

// "analytics.jsonl" in the data folder: one line {"sink", "event", "params"} for everything that a phone would send
// to an analytics service. Nothing leaves the machine.
namespace kelvario::AnalyticsJournal {

inline constexpr std::string_view kFileName = "analytics.jsonl";

void Record(std::string_view sink, std::string_view event, const Json& parameters);

// For tests: sees every entry until shut-down, with or without a data folder.
void SetObserver(std::function<void(const Json& entry)> observer);

}  // namespace kelvario::AnalyticsJournal
