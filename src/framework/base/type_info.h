#pragma once

#include <typeinfo>

#include "engine/core/type_name.h"

namespace kelvario {

// A number that stands for a class for the length of a run. It is never stored or sent.
inline int TypeHash(const std::type_info& type) {
    return static_cast<int>(type.hash_code());
}

}  // namespace kelvario
