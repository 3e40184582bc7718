/*
 * Provides in-process forms of six reporting SDKs that write their calls to AnalyticsJournal
 * instead of sending them anywhere. Each class derives from Sink, which adds the SDK's journal
 * name to every record and keeps user ids out. Calls that owe the game an answer, such as the
 * dependency check or the conversion data, post a fixed one through MainThread. AddJournalSdks
 * creates them all and puts them in the SdkPlatforms, where the game finds them by interface.
 */
#include "standins/reporting/journal_sdks.h"

#include "engine/core/main_thread.h"
#include "engine/platform/json.h"
#include "services/sdk/analytics_journal.h"
#include "services/sdk/reporting_sdks.h"
#include "services/sdk/sdk_platforms.h"

namespace kelvario {
namespace {

using std::string;

// What the stand-ins have in common: a name in the journal.
class Sink : public Tracked {
protected:
    // The pointer is stored, not the text, so the name must outlive the object; the classes below
    // pass string literals.
    explicit Sink(const char* name) : m_Name(name) {}

    // Events without parameters are recorded with a default Json.
    void Write(std::string_view event, const Json& parameters = Json()) const {
        AnalyticsJournal::Record(m_Name, event, parameters);
    }

    void WriteTexts(std::string_view event, const TextParameters& texts) const {
        // Starting from an object makes an empty set of texts an empty object, unlike the default
        // Json of Write.
        Json parameters = Json::object();
        for (const auto& [key, text] : texts) {
            parameters[key] = text;
        }
        Write(event, parameters);
    }

    // A user id is a credential, so the journal only says whether there was one.
    void WriteUserId(std::string_view event, const string& userId) const {
        // For "u1" the record is {"is_set": true}, for an empty id {"is_set": false}.
        Write(event, {{"is_set", !userId.empty()}});
    }

private:
    const char* m_Name;
};

// Sink is a private base here and in the classes below, so code that holds the SDK interface
// cannot reach the journal writers.
class CrashReporter final : public ICrashReporterSdk, Sink {
public:
    CrashReporter() : Sink("crash_reporter") {}

    void SetDebugMode(bool isDebug) override { Write("set_debug_mode", {{"debug", isDebug}}); }
    void Init(const string& appId) override { Write("init", {{"app_id", appId}}); }
    void EnableExceptionHandler() override { Write("enable_exception_handler"); }
    void SetUserId(const string& userId) override { WriteUserId("set_user_id", userId); }
};

class GameAnalytics final : public IGameAnalyticsSdk, Sink {
public:
    GameAnalytics() : Sink("game_analytics") {}

    void Start(const string& appKey, const string& channel) override {
        Write("start", {{"app_key", appKey}, {"channel", channel}});
    }
    void SetLogEnabled(bool isEnabled) override { Write("set_log_enabled", {{"enabled", isEnabled}}); }
    // The game's event name becomes the journal's event name directly, in the same space as fixed
    // names such as "start" or "buy".
    void Event(const string& name, const TextParameters& parameters) override { WriteTexts(name, parameters); }
    void SetUserLevel(int level) override { Write("set_user_level", {{"level", level}}); }
    void StartLevel(const string& level) override { Write("start_level", {{"level", level}}); }
    void FinishLevel(const string& level) override { Write("finish_level", {{"level", level}}); }
    void FailLevel(const string& level) override { Write("fail_level", {{"level", level}}); }
    void Buy(const string& item, int number, double price) override { Write("buy", Trade(item, number, price)); }
    void Use(const string& item, int number, double price) override { Write("use", Trade(item, number, price)); }
    void Pay(double money, int source, double coin) override {
        // The record names its values, since the order here, money, source, coin, differs from
        // that of OnGamePay in the tracker.
        Write("pay", {{"money", money}, {"source", source}, {"coin", coin}});
    }
    void Bonus(double price, int trigger) override { Write("bonus", {{"price", price}, {"trigger", trigger}}); }
    void ItemBonus(const string& item, int number, double price, int trigger) override {
        // Both bonus calls are recorded as "bonus"; this one can be told apart by its item and
        // number. Three items at price 2 with trigger 1 give item, number 3, price 2 and trigger
        // 1.
        Json parameters = Trade(item, number, price);
        parameters["trigger"] = trigger;
        Write("bonus", parameters);
    }

private:
    // Keeps the fields of buy, use and item bonus alike, so a change here alters all three
    // records.
    static Json Trade(const string& item, int number, double price) {
        return {{"item", item}, {"number", number}, {"price", price}};
    }
};

class SessionAnalytics final : public ISessionAnalyticsSdk, Sink {
public:
    SessionAnalytics() : Sink("session_analytics") {}

