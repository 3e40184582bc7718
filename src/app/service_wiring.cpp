/*
 * Decides which server the game talks to and runs one inside the game when the options ask for it.
 * The embedded service lives in a RunState object that ServiceOrigin, StopEmbeddedService and
 * StartEmbeddedService share. An empty origin stands for having no server.
 */
#include "app/service_wiring.h"

#include "app/application.h"
#include "engine/core/clocks.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/run_state.h"
#include "engine/platform/data_folder.h"
#include "framework/config/launch_settings.h"
#include "services/sdk/sdk_platforms.h"
#include "services/service_settings.h"
#include "standins/ads/local_ads.h"
#include "standins/reporting/journal_sdks.h"
#include "standins/service/local_service.h"
#include "standins/store/local_store.h"

#include <optional>

namespace kelvario {
namespace {

// The game and the local service both read their key from this one setting, so the two sides
// agree.
constexpr std::string_view kPayloadKeySetting = "PayloadKey";

// The service that runs inside the game. It can be stopped and started again on the same port, as a server that
// goes down and comes back.
struct EmbeddedService {
    std::optional<LocalService> service;
    // Stays 0 until a start has succeeded, then holds the port that the service took, also while
    // it is stopped.
    int port = 0;

    // The first start asks for port 0 and gets a free one, say 40123, which is recorded, so a
    // later start asks for 40123 again. If the service's constructor throws, service is left empty
    // and port keeps its value.
    void Start() {
        ServiceOptions options = LocalServiceOptions(DataFolder::PathOf("service"));
        options.port = port;
        service.emplace(std::move(options));
        port = service->Port();
    }
};

std::string ServiceOrigin(const std::string& service) {
    if (service == LaunchOptions::kNoService) {
        return "";
    }
    if (service != LaunchOptions::kEmbeddedService) {
        return service;
    }
    // A service that cannot start costs the game its server but not its launch, since the empty
    // origin is also what "off" gives.
    try {
        EmbeddedService& embedded = RunState<EmbeddedService>();
        embedded.Start();
        return embedded.service->Origin();
    } catch (const std::runtime_error& error) {
        Log::Warning("{} The game runs without it.", error.what());
        return "";
    }
}

}  // namespace

ServiceOptions LocalServiceOptions(std::string folder) {
    return {
        .folder = std::move(folder),
        .contentFolder = ContentFolder(),
        .payloadKey = LaunchSettings::Get(kPayloadKeySetting),
        .idSecret = std::to_string(Random::Bits()),
        .now = WallClock::UnixMilliseconds,
    };
}

bool StopEmbeddedService() {
    EmbeddedService& embedded = RunState<EmbeddedService>();
    if (!embedded.service) {
        return false;
    }
    embedded.service.reset();
    return true;
}

bool StartEmbeddedService() {
    EmbeddedService& embedded = RunState<EmbeddedService>();
    // Port 0 means that no embedded service has started in this run, as with "off" or an outside
    // address.
    if (embedded.service || embedded.port == 0) {
        return false;
    }
    try {
        embedded.Start();
        return true;
    } catch (const std::runtime_error& error) {
        Log::Warning("{}", error.what());
        return false;
    }
}

void ConnectServices(const LaunchOptions& options) {
    ServiceSettings::SetPayloadKey(LaunchSettings::Get(kPayloadKeySetting));
    ServiceSettings::SetOrigin(ServiceOrigin(options.service));

    AddJournalSdks(Sdks());
    // Set after AddJournalSdks, so these two stand whatever it has put there.
    Sdks().AdMediation = std::make_shared<LocalAds>();
    Sdks().Store = std::make_shared<LocalStore>();
}

}  // namespace kelvario
