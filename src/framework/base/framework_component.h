#pragma once

#include "engine/scene/component.h"

namespace kelvario {

// A component of the entry scene that others look up by its class (see Framework). One that is also a FrameworkModule
// joins the module loop. An override of OnCreate must call this one first.
class FrameworkComponent : public Component {
protected:
    void OnCreate() override;
};

}  // namespace kelvario
