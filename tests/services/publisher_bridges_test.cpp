/*
 * Checks that the logger, the publisher SDK and its user service turn C++ calls into the right
 * Java calls, without a Java machine. RecordingJava is installed as the bridge in Sdks().Java; the
 * objects it hands out carry their own Java expression as text, and calling a method on one adds
 * the whole expression to a shared list. Callbacks from Java go the other way: the test invokes
 * the handler of the newest proxy by hand. With no bridge installed, the logger writes to the
 * analytics journal instead.
 */
#include "engine/platform/json.h"
#include "services/publisher/qn_logger_sdk.h"
#include "services/publisher/quillon_sdk.h"
#include "services/publisher/quillon_user_service.h"
#include "services/publisher/sdk_utils_android.h"
#include "services/sdk/analytics_journal.h"
#include "services/sdk/sdk_platforms.h"
#include "support/engine_test.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace kelvario {
namespace {

using testing::ElementsAre;

// A Java side that writes down each call as the expression it would be in Java.
class RecordingJava final : public JavaBridge {
public:
    std::vector<std::string> calls;
    // A new proxy overwrites it, so a test must fire the callbacks of one request before it starts
    // the next.
    ProxyHandler lastProxy;

    // Keeps what follows the last dot. A name without a dot stays whole, because rfind then gives
    // npos and npos + 1 wraps to 0. A nested class keeps its outer name, since $ is no dot.
    JavaRef FindClass(std::string_view name) override { return Named(std::string(name.substr(name.rfind('.') + 1))); }
    JavaRef NewObject(std::string_view className, const JavaArguments& arguments) override {
        return Named(fmt::format("{}({})", className.substr(className.rfind('.') + 1), Describe(arguments)));
    }
    JavaRef NewProxy(std::string_view interfaceName, ProxyHandler handler) override {
        lastProxy = std::move(handler);
        return FindClass(interfaceName);
    }

private:
    struct Expression final : JavaObject {
        Expression(RecordingJava& java, std::string text) : java(java), text(std::move(text)) {}

        JavaValue GetStatic(std::string_view field) override { return java.Named(fmt::format("{}.{}", text, field)); }
        JavaValue CallStatic(std::string_view method, const JavaArguments& arguments) override {
            // The one static call expected of the bridges is getInstance with the current
            // activity. It returns the class text unchanged, so later calls read
            // QNLoggerSDK.setDebugMode(true) with no getInstance in between.
            EXPECT_EQ(fmt::format("{}({})", method, Describe(arguments)), "getInstance(Player.currentActivity)");
            return java.Named(text);
        }
        JavaValue Call(std::string_view method, const JavaArguments& arguments) override {
            const std::string call = fmt::format("{}.{}({})", text, method, Describe(arguments));
            // These two getters only lead to another object, so they are not recorded on their own
            // and appear as the prefix of the next call.
            if (method == "getSettings" || method == "getUserService") {
                return java.Named(call);
            }
            java.calls.push_back(call);
            // Methods starting with "is" answer true and the others a string, setters included;
            // the checks of IsVerboseLogging and GetCustomerUserId rely on these two values.
            return method.starts_with("is") ? JavaValue(true) : JavaValue(std::string("answer"));
        }

        RecordingJava& java;
        std::string text;
    };

    JavaRef Named(std::string text) { return std::make_shared<Expression>(*this, std::move(text)); }

