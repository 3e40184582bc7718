/*
 * Runs one state at a time and calls its hooks around each change. Start and ChangeState both
 * finish in Enter, Update drives the current state, and Shutdown ends the run. A null current
 * state means that the machine is not running. States are looked up by their exact dynamic class,
 * so a base class does not find a derived state.
 */
#include "framework/fsm/fsm.h"

#include <utility>

#include "framework/base/framework_error.h"
#include "framework/base/type_info.h"

namespace kelvario {

Fsm::Fsm(std::string name, std::vector<std::unique_ptr<FsmState>> states) : m_Name(std::move(name)) {
    for (auto& owned : states) {
        FsmState& state = *owned;
        if (FindState(typeid(state))) {
            throw FrameworkError("State machine '{}' has the state '{}' twice.", m_Name, TypeName(typeid(state)));
        }
        state.m_Machine = this;
        m_States.push_back(std::move(owned));
    }
    // A second loop, so that each OnInit can already reach the machine and find all the other
    // states.
    for (const auto& state : m_States) {
        state->OnInit();
    }
}

// Calls neither OnLeave nor OnDestroy; those need Shutdown.
Fsm::~Fsm() = default;

FsmState* Fsm::FindState(const std::type_info& type) const {
    for (const auto& owned : m_States) {
        FsmState& state = *owned;
        if (typeid(state) == type) {
            return &state;
        }
    }
    return nullptr;
}

void Fsm::Start(const std::type_info& type) {
    if (IsRunning()) {
        throw FrameworkError("State machine '{}' is already running.", m_Name);
    }
    Enter(RequireState(type));
}

void Fsm::ChangeState(const std::type_info& type) {
    if (!IsRunning()) {
        throw FrameworkError("State machine '{}' is not running.", m_Name);
    }
    // Looked up before OnLeave, so an unknown class throws with the current state untouched.
    // Changing to the current state leaves and enters it again.
    FsmState& next = RequireState(type);
    m_CurrentState->OnLeave(false);
    Enter(next);
}

void Fsm::Update(float elapseSeconds, float realElapseSeconds) {
    if (IsRunning()) {
        // Added before OnUpdate: a first update of 0.02 seconds sees 0.02, and a state entered
        // during OnUpdate still starts at 0.
        m_CurrentStateTime += elapseSeconds;
        m_CurrentState->OnUpdate(elapseSeconds, realElapseSeconds);
    }
}

void Fsm::Shutdown() {
    // Cleared first, so a ChangeState from within OnLeave throws instead of entering another
    // state.
    if (FsmState* last = std::exchange(m_CurrentState, nullptr)) {
        last->OnLeave(true);
    }
    for (const auto& state : m_States) {
        state->OnDestroy();
    }
}

FsmState& Fsm::RequireState(const std::type_info& type) const {
    FsmState* state = FindState(type);
    if (!state) {
        throw FrameworkError("State machine '{}' has no state '{}'.", m_Name, TypeName(type));
    }
    return *state;
}

const std::any& Fsm::RequireData(const std::string& name) const {
    const auto found = m_Data.find(name);
    if (found == m_Data.end()) {
        throw FrameworkError("State machine '{}' has no value '{}'.", m_Name, name);
    }
    return found->second;
}

void Fsm::Enter(FsmState& state) {
    m_CurrentState = &state;
    m_CurrentStateTime = 0;
    // Comes last because OnEnter may change the state again; that nested change completes before
    // this call returns.
    state.OnEnter();
}

}  // namespace kelvario
