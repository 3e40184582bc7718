#pragma once

namespace kelvario {

// Puts the game together: the component registry, the framework and the game's own components, all on one object that
// lasts for the run. The first frame then enters the splash procedure.
void BuildEntryScene();

}  // namespace kelvario
