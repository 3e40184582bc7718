#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace kelvario {

class ObjectTemplate;

// An icon of the main screen that shows only while its feature is available.
class IEntry {
public:
    virtual bool IsOn() const = 0;
    // Once, right after it is made and before it is hidden.
    virtual void OnAwake() = 0;
    // Once, when all icons exist.
    virtual void OnEntryStart() = 0;
    // Every frame while it is on. When its condition ends, the icon hides its object and switches itself off.
    virtual void OnUpdate() = 0;
    // Every frame while it is off: whether it should show now.
    virtual bool Check() = 0;
    // Each time it has been shown.
    virtual void Init() = 0;

protected:
    ~IEntry() = default;
};

class EntryBase : public Component, public IEntry {
public:
    bool IsOn() const override { return isOn; }
    void SetIsOn(bool on) { isOn = on; }

    void OnAwake() override {}
    void OnEntryStart() override {}
    void OnUpdate() override {}

private:
    bool isOn = false;
};

// Makes one icon from each of its templates, shows it when its condition comes to hold, and then drives it.
class EntryHandler final : public Component {
public:
    void Bind(Fields& fields) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void Update() override;

    Handle<SceneObject> _tsfContent;
    std::vector<std::shared_ptr<const ObjectTemplate>> _entryTemplates;
    std::vector<Handle<EntryBase>> _entryList;
};

}  // namespace kelvario
