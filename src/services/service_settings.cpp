/*
 * Holds the server's origin and the payload key in one RunState value; the address getters are
 * derived from the origin on each call.
 */
#include "services/service_settings.h"

#include "engine/core/run_state.h"

namespace kelvario::ServiceSettings {
namespace {

struct Values {
    std::string origin;
    std::string payloadKey;
};

}  // namespace

const std::string& Origin() {
    return RunState<Values>().origin;
}

void SetOrigin(std::string origin) {
    // Paths are appended with their own leading slash. "host//" is stored as "host", and an origin
    // of slashes alone ends up empty, so IsConfigured() is then false.
    while (origin.ends_with('/')) {
        origin.pop_back();
    }
    RunState<Values>().origin = std::move(origin);
}

bool IsConfigured() {
    return !Origin().empty();
}

std::string TableStoreUrl() {
    return Origin() + "/KR/release/";
}

const std::string& PayloadKey() {
    return RunState<Values>().payloadKey;
}

void SetPayloadKey(std::string key) {
    RunState<Values>().payloadKey = std::move(key);
}

}  // namespace kelvario::ServiceSettings
