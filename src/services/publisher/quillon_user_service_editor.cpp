#include "services/publisher/quillon_user_service_editor.h"

#include "engine/core/assets.h"
#include "engine/core/clocks.h"
#include "engine/core/log.h"
#include "engine/platform/codecs.h"
#include "engine/platform/json.h"
#include "engine/platform/preferences.h"
#include "services/publisher/publisher_loggers.h"
#include "services/service_settings.h"
#include "services/user/service_protocol.h"
#include "services/user/service_request.h"

namespace kelvario {
namespace {

namespace EndpointConst {
constexpr std::string_view kSignUp = "/user-api/user/sign-in";
constexpr std::string_view kLogin = "/user-api/user/login/{user_id}";
constexpr std::string_view kUpdateUserData = "/user-api/user/{user_id}";
constexpr std::string_view kUpdateAFConversionData = "/user-api/user/{user_id}/attribution-info";
constexpr std::string_view kTime = "/user-api/time";
constexpr std::string_view kBonusFeed = "/user-api/bonus-feed/fetch/{user_id}";
}  // namespace EndpointConst

constexpr const char* kDeviceInfoAsset = "RemoteData/quillon_editor_simulator_device_info_android.json";
constexpr std::string_view kSdkVersion = "4.3";
constexpr std::string_view kServiceTag = "UserService";
constexpr std::string_view kConnectionTag = "ConnectionManager";
constexpr const char* kUnreadableReply = "unreadable reply";
constexpr double kTimeoutSeconds = 20;
constexpr double kMillisecondsPerSecond = 1000;

// A request on its way. The endpoint keeps "{user_id}" in place of the id, which stays out of the log.
struct Call {
    std::string endpoint;
    std::string method;
    std::int64_t startTime;
    QuillonCallbacks callbacks;

    std::string Outcome(std::string_view verdict, std::string_view returned) const {
        const double elapsed = static_cast<double>(WallClock::UnixMilliseconds() - startTime) / kMillisecondsPerSecond;
        return fmt::format("{} {} returned {} in {:.2f}'s to \"{}\"", verdict, method, returned, elapsed, endpoint);
    }

    void Fail(const HttpReply& reply, int code, const std::string& message) const {
        QuillonLogger.E(kConnectionTag, Outcome("Failed", reply.body));
        callbacks.Fail(code, message);
    }

