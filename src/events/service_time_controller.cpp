/*
 * Requests the server's time and emits it to listeners, or schedules another attempt after a
 * failure. The _isRequesting flag allows one request at a time, and both outcomes clear it.
 */
#include "events/service_time_controller.h"

#include "engine/core/run_state.h"
#include "engine/platform/device.h"
#include "engine/platform/json.h"
#include "services/user/client_http.h"
#include "util/time/timer.h"

namespace kelvario {
namespace {

constexpr float kRetrySeconds = 5;
constexpr int kSecondsPerHour = 3600;

}  // namespace

ServiceTimeController& ServiceTimeController::Instance() {
    return RunState<ServiceTimeController>();
}

int ServiceTimeController::GetTimeZone() {
    // Integer division drops part hours towards zero: 19800 seconds give 5, and -12600 give -3.
    return Device::StandardUtcOffsetSeconds() / kSecondsPerHour;
}

void ServiceTimeController::SyncTime() {
    // A waiting retry is dropped, so that it does not add a second request after this one.
    Timer::Cancel(_retryTimer);
    if (_isRequesting) {
        return;
    }
    m_IsFinishedSync = false;
    _isRequesting = true;
    ClientHttp::HttpGet(
        this, "/game-api/time", [this](const std::string& reply) { OnReply(reply); }, [this](int) { OnFailure(); });
}

void ServiceTimeController::OnReply(const std::string& reply) {
    const std::int64_t timestamp = JsonUtility::GetLong(JsonUtility::Parse(reply).value_or(Json()), "server_timestamp");
    if (timestamp <= 0) {
        OnFailure();
        return;
    }
    // Both flags are set before the signal, so a listener sees the finished state and can call
    // SyncTime again.
    m_IsFinishedSync = true;
    _isRequesting = false;
    OnFetchedNewTime.Emit(timestamp);
}

void ServiceTimeController::OnFailure() {
    _isRequesting = false;
    _retryTimer = TimerExtensions::DelayAction(this, kRetrySeconds, [this] { SyncTime(); });
}

}  // namespace kelvario
