#pragma once

#include "services/publisher/quillon_singleton.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace kelvario {

// The publisher's SDK as a platform provides it.
class IQuillonSdk {
public:
    virtual ~IQuillonSdk() = default;

    virtual void InitializedSdk() = 0;
    // The callback may be empty, and may run on any thread.
    virtual void InitializedSdk(std::function<void()> sdkInitializedEvent) = 0;
    virtual void SetVerboseLogging(bool isVerboseLogging) = 0;
    virtual bool isVerboseLogging() = 0;
    virtual void SetTestMode(bool isTestMode) = 0;
    virtual bool isTestMode() = 0;
    virtual void ShowIDFAView(std::string_view name) = 0;
};

// The game's way to the publisher's SDK, which is started once and holds two settings.
class QuillonSdk : public QuillonSingleton<QuillonSdk> {
public:
    static constexpr std::string_view VERSION = "2.0.0";

    QuillonSdk();

    void InitializeSdk() { sdk->InitializedSdk(); }
    void InitializeSdk(std::function<void()> onReady) { sdk->InitializedSdk(std::move(onReady)); }
    void SetVerboseLogging(bool isVerboseLogging) { sdk->SetVerboseLogging(isVerboseLogging); }
    bool IsVerboseLogging() { return sdk->isVerboseLogging(); }
    void SetTestMode(bool isTestMode) { sdk->SetTestMode(isTestMode); }
    bool IsTestMode() { return sdk->isTestMode(); }
    // Asks for the consent to tracking, on platforms that have such a view.
    void ShowIDFAView(std::string_view name) { sdk->ShowIDFAView(name); }

private:
    std::unique_ptr<IQuillonSdk> sdk;
};

}  // namespace kelvario
