#pragma once

#include "engine/platform/json_fwd.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Reading and writing JSON that comes from saves and servers. Nothing here throws: what is missing, null or of the
// wrong kind reads as "none" or as the fallback. A number may be written as a text, and a text as a number.
namespace kelvario::JsonUtility {

// Deeper documents are refused, because copying and writing a value recurse.
inline constexpr int kMaxDepth = 64;

std::optional<Json> Parse(std::string_view text);
// None unless the text is one JSON object.
std::optional<Json> ParseObject(std::string_view text);
// Compact text. Bytes that are not UTF-8 become the replacement character.
std::string Write(const Json& value);

// None when the value cannot be read as that kind, or lies outside its range. Fractions are cut.
std::optional<std::int64_t> AsLong(const Json& value);
std::optional<int> AsInt(const Json& value);
std::optional<double> AsDouble(const Json& value);
std::optional<bool> AsBool(const Json& value);
std::optional<std::string> AsString(const Json& value);

// The member of an object; the null value when there is no such member or no object.
const Json& Member(const Json& object, std::string_view key);
// The elements of the member; empty unless it is an array.
const std::vector<Json>& GetArray(const Json& object, std::string_view key);

std::int64_t GetLong(const Json& object, std::string_view key, std::int64_t fallback = 0);
int GetInt(const Json& object, std::string_view key, int fallback = 0);
double GetDouble(const Json& object, std::string_view key, double fallback = 0);
bool GetBool(const Json& object, std::string_view key, bool fallback = false);
std::string GetString(const Json& object, std::string_view key, std::string_view fallback = {});

}  // namespace kelvario::JsonUtility
