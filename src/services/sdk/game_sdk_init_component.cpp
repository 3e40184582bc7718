/*
 * Starts the outside SDKs one after another and runs the login that follows the publisher's SDK.
 * StartInit isolates each start, so that one exception does not stop the others. Once the
 * publisher's SDK is ready, the completion event fires and the login begins; each end of a login
 * comes back through OnLoginEnded, which passes on the user's data and has LoginComplete arrange a
 * retry after a failure. Attribution data may arrive before or after a login, so it is kept in
 * _afData and sent at both moments.
 */
#include "services/sdk/game_sdk_init_component.h"

#include "data/constant.h"
#include "data/player/user_game_data_component.h"
#include "data/remote/user_info_cache.h"
#include "engine/core/assets.h"
#include "engine/core/guarded.h"
#include "engine/core/log.h"
#include "engine/core/main_thread.h"
#include "engine/core/product.h"
#include "engine/platform/codecs.h"
#include "engine/platform/json.h"
#include "engine/scene/object_template.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "framework/config/config_component.h"
#include "framework/event/event_component.h"
#include "game/game_events.h"
#include "services/ads/ads_show_component.h"
#include "services/analytics/behavior_tracker_util.h"
#include "services/publisher/qn_logger_sdk.h"
#include "services/publisher/quillon_sdk.h"
#include "services/sdk/facebook_initializer.h"
#include "services/sdk/sdk_platforms.h"
#include "services/sdk/umeng_behavior_tracker_internal.h"
#include "services/user/user_client_controller.h"
#include "util/time/time_utils.h"
#include "util/time/timer.h"

