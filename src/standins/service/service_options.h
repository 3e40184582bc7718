#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace kelvario {

// What the local service needs to run. It shares no other state with the game, since it answers on its own threads.
struct ServiceOptions {
    // Holds its database, and the files with which an operator overrides the packaged ones. Empty keeps everything
    // in memory.
    std::string folder{};
    // The game's compiled content.
    std::string contentFolder{};
    std::string payloadKey{};
    // New user ids are derived from it.
    std::string idSecret{};
    // The time in Unix milliseconds. Called on the service's threads.
    std::function<std::int64_t()> now{};
    // 0 takes a free one.
    int port = 0;
};

}  // namespace kelvario
