// kelvario-service: the embedded service on its own, for games started with --service to share.
#include "app/application.h"
#include "app/service_wiring.h"
#include "engine/core/product.h"
#include "engine/platform/data_folder.h"
#include "standins/service/local_service.h"

#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdio>

namespace kelvario {
namespace {

constexpr int kDefaultPort = 8642;
constexpr int kHighestPort = 65535;

// Runs the service until SIGINT or SIGTERM arrives. The signals are waited for and do not end the
// process, so the function returns and its locals are destroyed in reverse order, the service
// before the engine.
void ServeUntilStopped(int port, const std::string& dataDir) {
    // Blocked before the service's threads exist, so that only the wait below sees them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const Engine engine;
    // The content and the data folder are opened before LocalServiceOptions, which reads the
    // launch settings and is given the folder's path.
    MountContent();
    DataFolder::Open(dataDir);
    ServiceOptions options = LocalServiceOptions(DataFolder::Path());
    options.port = port;
    const LocalService service(options);
    // The address is asked of the running service, because with port 0 it is not known beforehand.
    fmt::print("Kelvario's service is at {}\n", service.Origin());
    // Output to a pipe is held back until its buffer fills, so without the flush a program that
    // waits for this line could wait until the exit.
    std::fflush(stdout);

    int received = 0;
    sigwait(&stopSignals, &received);
}

}  // namespace
}  // namespace kelvario

int main(int argc, char** argv) {
    using namespace kelvario;
    int port = kDefaultPort;
    std::string dataDir = DataFolder::DefaultPath("kelvario-service");

    CLI::App app("Kelvario's service: accounts, the remote configuration, seasons and tables.");
    app.failure_message(CLI::FailureMessage::help);
    app.set_version_flag("--version", fmt::format("{} {}", Product::kName, Product::kVersion));
    app.add_option("--port", port, fmt::format("On 127.0.0.1; 0 takes a free one (default: {})", kDefaultPort))
        ->option_text("N")
        ->check(CLI::Range(0, kHighestPort));
    app.add_option("--data-dir", dataDir, "Where its data lies (default: in the XDG data folder)")->option_text("DIR");
    // The macro itself returns from main after the help, the version or a wrong argument.
    CLI11_PARSE(app, argc, argv);

    try {
        // A stop by signal returns normally and gives EXIT_SUCCESS, while missing content throws
        // from MountContent and gives EXIT_FAILURE.
        ServeUntilStopped(port, dataDir);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
