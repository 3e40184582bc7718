/*
 * Converts between structs and JSON objects, one field at a time. KV_DEFINE_JSON_MODEL generates
 * the to_json and from_json that the library looks for, and these call Write or Read for each
 * listed field. Read leaves the choice of conversion to Convert, which uses the lenient
 * JsonUtility functions and throws where they give none. Parse starts from text and turns such an
 * exception into none.
 */
#pragma once

#include "engine/platform/json.h"

#include <stdexcept>
#include <type_traits>

// Structs that are JSON objects field by field. Writing gives every field under its own name, in the listed order.
// Reading keeps the default of a field that is missing or null, and throws for a value of the wrong kind.
namespace kelvario::JsonModel {

template <typename T>
T Require(const std::optional<T>& value, std::string_view key) {
    if (!value) {
        throw std::invalid_argument("\"" + std::string(key) + "\" has a value of the wrong kind.");
    }
    return *value;
}

// Without this check an array or a number would read as a struct full of defaults, because Member
// finds nothing in it.
inline void RequireObject(const Json& json) {
    if (!json.is_object()) {
        throw std::invalid_argument("A JSON object was expected.");
    }
}

template <typename T>
T Convert(const Json& value, std::string_view key) {
    if constexpr (std::is_same_v<T, bool>) {
        return Require(JsonUtility::AsBool(value), key);
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        return Require(JsonUtility::AsLong(value), key);
    } else if constexpr (std::is_same_v<T, int> || std::is_enum_v<T>) {
        // An enum is read as its number, which is not compared with the enumerators.
        return static_cast<T>(Require(JsonUtility::AsInt(value), key));
    } else if constexpr (std::is_floating_point_v<T>) {
        return static_cast<T>(Require(JsonUtility::AsDouble(value), key));
    } else if constexpr (std::is_same_v<T, std::string>) {
        return Require(JsonUtility::AsString(value), key);
    } else {
        // A nested model comes back through its own from_json. A container is read by the library
        // under its stricter rules: the text "5" is refused in a vector of int.
        return value.get<T>();
    }
}

template <typename T>
void Read(const Json& object, std::string_view key, T& field) {
    if (const Json& value = JsonUtility::Member(object, key); !value.is_null()) {
        field = Convert<T>(value, key);
    }
}

template <typename T>
void Read(const Json& object, std::string_view key, std::optional<T>& field) {
    if (const Json& value = JsonUtility::Member(object, key); !value.is_null()) {
        field = Convert<T>(value, key);
    }
}

template <typename T>
void Write(Json& object, const char* key, const T& field) {
    object[key] = field;
}

template <typename T>
void Write(Json& object, const char* key, const std::optional<T>& field) {
    // An empty optional is written as null, which Read skips, so it comes back empty if the
    // struct's default is empty.
    object[key] = field ? Json(*field) : Json();
}

// None when the text is not the JSON of a T.
template <typename T>
std::optional<T> Parse(std::string_view text) {
    const std::optional<Json> json = JsonUtility::ParseObject(text);
    try {
        return json ? std::optional<T>(json->get<T>()) : std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace kelvario::JsonModel

// The field's name is also its key, so renaming a field changes the format, and values stored
// under the old name are no longer found.
#define KV_JSON_WRITE_FIELD(field) JsonModel::Write(json, #field, model.field);
#define KV_JSON_READ_FIELD(field) JsonModel::Read(json, #field, model.field);

// Belongs in the namespace of Type, where the library finds the functions by their argument, and
// in one source file, since they are not inline.
#define KV_DEFINE_JSON_MODEL(Type, ...)                                             \
    void to_json(Json& json, const Type& model) {                                   \
        json = Json::object();                                                      \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(KV_JSON_WRITE_FIELD, __VA_ARGS__)) \
    }                                                                               \
    void from_json(const Json& json, Type& model) {                                 \
        JsonModel::RequireObject(json);                                             \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(KV_JSON_READ_FIELD, __VA_ARGS__))  \
    }
