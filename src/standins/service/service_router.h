#pragma once

#include "engine/platform/json_fwd.h"

#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kelvario {

// A request as it came off the wire, its path and query decoded.
struct ServiceRequest {
    std::string method{};
    std::string path{};
    // The query's values and, once a route is chosen, those of its path.
    std::map<std::string, std::string, std::less<>> values{};
    // Gives "" for a header that was not sent.
    std::function<std::string(const char* name)> header{};
    std::string body{};

    // "" when it is missing.
    std::string Value(std::string_view name) const;
};

struct ServiceResponse {
    int status = 0;
    std::string contentType{};
    std::string body{};
};

// Thrown by a route to answer with an error. A client only gets to read the code of a reply whose status is 200.
class ServiceError : public std::runtime_error {
public:
    ServiceError(int status, int code, const std::string& message)
        : std::runtime_error(message), status(status), code(code) {}

    static ServiceError BadRequest(const std::string& message);
    static ServiceError NotFound(const std::string& message);
    // A well-formed request that cannot be met.
    static ServiceError Refusal(int code, const std::string& message);

    int status;
    int code;
};

// Finds the route of a request and speaks the envelope for it, so that a route deals in plain JSON.
class ServiceRouter {
public:
    // The payload is null for a GET.
    using ApiHandler = std::function<Json(const ServiceRequest& request, const Json& payload)>;
    // Gets the rest of the path, and answers none for a file that does not exist.
    using FileHandler = std::function<std::optional<std::string>(const std::string& name)>;

    explicit ServiceRouter(std::string payloadKey) : m_PayloadKey(std::move(payloadKey)) {}

    // A segment "{name}" of the pattern matches any one segment. The first route that matches is taken.
    void Get(std::string pattern, ApiHandler handler);
    void Post(std::string pattern, ApiHandler handler);
    // Plain files below a prefix, without digest or envelope.
    void Files(std::string prefix, FileHandler handler);

    // Never throws: whatever goes wrong becomes an error reply.
    ServiceResponse Answer(const ServiceRequest& request) const;

private:
    struct ApiRoute {
        std::string method;
        std::string pattern;
        ApiHandler handler;
    };
    struct FileRoute {
        std::string prefix;
        FileHandler handler;
    };

    ServiceResponse Dispatch(const ServiceRequest& request) const;
    Json OpenEnvelope(const ServiceRequest& request) const;

    std::string m_PayloadKey;
    std::vector<ApiRoute> m_ApiRoutes;
    std::vector<FileRoute> m_FileRoutes;
};

}  // namespace kelvario
