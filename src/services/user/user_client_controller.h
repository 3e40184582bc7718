#pragma once

#include "engine/core/signal.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace kelvario {

// The game's client of the publisher's user service. It logs the player in and hands the remote configuration and
// the user record to their caches. Whatever thread the service answers on, the work is done on the main thread.
class UserClientController {
public:
    static UserClientController& Instance();

    // Raised once for every attempt.
    Signal<bool, const std::string&> OnLoginComplete;

    // The version of the game that was first installed here. The first read fixes it for good.
    static std::string InstallVersion();
    // The document with its version blocks resolved for the install version; unchanged when that fails.
    static std::string CheckInstallVersion(const std::string& json);

    // One login attempt.
    void Start();
    void Login();

    void SetUserGroup(const std::string& userGroup);
    void UpdateAFConversionData(const std::string& conversionData);
    void UpdateCurrentUserVIPState(bool isVip);
    void SyncTime(std::function<void(std::int64_t)> success, std::function<void()> failed);
    // The text is a BonusFeedResponse.
    void FetchBonus(std::function<void(const std::string&)> success, std::function<void()> failed);

private:
    void OnLoginReply(const std::string& reply);
};

}  // namespace kelvario
