#pragma once

#include <string>
#include <typeinfo>

namespace kelvario {

// A type's name as it is written in the source, without the game's namespace.
std::string TypeName(const std::type_info& type);

}  // namespace kelvario
