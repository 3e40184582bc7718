/*
 * Takes a request through matching, envelope and reply. Handlers are collected first, in two lists
 * that are searched in the order of registration. Answer then hands a request to Dispatch, which
 * looks for an API route, opens the envelope, runs the handler and encrypts its result. If no API
 * route fits, the file routes get their turn, and their content goes out raw. Errors travel as
 * exceptions up to Answer, the one place that turns them into replies.
 */
#include "standins/service/service_router.h"

#include "engine/platform/codecs.h"
#include "engine/platform/json.h"
#include "services/user/service_protocol.h"

namespace kelvario {
namespace {

constexpr int kOk = 200;
constexpr int kBadRequest = 400;
constexpr int kUnauthorized = 401;
constexpr int kNotFound = 404;
constexpr int kServerError = 500;

// Cuts the first segment off the path and keeps its leading slash, which is why the search starts
// at index 1: "/user/42" gives "/user" and leaves "/42". An empty path gives an empty segment, so
// callers may go on after one side has run out.
std::string_view TakeSegment(std::string_view& path) {
    const std::string_view segment = path.substr(0, path.find('/', 1));
    path.remove_prefix(segment.size());
    return segment;
}

// The request with the values of its path added; none when the path does not fit the pattern.
std::optional<ServiceRequest> Match(const ServiceRequest& request, std::string_view pattern) {
    std::string_view path = request.path;
    auto values = request.values;
    // Runs until both sides are used up. When one is longer, its next segment meets an empty one
    // and the match fails, so a pattern never fits a mere prefix of a path.
    while (!pattern.empty() || !path.empty()) {
        const std::string_view wanted = TakeSegment(pattern);
        const std::string_view segment = TakeSegment(path);
        // The size check keeps a bare "/" or a missing segment from filling a placeholder.
        if (wanted.starts_with("/{") && segment.size() > 1) {
            // For "/{user_id}", ten characters long, this takes seven from index 2, which is
            // "user_id". A path value replaces a query value of the same name.
            values[std::string(wanted.substr(2, wanted.size() - 3))] = segment.substr(1);
        } else if (wanted != segment) {
            return std::nullopt;
        }
    }
    ServiceRequest matched = request;
    matched.values = std::move(values);
    return matched;
}

ServiceResponse Reply(int status, int code, std::string_view message, const Json& data) {
    return {status, "application/json", JsonUtility::Write({{"code", code}, {"message", message}, {"data", data}})};
}

// Recomputes the id from four headers and the payload, and compares it with the one sent. The
// payload is the text as received, still encrypted.
void CheckDigest(const ServiceRequest& request, std::string_view payload) {
    const std::string expected =
        ServiceProtocol::RequestId({request.header("Platform"), request.header("Bundle-Id"),
                                    request.header("Client-Version"), request.header("Timestamp"), payload});
    if (request.header("Request-Id") != expected) {
        throw ServiceError(kUnauthorized, kUnauthorized, "The request's digest is wrong.");
    }
}

}  // namespace

std::string ServiceRequest::Value(std::string_view name) const {
    const auto found = values.find(name);
    return found != values.end() ? found->second : "";
}

ServiceError ServiceError::BadRequest(const std::string& message) {
    return {kBadRequest, kBadRequest, message};
}

ServiceError ServiceError::NotFound(const std::string& message) {
    return {kNotFound, kNotFound, message};
}

// Keeps the status at 200, unlike the two above, because the client would not read the code
// otherwise.
ServiceError ServiceError::Refusal(int code, const std::string& message) {
    return {kOk, code, message};
}

void ServiceRouter::Get(std::string pattern, ApiHandler handler) {
    m_ApiRoutes.push_back({"GET", std::move(pattern), std::move(handler)});
}

void ServiceRouter::Post(std::string pattern, ApiHandler handler) {
    m_ApiRoutes.push_back({"POST", std::move(pattern), std::move(handler)});
}

void ServiceRouter::Files(std::string prefix, FileHandler handler) {
    m_FileRoutes.push_back({std::move(prefix), std::move(handler)});
}

// ServiceError is itself a std::exception, so its handler has to come first. In the other order a
// 404 or a refusal would go out as a 500.
ServiceResponse ServiceRouter::Answer(const ServiceRequest& request) const {
    try {
        return Dispatch(request);
    } catch (const ServiceError& error) {
        return Reply(error.status, error.code, error.what(), nullptr);
    } catch (const std::exception& error) {
        return Reply(kServerError, kServerError, error.what(), nullptr);
    }
}

ServiceResponse ServiceRouter::Dispatch(const ServiceRequest& request) const {
    for (const ApiRoute& route : m_ApiRoutes) {
        const auto matched = route.method == request.method ? Match(request, route.pattern) : std::nullopt;
        if (matched) {
            // The envelope is opened only after a route has matched, so an unknown path ends as a
            // 404 and not as a digest error. An exception from OpenEnvelope keeps the handler from
            // running.
            const std::string result = JsonUtility::Write(route.handler(*matched, OpenEnvelope(request)));
            return Reply(kOk, ServiceProtocol::kSuccessCode, "success", ServiceProtocol::Encrypt(result, m_PayloadKey));
        }
    }
    for (const FileRoute& route : m_FileRoutes) {
        if (request.method == "GET" && request.path.starts_with(route.prefix)) {
            // A handler that gives none does not end the search: later prefixes are still tried
            // before the 404.
            if (std::optional<std::string> file = route.handler(request.path.substr(route.prefix.size()))) {
                return {kOk, "application/octet-stream", std::move(*file)};
            }
        }
    }
    throw ServiceError::NotFound("There is nothing at this path.");
}

Json ServiceRouter::OpenEnvelope(const ServiceRequest& request) const {
    if (request.method == "GET") {
        CheckDigest(request, "");
        return nullptr;
    }
    // A body that does not parse is treated as a null Json.
    const std::string payload = JsonUtility::GetString(JsonUtility::Parse(request.body).value_or(Json()), "data");
    if (payload.empty()) {
        throw ServiceError::BadRequest("The body is no envelope.");
    }
    // Checked before decryption, so a wrong digest gives a 401 even when the payload could not be
    // decrypted either.
    CheckDigest(request, payload);
    try {
        if (std::optional<Json> json = JsonUtility::ParseObject(ServiceProtocol::Decrypt(payload, m_PayloadKey))) {
            return std::move(*json);
        }
    } catch (const CodecError& error) {
        // Turns a decoding failure into the client's error, with status 400.
        throw ServiceError::BadRequest(error.what());
    }
    throw ServiceError::BadRequest("The payload is no JSON object.");
}

}  // namespace kelvario
