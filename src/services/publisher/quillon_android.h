#pragma once

#include "services/publisher/quillon_sdk.h"
#include "services/publisher/quillon_user_service.h"
#include "services/publisher/sdk_utils_android.h"

namespace kelvario {

// The publisher's SDK on Android. Nothing is cached: the Java side may change its own settings.
class QuillonSdkAndroid final : public IQuillonSdk {
public:
    explicit QuillonSdkAndroid(std::shared_ptr<JavaBridge> java);

    void InitializedSdk() override { m_Sdk.Call("initializeSdk"); }
    void InitializedSdk(std::function<void()> sdkInitializedEvent) override;
    void SetVerboseLogging(bool isVerboseLogging) override { CallSettings("setVerboseLogging", {isVerboseLogging}); }
    bool isVerboseLogging() override { return std::get<bool>(CallSettings("isVerboseLoggingEnabled")); }
    void SetTestMode(bool isTestMode) override { CallSettings("setTestMode", {isTestMode}); }
    bool isTestMode() override { return std::get<bool>(CallSettings("isTestMode")); }
    void ShowIDFAView(std::string_view name) override;
    // The user service keeps the id.
    void SetUserId(const std::string&) {}

private:
    JavaValue CallSettings(std::string_view method, const JavaArguments& arguments = {});

    JavaFacade m_Sdk;
};

// The publisher's user service on Android. Its callbacks run on Java's threads.
class QuillonUserServiceAndroid final : public IQuillonUserService {
public:
    explicit QuillonUserServiceAndroid(std::shared_ptr<JavaBridge> java);

    std::string GetUserId() override { return JavaText(Call("getUserId")); }
    void SetUserId(const std::string& userId) override { Call("setUserId", {userId}); }
    std::string GetUserGroup() override { return JavaText(Call("getUserGroup")); }
    void SetUserGroup(const std::string& userGroup) override { Call("setUserGroup", {userGroup}); }
    void Login(const QuillonCallbacks& callbacks) override { Call("login", {QuillonResultProxy(callbacks)}); }
    // The Java library has no such call.
    void DebugLogin(const QuillonCallbacks&) override {}
    void UpdateEmail(const std::string& email, const QuillonCallbacks& callbacks) override {
        Call("updateEmail", {email, QuillonResultProxy(callbacks)});
    }
    void UpdateUserName(const std::string& userName, const QuillonCallbacks& callbacks) override {
        Call("updateUserName", {userName, QuillonResultProxy(callbacks)});
    }
    void UpdateAFConversionData(const std::string& conversionData, const QuillonCallbacks& callbacks) override {
        Call("updateAFConversionData", {conversionData, QuillonResultProxy(callbacks)});
    }
    void SyncTime(const QuillonCallbacks& callbacks) override { Call("syncTime", {QuillonResultProxy(callbacks)}); }
    void UpdateCurrentUserVIPState(int isVip, const QuillonCallbacks& callbacks) override {
        Call("updateCurrentUserVIPState", {isVip, QuillonResultProxy(callbacks)});
    }
    void FetchBonus(const QuillonCallbacks& callbacks) override { Call("fetchBonus", {QuillonResultProxy(callbacks)}); }

private:
    JavaValue Call(std::string_view method, const JavaArguments& arguments = {});
    JavaRef QuillonResultProxy(const QuillonCallbacks& callbacks);

    JavaFacade m_Sdk;
};

}  // namespace kelvario
