#pragma once

#include "engine/core/handle.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kelvario {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    static constexpr double kDefaultTimeoutSeconds = 60;
    static constexpr std::size_t kDefaultMaxReplyBytes = std::size_t{16} << 20;

    std::string url{};
    std::string method = "GET";
    HttpHeaders headers{};
    // Sent with every method but GET.
    std::string body{};
    double timeoutSeconds = kDefaultTimeoutSeconds;
    // A longer reply fails the request.
    std::size_t maxReplyBytes = kDefaultMaxReplyBytes;
    // Makes the request a download: the reply goes to this file, which appears only once it is complete.
    std::string downloadPath{};
};

enum class HttpResult {
    Success,
    // No connection, a time-out, or a reply that broke off.
    ConnectionError,
    // The server answered with an error status.
    ProtocolError,
    // The reply is too long, or could not be written to its file.
    DataProcessingError,
};

std::string_view ToString(HttpResult result);

struct HttpReply {
    static constexpr std::string_view kTimeoutError = "Timeout";

    HttpResult result = HttpResult::ConnectionError;
    // 0 when no server answered.
    int status = 0;
    // Filled for Success and ProtocolError, but not for a download.
    std::string body{};
    // What went wrong, for the log.
    std::string error{};

    bool IsSuccess() const { return result == HttpResult::Success; }
};

using HttpRequestId = std::int64_t;

// Asynchronous HTTP and HTTPS, certificates checked. A request ends in exactly one call of its callback, on the main
// thread and in a later frame, unless it is cancelled or its owner has gone by then.
namespace Http {

using Callback = std::function<void(const HttpReply&)>;
using Responder = std::function<HttpReply(const HttpRequest&)>;
using Observer = std::function<void(const HttpReply&)>;

HttpRequestId Send(Owner owner, HttpRequest request, Callback callback);
void Cancel(HttpRequestId id);
// How much of the reply has come so far; 0 once the request has ended.
std::size_t BytesReceived(HttpRequestId id);

// Runs the open requests to their end, one after the other in the order they were sent; their callbacks follow in the
// next frame. Called before every frame, it makes a run independent of the network's timing.
void FinishPending();

// Hears every reply just before its callback, also one whose owner has gone, while the observer's owner lives. There
// is one observer: whoever needs to know about all requests, whichever layer sent them, sets it.
void SetObserver(Owner owner, Observer observer);

// For tests: until shut-down, or until an empty one is set, the responder answers in place of the network.
void SetResponder(Responder responder);

}  // namespace Http
}  // namespace kelvario
