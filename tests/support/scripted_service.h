#pragma once

#include "engine/platform/http.h"
#include "engine/platform/json_fwd.h"

#include <map>

namespace kelvario {

// Takes the network's place for the rest of the run and answers as a test tells it to.
class ScriptedService {
public:
    ScriptedService();
    ScriptedService(const ScriptedService&) = delete;
    ScriptedService& operator=(const ScriptedService&) = delete;
    ~ScriptedService();

    // A successful reply with that data, and one with that code.
    static HttpReply Data(const Json& data);
    static HttpReply Code(int code);
    static HttpReply Raw(std::string body, int status = 200);
    // What a POST carries.
    static Json PayloadOf(const HttpRequest& request);

    // The requests so far whose address contains the text.
    std::vector<HttpRequest> Sent(std::string_view text) const;

    // By a text that the address contains. Any other request finds no connection.
    std::map<std::string, HttpReply> replies;
    std::vector<HttpRequest> requests;
};

}  // namespace kelvario
