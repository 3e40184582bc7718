#pragma once

#include <bitset>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace kelvario {

class Fields;
class SceneObject;

// One behaviour of a scene object, which owns it. The hooks run in this order:
//   Bind       when it is made from a template, with the whole instance built but nothing awake yet
//   OnCreate   once, when its object is first active; every creation hook of an instance runs before any OnEnable
//   OnEnable   whenever it comes to be enabled on an active object
//   OnStart    once, before its first update
//   FixedUpdate, Update, LateUpdate
//   OnDisable
//   OnDestroy  if OnCreate ran; handles to it and to what is destroyed with it still work during this hook
// An exception from a hook is logged and costs only that call.
class Component : public Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    // Not available in the constructor.
    SceneObject& Object() const { return *m_Object; }

    bool IsEnabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return m_Running; }

    // Takes this component off its object.
    void DestroyComponent();

    // The routine also stops when the object is deactivated.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    // Names the members that a template sets.
    virtual void Bind(Fields&) {}

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // These reach every created component of an active object.
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    // The object or one of its children changed its size, content, order or activity. Take note only: it is called in
    // the middle of that change.
    virtual void OnLayoutInvalid() {}

private:
    friend class Scene;
    friend class SceneObject;
    enum Tick { kFixedUpdate, kUpdate, kLateUpdate, kTickCount };

    // Override these freely. The defaults take the component off that tick's list, so a scene of a thousand pictures
    // costs nothing per frame; they are private so that no override can call them by mistake.
    virtual void FixedUpdate() { m_Ignores.set(kFixedUpdate); }
    virtual void Update() { m_Ignores.set(kUpdate); }
    virtual void LateUpdate() { m_Ignores.set(kLateUpdate); }

    void CreateIfDue();
    void SyncRunning();
    void RunDestroyHooks();

    SceneObject* m_Object = nullptr;
    std::vector<RoutineHandle> m_Routines;
    std::bitset<kTickCount> m_Ignores;
    std::bitset<kTickCount> m_Listed;
    bool m_Enabled = true;
    bool m_Created = false;
    bool m_Running = false;
    bool m_Started = false;
    bool m_Destroying = false;
};

// Makes components by the name of their type, for templates.
namespace ComponentTypes {

using Factory = std::unique_ptr<Component> (*)();

bool Register(std::string_view name, Factory factory);

// Null for an unknown name.
std::unique_ptr<Component> Create(std::string_view name);

}  // namespace ComponentTypes

}  // namespace kelvario

// Lets templates name this type. Write it once in the type's source file, inside the namespace.
#define KV_REGISTER_COMPONENT(Type)                                                                \
    [[maybe_unused]] static const bool kIsRegistered##Type = ::kelvario::ComponentTypes::Register( \
        #Type, []() -> std::unique_ptr<::kelvario::Component> { return std::make_unique<Type>(); })
