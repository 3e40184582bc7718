#pragma once

#include "engine/core/log.h"
#include "services/publisher/quillon_sdk.h"

namespace kelvario {

// The publisher's SDK where there is no Java side: it keeps its two settings and is ready at once.
class QuillonSdkEditor final : public IQuillonSdk {
public:
    void InitializedSdk() override {}
    void InitializedSdk(std::function<void()> sdkInitializedEvent) override {
        if (sdkInitializedEvent) {
            sdkInitializedEvent();
        }
    }
    void SetVerboseLogging(bool isVerboseLogging) override { verboseLogging = isVerboseLogging; }
    bool isVerboseLogging() override { return verboseLogging; }
    void SetTestMode(bool isTestMode) override { testmode = isTestMode; }
    bool isTestMode() override { return testmode; }
    void ShowIDFAView(std::string_view name) override { Log::Info("Editor:{}", name); }
    // The user service keeps the id.
    void SetUserId(const std::string&) {}

private:
    bool testmode = false;
    bool verboseLogging = false;
};

}  // namespace kelvario
