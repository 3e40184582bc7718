#pragma once

#include "engine/core/handle.h"
#include "engine/core/signal.h"

#include <cstdint>
#include <memory>
#include <string>

namespace kelvario {

class DelayTimer;

// The server's clock, by which the end of an activity is judged. A request that fails is repeated until one succeeds.
class ServiceTimeController : public Tracked {
public:
    static ServiceTimeController& Instance();
    // The device's offset from UTC in whole hours, without daylight saving.
    static int GetTimeZone();

    // With the server's time in Unix milliseconds.
    Signal<std::int64_t> OnFetchedNewTime;

    // Asks the server, unless a request is already on its way.
    void SyncTime();
    // True from an answer until the next request.
    bool IsFinishedSync() const { return m_IsFinishedSync; }

private:
    void OnReply(const std::string& reply);
    void OnFailure();

    std::shared_ptr<DelayTimer> _retryTimer;
    bool m_IsFinishedSync = false;
    bool _isRequesting = false;
};

}  // namespace kelvario
