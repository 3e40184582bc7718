#pragma once

#include <any>
#include <string>

#include "framework/base/framework_component.h"
#include "framework/event/game_event_args.h"

namespace kelvario {

struct WebRequestSuccessEventArgs : GameEvent<WebRequestSuccessEventArgs> {
    int SerialId{};
    std::string WebRequestUri{};
    std::string WebResponseBytes{};
    std::any UserData{};
};

struct WebRequestFailureEventArgs : GameEvent<WebRequestFailureEventArgs> {
    int SerialId{};
    std::string WebRequestUri{};
    std::string ErrorMessage{};
    std::any UserData{};
};

// Plain GET requests. Each ends in one queued success or failure event.
class WebRequestComponent final : public FrameworkComponent {
public:
    float Timeout() const { return m_Timeout; }
    void SetTimeout(float seconds) { m_Timeout = seconds; }

    // Answers the serial id that the event will carry.
    int AddWebRequest(const std::string& webRequestUri, std::any userData = {});

private:
    float m_Timeout = 30;
    int m_Serial = 0;
};

}  // namespace kelvario
