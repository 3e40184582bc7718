#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace kelvario {

// What a launch of the game can be told, on the command line or by a test.
struct LaunchOptions {
    static constexpr const char* kEmbeddedService = "embedded";
    static constexpr const char* kNoService = "off";

    // Empty for the user's own data folder.
    std::string dataDir;

    // One of the two words above, or a server's address.
    std::string service = kEmbeddedService;

    int width = 540;
    int height = 960;

    // For runs that can be repeated: a fixed seed, and a virtual clock that starts at this Unix second.
    std::optional<std::uint64_t> seed;
    std::optional<std::int64_t> now;
};

}  // namespace kelvario