namespace kelvario {
namespace {

namespace ConfigKeys = Constant::DefaultConfig;

constexpr float kDotSeconds = 0.5F;
constexpr int kMostDots = 3;
constexpr float kLateRetrySeconds = 20;

// A key that is not configured gives empty text, which is passed on to the SDK as it is.
std::string Configured(std::string_view key) {
    return GameComponentCenter::Config->GetString(key, "");
}

}  // namespace

KV_REGISTER_COMPONENT(GameSdkInitComponent);

void GameSdkInitComponent::OnCreate() {
    FrameworkComponent::OnCreate();
    // The SDK starts below read this flag, so StartInit has to come after OnCreate; before it, the
    // flag is still false.
    _isInDebug = Product::kIsDebugBuild;
}

void GameSdkInitComponent::BuildLoadingView() {
    SceneObject& view = Instantiate(*Assets::LoadNamed<ObjectTemplate>("Loading/LoadingView"));
    if (_loadingViewObj) {
        _loadingViewObj->Destroy();
    }
    // Both handles change together, so that the dots are written to the new view and not to the
    // one just destroyed.
    _loadingViewObj = view;
    _loadingText = view.GetComponentInChildren<Text>(true);
}

void GameSdkInitComponent::ShowLoading() {
    // Without a built view there is nothing to show, and no timer is started that would need the
    // text.
    if (!_loadingViewObj || !_loadingText) {
        return;
    }
    _loadingViewObj->SetActive(true);
    _loadingText->Object().SetActive(true);
    // A repeated call replaces the running timer; two of them would advance the dots twice as
    // fast.
    Timer::Cancel(_progressTimer);
    _progressTimer = TimerExtensions::LoopAction(
        this, kDotSeconds, [this] { ShowNextDots(); }, {}, false, true);
}

void GameSdkInitComponent::ShowNextDots() {
    // The count runs 0, 1, 2, 3 and back to 0: (3 + 1) % 4 = 0. The text goes from "Loading" to
    // "Loading..." and starts over, one step every half second.
    _loadingText->SetText("Loading" + std::string(static_cast<std::size_t>(_progressCount), '.'));
    _progressCount = (_progressCount + 1) % (kMostDots + 1);
}

void GameSdkInitComponent::HideLoading() {
    if (_loadingViewObj) {
        _loadingViewObj->SetActive(false);
    }
    // The exchange empties the member along with the cancelling, so no ended timer is left in it.
    // With the count at 0, the next showing begins without dots.
    Timer::Cancel(std::exchange(_progressTimer, nullptr));
    _progressCount = 0;
}

void GameSdkInitComponent::StartInit() {
    TryToStart("game analytics", &GameSdkInitComponent::StartGameAnalytics);
    TryToStart("session analytics", &GameSdkInitComponent::StartSessionAnalytics);
    TryToStart("social-network", &GameSdkInitComponent::StartSocialNetwork);
    TryToStart("app-platform analytics", &GameSdkInitComponent::StartAppPlatformAnalytics);
    TryToStart("ad-mediation", &GameSdkInitComponent::StartAds);
    TryToStart("attribution", &GameSdkInitComponent::StartAttribution);
    if (!TryToStart("publisher's", &GameSdkInitComponent::StartPublisherSdk)) {
        // The game is waiting for this event, and plays well enough without the SDK.
        InitComplete(false);
    }
}

// Only an exception thrown during the start itself counts as a failure here. What an SDK reports
// later, through a callback, does not change the result.
bool GameSdkInitComponent::TryToStart(std::string_view sdkName, void (GameSdkInitComponent::*start)()) {
    try {
        (this->*start)();
        return true;
    } catch (const std::exception& error) {
        Log::Error("The {} SDK did not start: {}", sdkName, error.what());
        return false;
    }
}

void GameSdkInitComponent::StartGameAnalytics() {
    if (const auto& sdk = Sdks().GameAnalytics) {
        UmengBehaviorTrackerInternal(*sdk).Config(Configured(ConfigKeys::UmengApiKey), _isInDebug, "default");
    }
}

void GameSdkInitComponent::StartSessionAnalytics() {
    if (const auto& sdk = Sdks().SessionAnalytics) {
        const ISessionAnalyticsSdk::Options options{
            .crashReporting = true,
            .logEnabled = _isInDebug,
            .logLevel = ISessionAnalyticsSdk::LogLevel::Verbose,
            .messaging = true,
        };
        sdk->Start(Configured(ConfigKeys::FlurryApiKey), options);
        sdk->SetVersionName(Product::kVersion);
    }
}

void GameSdkInitComponent::StartSocialNetwork() {
    // The temporary is enough, as its constructor makes the request and the callbacks are static.
    FacebookInitializer{Configured(ConfigKeys::FacebookApiKey)};
}

void GameSdkInitComponent::StartAppPlatformAnalytics() {
    if (!Sdks().AppPlatformAnalytics) {
        return;
    }
    // The user id is set only after the check has succeeded. The callback captures nothing, so it
    // does not depend on this component still being there.
    Sdks().AppPlatformAnalytics->CheckDependencies([](bool isAvailable, const std::string& statusName) {
        if (isAvailable) {
            Log::Info("The app-platform analytics SDK is ready.");
            Sdks().AppPlatformAnalytics->SetUserId(QNLoggerSDK::Instance().GetCustomerUserId());
        } else {
            Log::Error("The app-platform analytics SDK lacks its dependencies: {}", statusName);
        }
    });
}

void GameSdkInitComponent::StartAds() {
    GameComponentCenter::AdsShow->Init();
}

void GameSdkInitComponent::StartAttribution() {
    if (const auto& sdk = Sdks().Attribution) {
        // The debug flag and the user id are set before Init and Start, so that both are in place
        // when the SDK begins to work.
        sdk->SetIsDebug(_isInDebug);
        sdk->SetCustomerUserId(QNLoggerSDK::Instance().GetCustomerUserId());
        // The developer key is configured as Base64 text and must be decoded; the app id is used
        // as configured. This component is passed twice, as the owner that limits the listener's
        // life and as the listener.
        sdk->Init(Base64::Decode(Configured(ConfigKeys::AppsFlyerApiKey)), Configured(ConfigKeys::AppsFlyerIosId), this,
                  *this);
        sdk->Start();
    }
}

void GameSdkInitComponent::StartPublisherSdk() {
    QuillonSdk& sdk = QuillonSdk::Instance();
    sdk.SetTestMode(_isInDebug);
    sdk.SetVerboseLogging(_isInDebug);
    // The SDK calls back on a thread of its own, and the login touches the preferences.
    sdk.InitializeSdk([this, self = Owner(this)] {
        Log::Info("QuillonSdk Init Completed!");
        MainThread::Post(self, [this] { OnPublisherSdkReady(); });
    });
}

void GameSdkInitComponent::OnPublisherSdkReady() {
    // An id that is already cached goes to the loggers now, ahead of the login, which may take
    // long or fail.
    Guarded([this] { InitQNUserId(); });
    InitComplete(true);

    UserClientController& client = UserClientController::Instance();
    // The handler is connected and the start time taken before Start, so that a login that ends at
    // once is still heard and measured.
    client.OnLoginComplete.Connect(this, &GameSdkInitComponent::OnLoginEnded);
    _loginStartTime = TimeUtils::GetCurrentUTSeconds();
    client.SetUserGroup(std::to_string(Player().UserGroup()));
    client.Start();
}

void GameSdkInitComponent::InitQNUserId() {
    const std::optional<UserInfo>& user = UserInfoCache::Instance().User();
    // Without a cached user or with an empty id, the loggers keep the id they have.
    if (!user || user->user_id.empty()) {
        return;
    }
    QNLoggerSDK::Instance().SetUserId(user->user_id);
    if (Sdks().CrashReporter) {
        Sdks().CrashReporter->SetUserId(user->user_id);
    }
}

void GameSdkInitComponent::InitComplete(bool result) {
    GameComponentCenter::Event->Fire(this, GameSdkInitCompleteEventArgs::Create(result));
}

void GameSdkInitComponent::UpdateAFData() {
    // Empty means that no conversion data has arrived yet; OnConversionDataSuccess calls this
    // again when it does.
    if (!_afData.empty()) {
        UserClientController::Instance().UpdateAFConversionData(_afData);
    }
}

void GameSdkInitComponent::OnLoginEnded(bool result, const std::string& msg) {
    // This happens after a failed login as well. LoginComplete comes last because it may start the
    // next login.
    UpdateAFData();
    InitQNUserId();
    LoginComplete(result, msg);
}

void GameSdkInitComponent::LoginComplete(bool result, const std::string& msg) {
    // Failed attempts are tracked too, and the time counts from the first attempt, as retries do
    // not reset it. With a start at 100, a failure at 103 reports 3 seconds and a success at 110
    // reports 10.
    BehaviorTrackerUtil::TrackLoginResultEvent(result, TimeUtils::GetCurrentUTSeconds() - _loginStartTime, msg);
    if (result) {
        return;
    }
    // The first failure and the next two each use up one of the three immediate retries. From the
    // fourth failure on, each new attempt waits 20 seconds, without a limit, since the counter is
    // not refilled.
    if (_retryAttempt > 0) {
        --_retryAttempt;
        UserClientController::Instance().Start();
    } else {
        TimerExtensions::DelayAction(this, kLateRetrySeconds, [] { UserClientController::Instance().Start(); });
    }
}

void GameSdkInitComponent::OnConversionDataSuccess(const std::string& conversionData) {
    // The raw text is kept and forwarded before it is parsed, so even text that is not valid JSON
    // is passed on.
    _afData = conversionData;
    UpdateAFData();

    const std::string status = JsonUtility::GetString(JsonUtility::Parse(conversionData).value_or(Json()), "af_status");
    // Any other status leaves the user type as it was.
    if (status == "organic") {
        UserInfoCache::Instance().SetUserType("good_user");
    } else if (status == "non-organic") {
        UserInfoCache::Instance().SetUserType("money_user");
    }
}

}  // namespace kelvario
