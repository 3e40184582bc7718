#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "engine/platform/preferences.h"

namespace kelvario {

// One run of kelvario-abuse. Every mode is replayed exactly by its seed and count.
struct AbuseRun {
    std::uint64_t seed = 1;
    int count = 0;
    std::ostream* out = nullptr;
    // For the full disk: a folder on a small file system of its own, or empty to make one.
    std::string smallDisk;
    // For the full disk: the stand-in that needs no mount, even where one is allowed.
    bool noMount = false;
    // For taps: only the save of this name, or all three.
    std::string save;
    // For the soak: the game hours.
    int hours = 24;

    // Error lines that contain one of these are counted, not taken as faults: what another part of the game has not
    // built yet.
    std::vector<std::string> known;
    int knownErrors = 0;

    int faults = 0;

    // The error lines from `from` on that are not known, one a line.
    std::string NewErrors(const std::vector<std::string>& errors, std::size_t from);

    // Prints a fault with what is needed to replay it.
    void Fault(std::string_view mode, std::string_view where, std::string_view what);
    std::ostream& Out() const { return *out; }
};

void RunTaps(AbuseRun& run);
void RunKills(AbuseRun& run);
void RunGarbage(AbuseRun& run);
void RunSoak(AbuseRun& run);

// What the preferences file of a data folder holds on the disk, with its log.
PreferenceMap ReadSavedPreferences(const std::string& dataDir);

// The values that a player would miss: purchases, bullion, the map and the upgrades. Empty when `now` keeps all that
// `saved` held of them, else what was lost.
std::string LostValues(const PreferenceMap& saved, const PreferenceMap& now, std::string_view exceptKey = {});

}  // namespace kelvario
