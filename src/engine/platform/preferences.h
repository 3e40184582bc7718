#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace kelvario {

using PreferenceValue = std::variant<std::int64_t, double, std::string>;
using PreferenceMap = std::map<std::string, PreferenceValue, std::less<>>;

// The key-value store that every save ends up in. A value is a text, an integer or a float; asked for as another
// kind it reads as the fallback. Changes stay in memory until Save. The store opens on first use: in the data folder
// when one is open, else in memory only. Main thread only.
namespace Preferences {

// Opens the store now. Throws std::runtime_error when its file can be neither read nor replaced.
void Open();

bool HasKey(std::string_view key);
std::string GetString(std::string_view key, std::string_view fallback = {});
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);

void SetString(std::string_view key, std::string_view value);
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void DeleteKey(std::string_view key);
void DeleteAll();

// Writes all changes in one transaction. A failure is logged and gives false; the changes wait for the next Save.
bool Save();

// Every current value, saved or not.
const PreferenceMap& All();

}  // namespace Preferences
}  // namespace kelvario
