#pragma once

#include "framework/guide/guide_component.h"

namespace kelvario {

// The game's rules for its guides: the table says which there are, which goes first, and how often each may start.
class DefaultGuideHelper final : public GuideHelperBase {
public:
    GuideList InitGuide() override;
    bool CheckGuide(IGuideItem& guide, const std::any& userData) override;
    void ExecuteGuide(IGuideItem& guide) override;
    void UnloadGuide() override;
};

}  // namespace kelvario
