#pragma once

#include <nlohmann/json_fwd.hpp>

namespace kelvario {

// A JSON value whose objects keep their members in the order they were added.
using Json = nlohmann::ordered_json;

// Declares that a struct converts to and from Json; KV_DEFINE_JSON_MODEL of json_model.h lists its fields.
// Type names a type, which can not stand in parentheses.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define KV_DECLARE_JSON_MODEL(Type)              \
    void to_json(Json& json, const Type& model); \
    void from_json(const Json& json, Type& model)
// NOLINTEND(bugprone-macro-parentheses)

}  // namespace kelvario
