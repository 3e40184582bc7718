/*
 * Turns a type_info into a readable name by demangling it, or keeps the raw name where that fails,
 * and then cuts two namespace prefixes wherever they occur.
 */
#include "engine/core/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/core/strings.h"

namespace kelvario {

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string name = Strings::ReplaceAll(readable ? readable.get() : type.name(), "kelvario::", "");
    return Strings::ReplaceAll(name, "(anonymous namespace)::", "");
}

}  // namespace kelvario
