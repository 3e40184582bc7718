/*
 * Builds inactive icons from the templates, then runs two passes over the same list each frame:
 * the first switches on icons whose check has come true, the second updates those that are on, so
 * an icon can get its first update in the very frame it appears.
 */
#include "ui/main/entry_handler.h"

#include "engine/scene/fields.h"
#include "engine/scene/object_template.h"

namespace kelvario {

KV_REGISTER_COMPONENT(EntryHandler);

void EntryHandler::Bind(Fields& fields) {
    fields.Optional("_tsfContent", _tsfContent);
    KV_FIELD(fields, _entryTemplates);
}

void EntryHandler::OnCreate() {
    if (!_tsfContent) {
        _tsfContent = Object();
    }
    for (const auto& entryTemplate : _entryTemplates) {
        SceneObject& icon = Instantiate(*entryTemplate, _tsfContent.Get(), Activation::Inactive);
        if (EntryBase* entry = icon.GetComponent<EntryBase>()) {
            _entryList.emplace_back(entry);
            entry->OnAwake();
        } else {
            // Without an EntryBase there is nothing to drive, so the copy goes and the list holds
            // only entries.
            icon.Destroy();
        }
    }
}

void EntryHandler::OnStart() {
    for (const Handle<EntryBase>& entry : _entryList) {
        entry->OnEntryStart();
    }
}

void EntryHandler::Update() {
    for (const Handle<EntryBase>& entry : _entryList) {
        if (!entry->IsOn() && entry->Check()) {
            entry->Object().SetActive(true);
            entry->SetIsOn(true);
            entry->Init();
        }
    }
    for (const Handle<EntryBase>& entry : _entryList) {
        if (entry->IsOn()) {
            entry->OnUpdate();
        }
    }
}

}  // namespace kelvario
