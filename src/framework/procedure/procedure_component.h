#pragma once

#include <memory>
#include <typeinfo>
#include <vector>

#include "framework/base/framework_component.h"
#include "framework/base/framework_module.h"
#include "framework/procedure/procedure_base.h"

namespace kelvario {

// Runs the procedures. It initialises them and enters the first in its first turn of the module loop, when every
// start hook of the entry scene has run.
class ProcedureComponent final : public FrameworkComponent, public FrameworkModule {
public:
    // Call these while the entry scene is put together.
    template <typename... Procedures>
    void AddProcedures() {
        (m_Procedures.push_back(std::make_unique<Procedures>()), ...);
    }
    template <typename Procedure>
    void SetEntranceProcedure() {
        m_Entrance = &typeid(Procedure);
    }

    // Null until the first procedure has been entered.
    ProcedureBase* CurrentProcedure() const;

    template <typename Procedure>
    bool IsCurrent() const {
        return dynamic_cast<const Procedure*>(CurrentProcedure()) != nullptr;
    }

    int ModulePriority() const override { return kProcedurePriority; }
    void UpdateModule(float elapseSeconds, float realElapseSeconds) override;

private:
    std::vector<std::unique_ptr<FsmState>> m_Procedures;
    const std::type_info* m_Entrance = nullptr;
    std::weak_ptr<Fsm> m_Machine;
};

}  // namespace kelvario
