#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/base/framework_component.h"
#include "framework/base/framework_module.h"
#include "framework/fsm/fsm.h"

namespace kelvario {

// Owns the state machines of the run, by name, and updates them once a frame.
class FsmComponent final : public FrameworkComponent, public FrameworkModule {
public:
    std::shared_ptr<Fsm> CreateFsm(std::string name, std::vector<std::unique_ptr<FsmState>> states);
    std::shared_ptr<Fsm> GetFsm(std::string_view name) const;

    // The procedures are a state machine, and they must end while every other module still works.
    int ModulePriority() const override { return kProcedurePriority; }
    void UpdateModule(float elapseSeconds, float realElapseSeconds) override;
    void Shutdown() override;

private:
    std::vector<std::shared_ptr<Fsm>> m_Machines;
};

}  // namespace kelvario
