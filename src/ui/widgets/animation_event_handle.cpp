#include "ui/widgets/animation_event_handle.h"

namespace kelvario {

KV_REGISTER_COMPONENT(AnimationEventHandle);

}  // namespace kelvario
