#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "play/driver.h"

namespace kelvario {

// The starting points of an abuse run, all made here so that every mode begins from the same saves.
enum class SaveKind { Early, Middle, Event };

std::string_view NameOf(SaveKind kind);

// A fixed Saturday noon, UTC, as in the played scenarios; the local service has a season open then.
inline constexpr std::int64_t kAbuseStart = 1'798'286'400;

// Plays a new game on an empty folder up to the save of that kind, and leaves it running on the main screen.
std::unique_ptr<Driver> MakeSave(SaveKind kind, const std::string& dataDir, std::uint64_t seed);

}  // namespace kelvario
