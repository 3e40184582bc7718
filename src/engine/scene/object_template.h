#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/markup.h"
#include "engine/scene/scene_object.h"

namespace kelvario {

// A tree of objects as data, with its shared pieces already put in. docs/content.md describes the format.
class ObjectTemplate {
public:
    static constexpr std::string_view kFolder = "Templates/";
    static constexpr std::string_view kExtension = ".template";

    static std::shared_ptr<const ObjectTemplate> Load(const std::string& path);
    static std::shared_ptr<const ObjectTemplate> FromText(std::string_view xml, std::string fileName = "(text)");

    explicit ObjectTemplate(Markup source);

    const std::shared_ptr<const Markup>& Root() const { return m_Root; }

    // A piece with a parameter that has no default makes sense only inside another template.
    static bool NeedsArguments(const Markup& source);

private:
    std::shared_ptr<const Markup> m_Root;
};

enum class Activation {
    AsAuthored,
    Inactive,  // No hook runs until the caller activates the object.
};

// Builds the objects, binds their components and wakes them. Throws ContentError, leaving nothing behind.
SceneObject& Instantiate(const ObjectTemplate& source, SceneObject* parent = nullptr,
                         Activation activation = Activation::AsAuthored);

// Builds another object like one that came from a template, as it was authored and not as it is now; so the copy of a
// hidden prototype is hidden. References that lead outside it find what the prototype's found.
SceneObject& Instantiate(const SceneObject& prototype, SceneObject* parent,
                         Activation activation = Activation::AsAuthored);

}  // namespace kelvario
