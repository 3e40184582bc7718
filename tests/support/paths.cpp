/*
 * Answers with a folder path that is fixed at compile time.
 */
#include "support/paths.h"

namespace kelvario {

std::string SourceFolder() {
    return KELVARIO_SOURCE_DIR;
}

}  // namespace kelvario
