#pragma once

#include "services/publisher/quillon_singleton.h"

#include <functional>
#include <memory>
#include <string>

namespace kelvario {

// The two ends of a call to the publisher's user service. Either may be empty, and they may run on any thread.
struct QuillonCallbacks {
    std::function<void(const std::string& result, int code)> success{};
    std::function<void(int code, const std::string& message)> failed{};

    void Succeed(const std::string& result, int code) const;
    void Fail(int code, const std::string& message) const;
};

// The publisher's user service as a platform provides it.
class IQuillonUserService {
public:
    virtual ~IQuillonUserService() = default;

    virtual std::string GetUserId() = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual std::string GetUserGroup() = 0;
    virtual void SetUserGroup(const std::string& userGroup) = 0;
    // The result is the JSON text of the remote configuration and the user record.
    virtual void Login(const QuillonCallbacks& callbacks) = 0;
    virtual void DebugLogin(const QuillonCallbacks& callbacks) = 0;
    virtual void UpdateEmail(const std::string& email, const QuillonCallbacks& callbacks) = 0;
    virtual void UpdateUserName(const std::string& userName, const QuillonCallbacks& callbacks) = 0;
    virtual void UpdateAFConversionData(const std::string& conversionData, const QuillonCallbacks& callbacks) = 0;
    // The result is the server's time in decimal digits.
    virtual void SyncTime(const QuillonCallbacks& callbacks) = 0;
    virtual void UpdateCurrentUserVIPState(int isVip, const QuillonCallbacks& callbacks) = 0;
    virtual void FetchBonus(const QuillonCallbacks& callbacks) = 0;
};

// The game's way to the publisher's user service, which owns the player's account.
class QuillonUserService : public QuillonSingleton<QuillonUserService> {
public:
    QuillonUserService();

    std::string GetUserId() { return userService->GetUserId(); }
    void SetUserId(const std::string& userId) { userService->SetUserId(userId); }
    std::string GetUserGroup() { return userService->GetUserGroup(); }
    void SetUserGroup(const std::string& userGroup) { userService->SetUserGroup(userGroup); }
    void Login(const QuillonCallbacks& callbacks) { userService->Login(callbacks); }
    void DebugLogin(const QuillonCallbacks& callbacks) { userService->DebugLogin(callbacks); }
    void UpdateEmail(const std::string& email, const QuillonCallbacks& callbacks) {
        userService->UpdateEmail(email, callbacks);
    }
    void UpdateUserName(const std::string& userName, const QuillonCallbacks& callbacks) {
        userService->UpdateUserName(userName, callbacks);
    }
    void UpdateAFConversionData(const std::string& conversionData, const QuillonCallbacks& callbacks) {
        userService->UpdateAFConversionData(conversionData, callbacks);
    }
    void SyncTime(const QuillonCallbacks& callbacks) { userService->SyncTime(callbacks); }
    void UpdateCurrentUserVIPState(int isVip, const QuillonCallbacks& callbacks) {
        userService->UpdateCurrentUserVIPState(isVip, callbacks);
    }
    void FetchBonus(const QuillonCallbacks& callbacks) { userService->FetchBonus(callbacks); }

private:
    std::unique_ptr<IQuillonUserService> userService;
};

}  // namespace kelvario
