/*
 * Turns the collected procedures into a state machine on the first module update after an entrance
 * was set, and reaches that machine afterwards through a weak pointer.
 */
#include "framework/procedure/procedure_component.h"

#include <utility>

#include "framework/base/framework.h"
#include "framework/fsm/fsm_component.h"

namespace kelvario {

ProcedureBase* ProcedureComponent::CurrentProcedure() const {
    const auto machine = m_Machine.lock();
    return machine ? static_cast<ProcedureBase*>(machine->CurrentState()) : nullptr;
}

void ProcedureComponent::UpdateModule(float /*elapseSeconds*/, float /*realElapseSeconds*/) {
    if (const std::type_info* entrance = std::exchange(m_Entrance, nullptr)) {
        const auto machine = Framework::Require<FsmComponent>().CreateFsm("Procedures", std::move(m_Procedures));
        // Kept before Start, so the machine can already be reached while the entrance is being
        // entered.
        m_Machine = machine;
        machine->Start(*entrance);
    }
}

}  // namespace kelvario
