/*
 * Keeps state machines in a list in the order of their creation and finds them by a linear search
 * on their names, with lookups and creators sharing ownership of its entries.
 */
#include "framework/fsm/fsm_component.h"

#include <utility>

#include "framework/base/framework_error.h"

namespace kelvario {

std::shared_ptr<Fsm> FsmComponent::CreateFsm(std::string name, std::vector<std::unique_ptr<FsmState>> states) {
    if (GetFsm(name)) {
        throw FrameworkError("State machine '{}' exists already.", name);
    }
    auto machine = std::make_shared<Fsm>(std::move(name), std::move(states));
    m_Machines.push_back(machine);
    return machine;
}

std::shared_ptr<Fsm> FsmComponent::GetFsm(std::string_view name) const {
    for (const auto& machine : m_Machines) {
        if (machine->Name() == name) {
            return machine;
        }
    }
    return nullptr;
}

void FsmComponent::UpdateModule(float elapseSeconds, float realElapseSeconds) {
    // The loop walks a copy, so an update may create a machine without breaking the iteration; the
    // new one is first updated in the next call.
    const auto machines = m_Machines;
    for (const auto& machine : machines) {
        machine->Update(elapseSeconds, realElapseSeconds);
    }
}

void FsmComponent::Shutdown() {
    // The list is emptied before the first machine shuts down, so a lookup made from there finds
    // nothing.
    for (const auto& machine : std::exchange(m_Machines, {})) {
        machine->Shutdown();
    }
}

}  // namespace kelvario
