#pragma once

#include "framework/base/framework_component.h"
#include "services/sdk/reporting_sdks.h"

#include <cstdint>
#include <memory>
#include <string>

namespace kelvario {

class LoopTimer;
class SceneObject;
class Text;

// Starts every outside SDK, then logs the player in until that succeeds. It also keeps the loading view up for as
// long as the game starts.
class GameSdkInitComponent final : public FrameworkComponent, public IConversionListener {
public:
    Handle<SceneObject> _loadingViewObj;
    Handle<Text> _loadingText;

    // Makes the view from its template, hidden, in place of an earlier one.
    void BuildLoadingView();
    void ShowLoading();
    void HideLoading();

    // GameSdkInitCompleteEventArgs follows once the publisher's SDK is ready. The game never waits for the login.
    void StartInit();

    void InitQNUserId();
    void InitComplete(bool result);
    void UpdateAFData();
    void LoginComplete(bool result, const std::string& msg);

    void OnConversionDataSuccess(const std::string& conversionData) override;

protected:
    void OnCreate() override;

private:
    static constexpr int kImmediateRetries = 3;

    void ShowNextDots();
    // An SDK that fails is logged and left out.
    bool TryToStart(std::string_view sdkName, void (GameSdkInitComponent::*start)());
    void StartGameAnalytics();
    void StartSessionAnalytics();
    void StartSocialNetwork();
    void StartAppPlatformAnalytics();
    void StartAds();
    void StartAttribution();
    void StartPublisherSdk();
    void OnPublisherSdkReady();
    void OnLoginEnded(bool result, const std::string& msg);

    std::shared_ptr<LoopTimer> _progressTimer;
    int _progressCount = 0;
    std::string _afData;
    std::int64_t _loginStartTime = 0;
    bool _isInDebug = false;
    int _retryAttempt = kImmediateRetries;
};

}  // namespace kelvario
