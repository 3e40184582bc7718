#pragma once

#include <string>
#include <typeinfo>

namespace kelvario {

// A number that stands for a class for the length of a run. It is never stored or sent.
inline int TypeHash(const std::type_info& type) {
    return static_cast<int>(type.hash_code());
}

// The name of a class as it is written in the source, without its namespaces.
std::string ShortTypeName(const std::type_info& type);

}  // namespace kelvario
