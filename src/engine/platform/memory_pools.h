#pragma once

namespace kelvario {

// The C library gives each new thread a pool of memory of its own, up to eight for each core, and a pool keeps what
// was freed in it for later. The graphics driver starts and ends threads of its own with every context, so threads
// that come later land in pools that others filled, and what each kept adds up. A few pools shared by all threads
// keep the game's memory to what it uses. Called first thing in main, before any thread starts.
void LimitMemoryPools();

}  // namespace kelvario
