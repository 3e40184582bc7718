#pragma once

#include <any>
#include <cstdint>
#include <string>

#include "framework/base/framework_component.h"
#include "framework/event/game_event_args.h"

namespace kelvario {

struct DownloadSuccessEventArgs : GameEvent<DownloadSuccessEventArgs> {
    int SerialId{};
    std::string DownloadPath{};
    std::string DownloadUri{};
    std::int64_t CurrentLength{};
    std::any UserData{};
};

struct DownloadFailureEventArgs : GameEvent<DownloadFailureEventArgs> {
    int SerialId{};
    std::string DownloadPath{};
    std::string DownloadUri{};
    std::string ErrorMessage{};  // exactly "Timeout" for a time-out
    std::any UserData{};
};

// Fetches addresses into files. Each download ends in one queued success or failure event, and a failed one leaves
// the file at its path as it was.
class DownloadComponent final : public FrameworkComponent {
public:
    float Timeout() const { return m_Timeout; }
    void SetTimeout(float seconds) { m_Timeout = seconds; }

    // Answers the serial id that the event will carry.
    int AddDownload(const std::string& downloadPath, const std::string& downloadUri, std::any userData = {});

private:
    float m_Timeout = 30;
    int m_Serial = 0;
};

}  // namespace kelvario
