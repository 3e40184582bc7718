#pragma once

#include <string>

// Facts about the machine that the game runs on.
namespace kelvario::Device {

// "Linux".
std::string PlatformName();
// "Android": the desktop build plays the phone's resources.
std::string ResourcePlatformName();
// The system with its release, such as "Linux 6.1.0".
std::string OperatingSystem();
// Such as "Desktop x86_64".
std::string Model();
// 32 hexadecimal digits that stay the same on this machine and reveal nothing about it.
std::string UniqueId();
// From the locale, such as "en" and "US"; those two when it names none.
std::string LanguageCode();
std::string CountryCode();
// The time zone's offset from UTC without daylight saving; east is positive.
int StandardUtcOffsetSeconds();

}  // namespace kelvario::Device
