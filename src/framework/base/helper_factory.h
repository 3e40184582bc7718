#pragma once

#include <string>
#include <string_view>

#include "engine/scene/scene_object.h"

namespace kelvario {

// Makes the registered component of that type name (a namespace in front of it is ignored) on a new child of `parent`
// that fills it. Null when there is no such type or when it is not a Helper.
template <typename Helper>
Helper* CreateHelper(std::string_view typeName, std::string objectName, SceneObject& parent) {
    auto component = ComponentTypes::Create(typeName.substr(typeName.rfind('.') + 1));
    auto* helper = dynamic_cast<Helper*>(component.get());
    if (helper) {
        SceneObject& object = SceneObject::Create(std::move(objectName), &parent);
        object.Stretch();
        object.AddComponent(std::move(component));
    }
    return helper;
}

// The same, unless the scene supplies a helper of its own.
template <typename Helper>
Helper* CreateHelper(std::string_view typeName, const Handle<Helper>& customHelper, std::string objectName,
                     SceneObject& parent) {
    return customHelper ? customHelper.Get() : CreateHelper<Helper>(typeName, std::move(objectName), parent);
}

}  // namespace kelvario
