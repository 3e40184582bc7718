#pragma once

#include "app/launch_options.h"
#include "standins/service/service_options.h"

namespace kelvario {

// Gives the game its outside world for this run: a server to talk to, which is the embedded service unless the
// options say otherwise, and the stand-ins of the SDKs. The content and the data folder must be open.
void ConnectServices(const LaunchOptions& options);

// The options of a local service that keeps its data in that folder and runs on the engine's wall clock.
ServiceOptions LocalServiceOptions(std::string folder);

}  // namespace kelvario
