#pragma once

#include <string>

#include "framework/base/framework_component.h"
#include "framework/guide/guide_manager.h"

namespace kelvario {

class GuideHelperBase : public Component, public IGuideHelper {};

// The tutorial's place in the scene. At start it creates the game's helper and begins to listen for completed guides.
class GuideComponent final : public FrameworkComponent, public GuideManager {
public:
    int checkInterval = 1;
    std::string guideHelperTypeName = "Guide.DefaultGuideHelper";
    Handle<GuideHelperBase> customGuideHelper;

protected:
    void OnStart() override;
};

}  // namespace kelvario