    static std::string Describe(const JavaArguments& arguments) {
        const auto describe = []<typename T>(const T& value) -> std::string {
            if constexpr (std::is_same_v<T, JavaRef>) {
                // The cast needs a non-null reference made by Named, which holds for whatever this
                // bridge hands out.
                return static_cast<Expression&>(*value).text;
            } else if constexpr (std::is_same_v<T, std::monostate>) {
                return "null";
            } else {
                // The suffix tells a Java long from an int: the register time 5 reads 5L, while
                // the VIP state 1 stays 1.
                return fmt::format("{}{}", value, std::is_same_v<T, std::int64_t> ? "L" : "");
            }
        };
        std::vector<std::string> texts;
        for (const JavaValue& argument : arguments) {
            texts.push_back(std::visit(describe, argument));
        }
        return fmt::format("{}", fmt::join(texts, ", "));
    }
};

class PublisherBridgesTest : public EngineTest {
protected:
    static RecordingJava& UseJava() {
        const auto java = std::make_shared<RecordingJava>();
        // Sdks() keeps the bridge alive, so the returned reference holds only until Java is
        // replaced there.
        Sdks().Java = java;
        return *java;
    }
};

TEST_F(PublisherBridgesTest, TheLoggerCallsItsJavaLibrary) {
    RecordingJava& java = UseJava();
    QNLoggerSDK& logger = QNLoggerSDK::Instance();
    logger.SetAdMediation(LoggerMediationProvider::max);
    logger.SetIsDebugMode(true);
    logger.SetIDFA("ignored");
    logger.SetUserRegisterTime(5);
    logger.LogEvent("empty", nullptr);
    logger.LogEvent("tap", {{"n", 1}, {"ok", true}});
    // The format name is matched by case: "inter" becomes UnKnown, "INTER" becomes Interstitial.
    logger.LogAdImpression({QNLoggerSDK::ReformMaxAdFormat("inter"), "unit", "net", "place", 0.5, "USD"});
    logger.LogAdClick({QNLoggerSDK::ReformMaxAdFormat("INTER"), "unit", "net", "place", 0.5, "USD"});
    EXPECT_EQ(logger.GetCustomerUserId(), "answer");
    EXPECT_THAT(java.calls,
                ElementsAre("QNLoggerSDK.setAdMediation(max)", "QNLoggerSDK.setDebugMode(true)",
                            "QNLoggerSDK.setUserRegisterTime(5L)", "QNLoggerSDK.logEvent(empty, String({}))",
                            R"(QNLoggerSDK.logEvent(tap, String({"n":1,"ok":true})))",
                            "QNLoggerSDK.logAdImpression(LoggerAdFormat.UnKnown, unit, net, place, 0.5, USD)",
                            "QNLoggerSDK.logAdClick(LoggerAdFormat.Interstitial, unit, net, place, 0.5, USD)",
                            "QNLoggerSDK.getCustomerUserId()"));

    java.calls.clear();
    // Booleans and numbers are boxed, even the integer 2 as a Double, while strings go in bare, in
    // the order of the input.
    SDKUtilsAndroid::ConvertDictionaryToJavaMap(java, {{"b", false}, {"s", "x"}, {"n", 2}});
    EXPECT_THAT(java.calls,
                ElementsAre("HashMap().put(b, Boolean(false))", "HashMap().put(s, x)", "HashMap().put(n, Double(2))"));
    EXPECT_THROW(SDKUtilsAndroid::ConvertDictionaryToJavaMap(java, {{"none", nullptr}}), std::invalid_argument);
}

TEST_F(PublisherBridgesTest, JavaCallsBackThroughProxies) {
    RecordingJava& java = UseJava();
    std::vector<std::string> heard;
    QuillonSdk::Instance().ShowIDFAView("Kelvario");
    QuillonSdk::Instance().InitializeSdk([&] { heard.emplace_back("ready"); });
    java.lastProxy("onSdkInitialized", {});
    EXPECT_TRUE(QuillonSdk::Instance().IsVerboseLogging());

    QuillonUserService& users = QuillonUserService::Instance();
    users.DebugLogin({});
    users.Login(
        {.success = [&](const std::string& result, int code) { heard.push_back(result + std::to_string(code)); }});
    // Login was given no failure callback, so this must pass silently, and the success after it is
    // still delivered. onFail takes the code first, onSuccess the text first.
    java.lastProxy("onFail", {1, std::string("nobody listens")});
    java.lastProxy("onSuccess", {std::string("reply"), 200});
    users.UpdateCurrentUserVIPState(
        1, {.failed = [&](int code, const std::string& text) { heard.push_back(text + std::to_string(code)); }});
    java.lastProxy("onFail", {-1, std::string("offline")});

    EXPECT_THAT(heard, ElementsAre("ready", "reply200", "offline-1"));
    EXPECT_THAT(java.calls, ElementsAre("QuillonSdk.initializeSdk(QuillonSdk$SdkInitializationListener)",
                                        "QuillonSdk.getSettings().isVerboseLoggingEnabled()",
                                        "QuillonSdk.getUserService().login(IResult)",
                                        "QuillonSdk.getUserService().updateCurrentUserVIPState(1, IResult)"));
}

TEST_F(PublisherBridgesTest, WithoutJavaTheLoggerWritesTheJournal) {
    std::vector<std::string> lines;
    AnalyticsJournal::SetObserver([&](const Json& entry) { lines.push_back(entry.dump()); });
    QNLoggerSDK::Instance().LogEvent("empty", nullptr);
    QNLoggerSDK::Instance().LogEvent("tap", {{"n", 1}});
    EXPECT_THAT(lines, ElementsAre(R"({"sink":"logger","event":"empty","params":{}})",
                                   R"({"sink":"logger","event":"tap","params":{"n":1}})"));
}

}  // namespace
}  // namespace kelvario
