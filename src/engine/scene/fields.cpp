/*
 * Ties the attributes of one template element to the members that a component binds. Optional and
 * Choice look names up through Take, which notes what it found, so CheckAllTaken must come after
 * the last binding.
 */
#include "engine/scene/fields.h"

#include <fmt/core.h>

#include "engine/core/type_name.h"

namespace kelvario {

Fields::Fields(const Markup& element, SceneObject& object, SceneObject& outermostScope)
    : m_Element(element), m_Object(object), m_OutermostScope(outermostScope) {}

SceneObject& Fields::Resolve(std::string_view pathEnding) const {
    if (pathEnding == ".") {
        return m_Object;
    }
    // The nearest scope with a match wins, and the outermost scope is itself searched before the
    // loop ends.
    for (SceneObject* scope = &m_Object; scope; scope = scope == &m_OutermostScope ? nullptr : scope->Parent()) {
        const auto matches = scope->FindNearest(pathEnding);
        if (matches.size() > 1) {
            m_Element.Fail(fmt::format("\"{}\" could be {} or {}", pathEnding, matches[0]->Path(), matches[1]->Path()));
        }
        if (!matches.empty()) {
            return *matches.front();
        }
    }
    m_Element.Fail(fmt::format("<{}> refers to \"{}\", but there is no such object", m_Element.name, pathEnding));
}

void Fields::CheckAllTaken() const {
    for (const auto& [name, value] : m_Element.attributes) {
        // Compares addresses, not text, so two attributes with equal values stay distinct.
        if (std::ranges::find(m_Taken, &value) == m_Taken.end()) {
            m_Element.Fail(fmt::format("<{}> has no field '{}'", m_Element.name, name));
        }
    }
}

const std::string* Fields::Take(std::string_view name) {
    // An absent attribute leaves a null here, which equals no address in CheckAllTaken.
    return m_Taken.emplace_back(m_Element.Find(name));
}

void Fields::FailOnComponent(const SceneObject& object, const std::type_info& wanted) const {
    m_Element.Fail(fmt::format("<{}> needs a {} on {}", m_Element.name, TypeName(wanted), object.Path()));
}

}  // namespace kelvario
