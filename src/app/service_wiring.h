#pragma once

#include "app/launch_options.h"
#include "standins/service/service_options.h"

namespace kelvario {

// Gives the game its outside world for this run: a server to talk to, which is the embedded service unless the
// options say otherwise, and the stand-ins of the SDKs. The content and the data folder must be open.
void ConnectServices(const LaunchOptions& options);

// Stop and start again the service that runs inside the game, on the same address and with the data it had, as a
// server that goes down and comes back; in between every request fails. Each answers false when it changed nothing:
// the game runs no service of its own, or it is already stopped or running. A relaunch of the game starts it anew.
bool StopEmbeddedService();
bool StartEmbeddedService();

// The options of a local service that keeps its data in that folder and runs on the engine's wall clock.
ServiceOptions LocalServiceOptions(std::string folder);

}  // namespace kelvario
