#pragma once

#include <nlohmann/json_fwd.hpp>

namespace kelvario {

// A JSON value whose objects keep their members in the order they were added.
using Json = nlohmann::ordered_json;

}  // namespace kelvario