    void FailToRead(const std::exception& error) const {
        QuillonLogger.E(kConnectionTag, fmt::format("unable to parese response form \"{}\"", endpoint), error);
        callbacks.Fail(QuillonUserServiceEditor::kUnreadableCode, kUnreadableReply);
    }
};

void OnReply(const Call& call, const HttpReply& reply) {
    if (!reply.IsSuccess() && reply.body.empty()) {
        call.Fail(reply, QuillonUserServiceEditor::kNoNetworkCode, "no network");
        return;
    }
    const Json envelope = JsonUtility::Parse(reply.body).value_or(Json());
    const std::optional<int> code = JsonUtility::AsInt(JsonUtility::Member(envelope, "code"));
    if (!code) {
        call.FailToRead(std::runtime_error("The reply has no code."));
        return;
    }
    if (!reply.IsSuccess() || code != ServiceProtocol::kSuccessCode) {
        call.Fail(reply, *code, JsonUtility::GetString(envelope, "message"));
        return;
    }

    QuillonLogger.D(kConnectionTag, call.Outcome("Successful", std::to_string(reply.status)));
    std::string result;
    try {
        result = ServiceProtocol::Decrypt(JsonUtility::GetString(envelope, "data"), ServiceSettings::PayloadKey());
    } catch (const CodecError& error) {
        call.FailToRead(error);
        return;
    }
    call.callbacks.Succeed(result, reply.status);
}

}  // namespace

QuillonUserServiceEditor::QuillonUserServiceEditor() : userId(Preferences::GetString(kUserIdPreferenceKey)) {}

void QuillonUserServiceEditor::SetUserId(const std::string& id) {
    if (!userId.empty()) {
        QuillonLogger.W(kServiceTag, "already has a persist user id, ignore the set");
        return;
    }
    QuillonLogger.D(kServiceTag, "set user id from the client : " + id);
    StoreUserId(id);
}

void QuillonUserServiceEditor::StoreUserId(const std::string& id) {
    // An empty one would lose the account.
    if (!id.empty()) {
        userId = id;
        Preferences::SetString(kUserIdPreferenceKey, id);
        Preferences::Save();
    }
}

Json QuillonUserServiceEditor::SimulateDeviceInfo() const {
    Json device = JsonUtility::ParseObject(Assets::Read(Assets::Root() + kDeviceInfoAsset)).value_or(Json::object());
    device["user_group"] = userGroup;
    QuillonLogger.D(kServiceTag, "Collecting the device info : " + JsonUtility::Write(device));
    return device;
}

void QuillonUserServiceEditor::Login(const QuillonCallbacks& callbacks) {
    const auto onSuccess = [this, callbacks](const std::string& result, int code) {
        const std::optional<Json> reply = JsonUtility::ParseObject(result);
        if (!reply) {
            callbacks.Fail(kUnreadableCode, kUnreadableReply);
            return;
        }
        StoreUserId(JsonUtility::GetString(JsonUtility::Member(*reply, "user"), "user_id"));
        callbacks.Succeed(result, code);
    };
    Request(userId.empty() ? EndpointConst::kSignUp : EndpointConst::kLogin, SimulateDeviceInfo(),
            {onSuccess, callbacks.failed});
}

void QuillonUserServiceEditor::DebugLogin(const QuillonCallbacks& callbacks) {
    Request(EndpointConst::kSignUp, SimulateDeviceInfo(), callbacks);
}

void QuillonUserServiceEditor::UpdateEmail(const std::string& email, const QuillonCallbacks& callbacks) {
    UpdateUserData({{"email", email}}, EndpointConst::kUpdateUserData, callbacks);
}

void QuillonUserServiceEditor::UpdateUserName(const std::string& userName, const QuillonCallbacks& callbacks) {
    UpdateUserData({{"user_name", userName}}, EndpointConst::kUpdateUserData, callbacks);
}

void QuillonUserServiceEditor::UpdateAFConversionData(const std::string& conversionData,
                                                      const QuillonCallbacks& callbacks) {
    UpdateUserData({{"conversion_data", conversionData}}, EndpointConst::kUpdateAFConversionData, callbacks);
}

void QuillonUserServiceEditor::UpdateCurrentUserVIPState(int isVip, const QuillonCallbacks& callbacks) {
    UpdateUserData({{"vip_user", isVip}}, EndpointConst::kUpdateUserData, callbacks);
}

void QuillonUserServiceEditor::UpdateUserData(const Json& changes, std::string_view endpoint,
                                              const QuillonCallbacks& callbacks) {
    if (userId.empty()) {
        QuillonLogger.E(kServiceTag,
                        fmt::format("update {} failed, because don't find the persistent user, please login first",
                                    JsonUtility::Write(changes)));
        callbacks.Fail(kNoLocalUserCode, "Local user not found, please login first.");
        return;
    }
    Request(endpoint, changes, callbacks);
}

void QuillonUserServiceEditor::SyncTime(const QuillonCallbacks& callbacks) {
    const auto onSuccess = [callbacks](const std::string& result, int code) {
        const Json reply = JsonUtility::Parse(result).value_or(Json());
        if (const auto timestamp = JsonUtility::AsString(JsonUtility::Member(reply, "server_timestamp"))) {
            callbacks.Succeed(*timestamp, code);
        }
    };
    Request(EndpointConst::kTime, nullptr, {onSuccess, callbacks.failed});
}

void QuillonUserServiceEditor::FetchBonus(const QuillonCallbacks& callbacks) {
    Request(EndpointConst::kBonusFeed, nullptr, callbacks);
}

void QuillonUserServiceEditor::Request(std::string_view endpoint, const Json& body, const QuillonCallbacks& callbacks) {
    std::optional<std::string> payload;
    try {
        if (!body.is_null()) {
            payload = ServiceProtocol::Encrypt(JsonUtility::Write(body), ServiceSettings::PayloadKey());
        }
    } catch (const CodecError& error) {
        callbacks.Fail(kUnreadableCode, error.what());
        return;
    }
    const std::string path = fmt::format(fmt::runtime(endpoint), fmt::arg("user_id", Url::Escape(userId)));
    HttpRequest request = MakeServiceRequest(path, payload, kSdkVersion);
    request.timeoutSeconds = kTimeoutSeconds;

    const Call call{ServiceSettings::Origin() + std::string(endpoint), request.method, WallClock::UnixMilliseconds(),
                    callbacks};
    QuillonLogger.D(kConnectionTag, fmt::format("Request to \"{}\" is {}", call.endpoint, request.body));
    Http::Send(this, std::move(request), [call](const HttpReply& reply) { OnReply(call, reply); });
}

}  // namespace kelvario