    void Start(const string& apiKey, const Options& options) override {
        // The options are laid out flat beside the key, so a new option appears in the journal
        // only when it is added here.
        Write("start", {{"api_key", apiKey},
                        {"crash_reporting", options.crashReporting},
                        {"log_enabled", options.logEnabled},
                        {"log_level", options.logLevel},
                        {"messaging", options.messaging}});
    }
    void SetVersionName(const string& version) override { Write("set_version_name", {{"version", version}}); }
};

class AppPlatformAnalytics final : public IAppPlatformAnalyticsSdk, Sink {
public:
    AppPlatformAnalytics() : Sink("app_platform") {}

    void CheckDependencies(DependencyCallback onChecked) override {
        Write("check_dependencies");
        // The check always succeeds, but the answer is posted, so the caller's code after
        // CheckDependencies runs before onChecked.
        MainThread::Post(this, std::bind_front(std::move(onChecked), true, "Available"));
    }
    void SetUserId(const string& userId) override { WriteUserId("set_user_id", userId); }
};

class SocialNetwork final : public ISocialNetworkSdk, Sink {
public:
    SocialNetwork() : Sink("social_network") {}

    // Stays false after Init returns, until the posted call below has run.
    bool IsInitialized() const override { return m_IsInitialized; }
    // It never covers the game.
    void Init(const Options& options, std::function<void(bool)> /*onHide*/, std::function<void()> onComplete) override {
        Write("init", {{"app_id", options.appId}, {"locale", options.locale}});
        MainThread::Post(this, [this, onComplete = std::move(onComplete)] {
            // Set before onComplete, so that a callback which asks IsInitialized gets true.
            m_IsInitialized = true;
            // Called without a test, so Init needs a non-empty onComplete.
            onComplete();
        });
    }
    void ActivateApp() override { Write("activate_app"); }
    void FetchDeferredAppLink(std::function<void(const string&)> onResult) override {
        Write("fetch_deferred_app_link");
        // The empty text stands for no link, and it is posted so that the result comes after the
        // call, as a fetched one would.
        MainThread::Post(this, std::bind_front(std::move(onResult), ""));
    }
    void LogAppEvent(const string& name, std::optional<float> valueToSum, const Json& parameters) override {
        // Copied because the value has to be added and the caller's parameters are const.
        Json all = parameters;
        if (valueToSum) {
            // A sum of 2.5 is stored as "value_to_sum": 2.5, replacing a parameter of that name.
            // Without a sum the key is not added.
            all["value_to_sum"] = *valueToSum;
        }
        Write(name, all);
    }

private:
    bool m_IsInitialized = false;
};

class Attribution final : public IAttributionSdk, Sink {
public:
    Attribution() : Sink("attribution") {}

    // The same on every device, so it cannot tell installations apart.
    string DeviceId() const override { return "local-device"; }
    void SetIsDebug(bool isDebug) override { Write("set_is_debug", {{"debug", isDebug}}); }
    void SetCustomerUserId(const string& userId) override { WriteUserId("set_customer_user_id", userId); }
    void Init(const string& developerKey, const string& appId, Owner owner, IConversionListener& listener) override {
        Write("init", {{"developer_key", developerKey}, {"app_id", appId}});
        // The listener is kept together with its owner, not owned here. A second Init replaces it.
        m_Listener = {&listener, std::move(owner)};
    }
    // No campaign brought this player here.
    void Start() override {
        Write("start");
        // Init has to come before Start; without a listener, Start is only journalled and no
        // conversion data follows.
        if (m_Listener) {
            // The handle is both the owner of the posted call and copied into it, so a later Init
            // does not redirect an answer already on its way.
            MainThread::Post(m_Listener, [listener = m_Listener] {
                // The data is JSON text, and "organic" is the status of an install that no
                // campaign is credited with.
                listener->OnConversionDataSuccess(R"({"af_status":"organic"})");
            });
        }
    }
    void SendEvent(const string& name, const TextParameters& values) override { WriteTexts(name, values); }

private:
    Handle<IConversionListener> m_Listener;
};

}  // namespace

// Replaces whatever these six members held and leaves AdMediation, Store and Java untouched.
void AddJournalSdks(SdkPlatforms& sdks) {
    sdks.CrashReporter = std::make_shared<CrashReporter>();
    sdks.GameAnalytics = std::make_shared<GameAnalytics>();
    sdks.SessionAnalytics = std::make_shared<SessionAnalytics>();
    sdks.AppPlatformAnalytics = std::make_shared<AppPlatformAnalytics>();
    sdks.SocialNetwork = std::make_shared<SocialNetwork>();
    sdks.Attribution = std::make_shared<Attribution>();
}

}  // namespace kelvario
