#pragma once

namespace kelvario {

// Puts everything that the event world has saved back to the start, ready for the next season. The player must be in
// the normal world, whose save is not touched.
void WipeEventWorld(int eventId);

}  // namespace kelvario
