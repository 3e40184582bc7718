#pragma once

#include "engine/core/markup.h"

namespace kelvario {

// Turns a template as it is written into plain objects and components: fills in its parameters, drops the elements
// whose condition fails, and replaces each <Piece> with the template that it names, edits applied.
Markup ExpandPieces(Markup source);

}  // namespace kelvario
