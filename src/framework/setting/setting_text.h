#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// How the settings store writes each type as text. It is the same on every machine, whatever the locale.
namespace kelvario::SettingText {

std::string Encode(bool value);  // "1" or "0"
std::string Encode(int value);
std::string Encode(std::int64_t value);
std::string Encode(float value);   // 7 significant digits
std::string Encode(double value);  // 15 significant digits
std::string Encode(const std::string& value);

// These throw a FrameworkError for a text that is not of the type.
void Decode(std::string_view text, bool& value);
void Decode(std::string_view text, int& value);
void Decode(std::string_view text, std::int64_t& value);
void Decode(std::string_view text, float& value);
void Decode(std::string_view text, double& value);
void Decode(std::string_view text, std::string& value);

}  // namespace kelvario::SettingText
