#pragma once

namespace kelvario {

struct IAPInfo;

// The events that go straight to the attribution and social-network SDKs.
namespace LoggerUtils {

void AFLogPurchase(const IAPInfo& info);
void FBLogPurchase(const IAPInfo& info);
// Sends each of the remote configuration's custom events whose thresholds the player has now passed, once for good.
void AFLogCustomCpeEvent();

}  // namespace LoggerUtils
}  // namespace kelvario
