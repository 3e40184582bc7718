#pragma once

#include <stdexcept>
#include <type_traits>

#include "engine/platform/json.h"

// Reads and writes a plain struct as a JSON object with one member for each listed field. A member that is missing or
// null keeps the field's default; one of the wrong kind throws, so that half a document is never taken for a whole one.
namespace kelvario::JsonFields {

template <class T> T Required(std::optional<T> value, std::string_view kind) {
    if (!value) {
        throw std::runtime_error("expected " + std::string(kind));
    }
    return *value;
}

template <class T> void Read(const Json& json, T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        value = Required(JsonUtility::AsBool(json), "true or false");
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        value = Required(JsonUtility::AsLong(json), "a whole number");
    } else if constexpr (std::is_same_v<T, int> || std::is_enum_v<T>) {
        value = static_cast<T>(Required(JsonUtility::AsInt(json), "a whole number"));
    } else if constexpr (std::is_floating_point_v<T>) {
        value = static_cast<T>(Required(JsonUtility::AsDouble(json), "a number"));
    } else if constexpr (std::is_same_v<T, std::string>) {
        value = Required(JsonUtility::AsString(json), "a text");
    } else {
        from_json(json, value);
    }
}

template <class T> void Read(const Json& json, std::optional<T>& value) {
    Read(json, value.emplace());
}

template <class T> void Read(const Json& json, std::vector<T>& values) {
    values.clear();
    for (const Json& element : json.get_ref<const Json::array_t&>()) {
        T value{};
        Read(element, value);
        values.push_back(std::move(value));
    }
}

template <class T> void ReadMember(const Json& object, std::string_view key, T& value) {
    try {
        if (!object.is_object()) {
            throw std::runtime_error("expected an object around it");
        }
        if (const Json& member = JsonUtility::Member(object, key); !member.is_null()) {
            Read(member, value);
        }
    } catch (const std::exception& error) {
        throw std::runtime_error(std::string(key) + ": " + error.what());
    }
}

template <class T> Json Write(const T& value) {
    return Json(value);
}

template <class T> Json Write(const std::optional<T>& value) {
    return value ? Json(*value) : Json();
}

} // namespace kelvario::JsonFields

#define KV_JSON_READ_FIELD(field) ::kelvario::JsonFields::ReadMember(json, #field, value.field);
#define KV_JSON_WRITE_FIELD(field) json[#field] = ::kelvario::JsonFields::Write(value.field);
#define KV_JSON_READ(...) NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(KV_JSON_READ_FIELD, __VA_ARGS__))
#define KV_JSON_WRITE(...) NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(KV_JSON_WRITE_FIELD, __VA_ARGS__))

// Defines to_json and from_json of a type; write it in a source file.
#define KV_JSON_FIELDS(Type, ...) \
    void to_json(Json& json, const Type& value) { KV_JSON_WRITE(__VA_ARGS__) } \
    void from_json(const Json& json, Type& value) { KV_JSON_READ(__VA_ARGS__) } \
    static_assert(true)
