/*
 * Turns the KELVARIO_VERSION macro into a string that others link against.
 */
#include "engine/core/product.h"

namespace kelvario::Product {

const char* const kVersion = KELVARIO_VERSION;

}  // namespace kelvario::Product
