/*
 * Derives a data module's name from the runtime class of the object.
 */
#include "framework/data/data.h"

#include "framework/base/type_info.h"

namespace kelvario {

std::string Data::Name() const {
    return NameOf(typeid(*this));
}

std::string Data::NameOf(const std::type_info& type) {
    return "Data." + TypeName(type);
}

}  // namespace kelvario
