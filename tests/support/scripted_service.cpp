/*
 * Answers the game's HTTP requests from a table of prepared replies and records them. The
 * constructor installs a responder that captures this object and the destructor takes it out
 * again, so the object must outlive the requests.
 */
#include "support/scripted_service.h"

#include "engine/platform/json.h"
#include "services/service_settings.h"
#include "services/user/service_protocol.h"

#include <algorithm>

namespace kelvario {

ScriptedService::ScriptedService() {
    Http::SetResponder([this](const HttpRequest& request) {
        requests.push_back(request);
        // The map is walked in key order and the first match wins: with "/user" and "/user/login"
        // both present, an address containing "/user/login" gets the reply for "/user".
        for (const auto& [text, reply] : replies) {
            if (request.url.find(text) != std::string::npos) {
                return reply;
            }
        }
        return HttpReply();
    });
}

ScriptedService::~ScriptedService() {
    Http::SetResponder({});
}

HttpReply ScriptedService::Data(const Json& data) {
    return Raw(
        Json{{"code", 200}, {"data", ServiceProtocol::Encrypt(data.dump(), ServiceSettings::PayloadKey())}}.dump());
}

// The code travels in the body while the HTTP status stays 200, so Code(500) still counts as
// HttpResult::Success.
HttpReply ScriptedService::Code(int code) {
    return Raw(Json{{"code", code}, {"message", "no"}}.dump());
}

HttpReply ScriptedService::Raw(std::string body, int status) {
    return {status == 200 ? HttpResult::Success : HttpResult::ProtocolError, status, std::move(body)};
}

Json ScriptedService::PayloadOf(const HttpRequest& request) {
    const std::string payload = Json::parse(request.body).at("data");
    return Json::parse(ServiceProtocol::Decrypt(payload, ServiceSettings::PayloadKey()));
}

std::vector<HttpRequest> ScriptedService::Sent(std::string_view text) const {
    std::vector<HttpRequest> sent = requests;
    std::erase_if(sent, [&](const HttpRequest& request) { return request.url.find(text) == std::string::npos; });
    return sent;
}

}  // namespace kelvario
