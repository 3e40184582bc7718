#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/handle.h"

namespace kelvario {

class FsmState;

// A finite state machine that owns one state of each class, and the named values that its states pass to each other.
class Fsm {
public:
    // Runs the OnInit of every state, in order.
    Fsm(std::string name, std::vector<std::unique_ptr<FsmState>> states);
    Fsm(const Fsm&) = delete;
    Fsm& operator=(const Fsm&) = delete;
    ~Fsm();

    const std::string& Name() const { return m_Name; }
    bool IsRunning() const { return m_CurrentState != nullptr; }
    FsmState* CurrentState() const { return m_CurrentState; }
    float CurrentStateTime() const { return m_CurrentStateTime; }
    FsmState* FindState(const std::type_info& type) const;

    void Start(const std::type_info& type);

    // The old state's OnLeave and the new one's OnEnter both run inside this call.
    void ChangeState(const std::type_info& type);

    void Update(float elapseSeconds, float realElapseSeconds);

    // Leaves the current state and destroys all of them.
    void Shutdown();

    bool HasData(const std::string& name) const { return m_Data.contains(name); }
    void SetData(const std::string& name, std::any value) { m_Data[name] = std::move(value); }
    bool RemoveData(const std::string& name) { return m_Data.erase(name) > 0; }

    // Throws when there is no value of that name and type.
    template <typename T>
    T GetData(const std::string& name) const {
        return std::any_cast<T>(RequireData(name));
    }

private:
    FsmState& RequireState(const std::type_info& type) const;
    const std::any& RequireData(const std::string& name) const;
    void Enter(FsmState& state);

    std::string m_Name;
    std::vector<std::unique_ptr<FsmState>> m_States;
    std::map<std::string, std::any> m_Data;
    FsmState* m_CurrentState = nullptr;
    float m_CurrentStateTime = 0;
};

// One state of an Fsm.
class FsmState : public Tracked {
public:
    virtual ~FsmState() = default;

protected:
    virtual void OnInit() {}
    virtual void OnEnter() {}
    virtual void OnUpdate(float /*elapseSeconds*/, float /*realElapseSeconds*/) {}
    virtual void OnLeave(bool /*isShutdown*/) {}
    virtual void OnDestroy() {}

    Fsm& Machine() const { return *m_Machine; }

    template <typename State>
    void ChangeState() {
        m_Machine->ChangeState(typeid(State));
    }

private:
    friend class Fsm;

    Fsm* m_Machine = nullptr;
};

}  // namespace kelvario
