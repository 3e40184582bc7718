/*
 * Throws the std::logic_error for following an empty handle, with the handle's type in its
 * message.
 */
#include "engine/core/handle.h"

#include <stdexcept>

#include "engine/core/type_name.h"

namespace kelvario {

void ThrowEmptyHandle(const std::type_info& handleType) {
    throw std::logic_error("An empty " + TypeName(handleType) + " was used.");
}

}  // namespace kelvario
