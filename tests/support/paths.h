#pragma once

#include <string>

#include "play/temporary_folder.h"

namespace kelvario {

// The root of the checkout.
std::string SourceFolder();

}  // namespace kelvario
