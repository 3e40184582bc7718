#include "engine/platform/memory_pools.h"

#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace kelvario {
namespace {

// The main thread, the compile of the drawing code, and two for the workers that unpack pictures, which seldom
// allocate at the same moment.
constexpr int kPools = 4;

}  // namespace

void LimitMemoryPools() {
#if defined(__GLIBC__)
    mallopt(M_ARENA_MAX, kPools);
#endif
}

}  // namespace kelvario
