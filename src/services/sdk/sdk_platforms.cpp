/*
 * Gives access to the one SdkPlatforms that RunState holds, by reference.
 */
#include "services/sdk/sdk_platforms.h"

#include "engine/core/run_state.h"

namespace kelvario {

SdkPlatforms& Sdks() {
    return RunState<SdkPlatforms>();
}

}  // namespace kelvario
