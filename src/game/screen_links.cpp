#include "game/screen_links.h"

#include "engine/core/run_state.h"

namespace kelvario {

ScreenLinks& Screens() {
    return RunState<ScreenLinks>();
}

}  // namespace kelvario
