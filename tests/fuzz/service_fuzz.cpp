// The replies of the user service to the activity requests: the envelope {"code", "data"}, whose data is Base64 of
// AES over the JSON of a model. The first byte picks the request, and says whether the rest is the whole reply body or
// only the model's JSON, which is then encrypted and wrapped here. Every request must end in one of its callbacks.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include "engine/engine.h"
#include "engine/platform/http.h"
#include "engine/platform/json.h"
#include "events/protocol/activity_util.h"
#include "services/service_settings.h"
#include "services/user/service_protocol.h"

namespace {

using namespace kelvario;

constexpr std::string_view kKey = "e94b0d27c5f1a38d";

struct Run {
    Engine engine;
    std::string body;

    Run() {
        ServiceSettings::SetOrigin("https://service.example/");
        ServiceSettings::SetPayloadKey(std::string(kKey));
        Http::SetResponder([this](const HttpRequest&) {
            HttpReply reply;
            reply.result = HttpResult::Success;
            reply.status = 200;
            reply.body = body;
            return reply;
        });
    }
};

void Send(std::uint8_t request, int& ended) {
    const auto done = [&ended](const auto&...) { ++ended; };
    switch (request % 4) {
        case 0:
            ActivityUtil::FetchGroupConfig({}, "group", "user", 0, "", done, done);
            break;
        case 1:
            ActivityUtil::FetchGroupActivityRankInfo({}, "group", "activity", 1, "user", done, done);
            break;
        case 2:
            ActivityUtil::FetchActivityRewardConfig({}, "activity", done, done);
            break;
        default:
            ActivityUtil::FetchActivityInfo({}, "activity", {}, done, done);
            break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Run run;
    if (size == 0) {
        return 0;
    }
    const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    run.body = (data[0] & 0x80) != 0 ? std::string(rest)
                                     : JsonUtility::Write({{"code", ServiceProtocol::kSuccessCode},
                                                           {"data", ServiceProtocol::Encrypt(rest, kKey)}});
    int ended = 0;
    Send(data[0], ended);
    for (int frame = 0; frame < 4 && ended == 0; ++frame) {
        Engine::RunFrame(1.0 / 60.0);
    }
    if (ended != 1) {
        std::terminate();
    }
    return 0;
}
