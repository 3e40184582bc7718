/*
 * Answers questions about the machine from uname, the environment, the machine's id file and the C
 * library's time zone. Nothing is cached: each call asks the system again.
 */
#include "engine/platform/device.h"

#include "engine/platform/codecs.h"

#include <fmt/core.h>

#include <sys/utsname.h>

#include <cstdlib>
#include <ctime>
#include <fstream>

namespace kelvario::Device {
namespace {

utsname System() {
    utsname system{};
    uname(&system);
    return system;
}

// "ll_CC", whatever follows it in the locale's name.
std::string Locale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        const std::string name = value != nullptr ? value : "";
        // "de_DE.UTF-8" gives "de_DE", whereas "C" does not fit the pattern and lets the next
        // variable decide.
        if (name.size() >= 5 && name[2] == '_') {
            return name.substr(0, 5);
        }
    }
    return "en_US";
}

}  // namespace

std::string PlatformName() {
    return System().sysname;
}

std::string ResourcePlatformName() {
    return "Android";
}

std::string OperatingSystem() {
    return fmt::format("{} {}", PlatformName(), System().release);
}

std::string Model() {
    return fmt::format("Desktop {}", System().machine);
}

std::string UniqueId() {
    std::string machineId;
    std::ifstream("/etc/machine-id") >> machineId;
    // The host name stands in when the id file is missing or empty, so the result then changes if
    // the machine is renamed.
    return Digest::Md5Hex(fmt::format("kelvario/{}", machineId.empty() ? System().nodename : machineId));
}

std::string LanguageCode() {
    return Locale().substr(0, 2);
}

std::string CountryCode() {
    return Locale().substr(3);
}

int StandardUtcOffsetSeconds() {
    tzset();
    // The C library counts seconds west of UTC: one hour east is -3600 there and 3600 here.
    return static_cast<int>(-timezone);
}

}  // namespace kelvario::Device
