/*
 * Sends requests to the user service and turns each reply into one call of success or failed.
 * HttpGet and HttpPost both go through CallRequest, which numbers the request and keeps what the
 * reply needs in a Call; a POST body is encrypted first. OnReply then checks the transfer, the
 * envelope's code and the data, in that order, and decrypts the data with the key from
 * ServiceSettings. The counter lives in RunState, so the numbers in the log run across both
 * methods.
 */
#include "services/user/client_http.h"

#include "data/remote/user_info_cache.h"
#include "engine/core/log.h"
#include "engine/core/main_thread.h"
#include "engine/core/run_state.h"
#include "engine/platform/codecs.h"
#include "engine/platform/json.h"
#include "services/service_settings.h"
#include "services/user/service_protocol.h"
#include "services/user/service_request.h"

namespace kelvario {

std::optional<std::string> AESTool::EncryptString(std::string_view content, std::string_view key) {
    try {
        return ServiceProtocol::Encrypt(content, key);
    } catch (const CodecError& error) {
        Log::Error("AESTool.EncryptString Error:{}", error.what());
        return std::nullopt;
    }
}

std::optional<std::string> AESTool::DecryptString(std::string_view content, std::string_view key) {
    try {
        return content.empty() ? "" : ServiceProtocol::Decrypt(content, key);
    } catch (const CodecError& error) {
        Log::Error("AESTool.DecryptString Error:{}", error.what());
        return std::nullopt;
    }
}

namespace ClientHttp {
namespace {

constexpr double kTimeoutSeconds = 60;
constexpr std::size_t kLongestLoggedReply = 500;

struct RequestCounter {
    int _requestIndex = 1;
};

// A request on its way, as far as its reply needs it.
struct Call {
    int number;
    std::string endpoint;
    std::string method;
    Success success;
    Failed failed;

    // Either callback may be left empty, and calling an empty std::function would throw, so both
    // are tested before use.
    void Fail(int code) const {
        if (failed) {
            failed(code);
        }
    }
};

// None when the member is neither null nor a payload.
std::optional<std::string> ReadData(const Json& data) {
    // An accepted reply may carry no data, which is a success with "" and must stay distinct from
    // the none of an unreadable payload.
    if (data.is_null()) {
        return "";
    }
    return data.is_string() ? AESTool::DecryptString(data.get<std::string>(), ServiceSettings::PayloadKey())
                            : std::nullopt;
}

void OnReply(const Call& call, const HttpReply& reply) {
    if (!reply.IsSuccess()) {
        // With the service switched off this is no news.
        if (ServiceSettings::IsConfigured()) {
            Log::Warning("ClientHttp Failed {} {} returned {}", call.endpoint, call.method, ToString(reply.result));
        }
        call.Fail(kTransferFailed);
        return;
    }
    const Json envelope = JsonUtility::Parse(reply.body).value_or(Json());
    // The default covers a body without a usable code, so that case ends as kTransferFailed like a
    // broken transfer.
    const int code = JsonUtility::GetInt(envelope, "code", kTransferFailed);
    const bool isAccepted = code == ServiceProtocol::kSuccessCode;
    const std::optional<std::string> data = isAccepted ? ReadData(JsonUtility::Member(envelope, "data")) : std::nullopt;
    if (!data) {
        Log::Warning("( {} )ClientHttp Failed {} {} returned {}", call.number, call.endpoint, call.method,
                     reply.body.substr(0, kLongestLoggedReply));
        // A refusal passes on the server's own code, say 403. An accepted reply whose data cannot
        // be read has code 200, which would look like success to the failed callback, so it
        // becomes kTransferFailed, 0.
        call.Fail(isAccepted ? kTransferFailed : code);
        return;
    }
    Log::Debug("( {} )ClientHttp Successful: {} {} returned {}", call.number, call.endpoint, call.method, *data);
    if (call.success) {
        call.success(*data);
    }
}

void CallRequest(Owner owner, HttpRequest request, std::string_view plainBody, Success success, Failed failed) {
    const auto& user = UserInfoCache::Instance().User();
    // The url and method are copied here because the request is moved into Http::Send below.
    // OnReply logs this endpoint, with the user id replaced.
    Call call{RunState<RequestCounter>()._requestIndex++, WithoutUserId(request.url, user ? user->user_id : ""),
              request.method, std::move(success), std::move(failed)};
    Log::Debug("( {} )ClientHttp: [{}]Request to \"{}\" Data: {}", call.number, call.method, request.url, plainBody);
    request.timeoutSeconds = kTimeoutSeconds;
    Http::Send(std::move(owner), std::move(request),
               [call = std::move(call)](const HttpReply& reply) { OnReply(call, reply); });
}

}  // namespace

void HttpGet(Owner owner, std::string_view path, Success success, Failed failed) {
    CallRequest(std::move(owner), MakeServiceRequest(path, std::nullopt), "", std::move(success), std::move(failed));
}

void HttpPost(Owner owner, std::string_view path, const Json& body, Success success, Failed failed) {
    const std::string plainBody = JsonUtility::Write(body);
    // Only the encrypted payload goes into the request; plainBody is passed along for the debug
    // log.
    if (const std::optional<std::string> payload = AESTool::EncryptString(plainBody, ServiceSettings::PayloadKey())) {
        CallRequest(std::move(owner), MakeServiceRequest(path, payload), plainBody, std::move(success),
                    std::move(failed));
    } else if (failed) {
        // Calling failed directly would run it before HttpPost returns. Posting it gives callers
        // the same order as a network failure.
        MainThread::Post(std::move(owner), [failed = std::move(failed)] { failed(kTransferFailed); });
    }
}

}  // namespace ClientHttp
}  // namespace kelvario
