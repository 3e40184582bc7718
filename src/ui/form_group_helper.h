#pragma once

#include "framework/ui/ui_group.h"

namespace kelvario {

// The object of one UI group: it fills the screen and sorts by the group's depth.
class FormGroupHelper final : public UIGroupHelperBase {
public:
    static constexpr int DepthFactor = 100;

    void SetDepth(int depth) override;

protected:
    void OnCreate() override;

private:
    int m_Depth = 0;
};

}  // namespace kelvario
