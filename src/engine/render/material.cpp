/*
 * Builds materials from asset files and keeps their settings by name in two maps, one for floats
 * and one for colours. Load parses the markup, lets Create look up the shader, and then stores
 * each remaining attribute in the map that its text calls for.
 */
#include "engine/render/material.h"

#include <algorithm>
#include <array>

#include "engine/core/markup.h"

namespace kelvario {
namespace {

// Names are matched exactly, case included. For a name that is not here Create returns null, which
// Load reports against the shader attribute.
constexpr auto kShaderNames = std::to_array<std::pair<std::string_view, Shader>>({
    {"Default", Shader::Default},
    {"Grey", Shader::Grey},
    {"Additive", Shader::Additive},
    {"Mobile/SpecialAdditive", Shader::Bright},
    {"Iris", Shader::Iris},
    {"Text", Shader::Text},
});

}  // namespace

std::shared_ptr<const Material> Material::Load(const std::string& path) {
    const Markup source = Markup::ParseAsset(path);
    const std::shared_ptr<Material> material = Create(source.Get("shader"));
    if (!material) {
        source.FailOn("shader");
    }
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path is taken. A
    // path "a/b/glow.x" gives the name "glow".
    const std::string file = path.substr(path.rfind('/') + 1);
    material->m_Name = file.substr(0, file.rfind('.'));
    for (const auto& [name, value] : source.attributes) {
        // A leading # marks a colour. Anything else but the shader's name is read as a float.
        if (value.starts_with('#')) {
            material->SetColor(name, source.Get<Color>(name));
        } else if (name != "shader") {
            material->SetFloat(name, source.Get<float>(name));
        }
    }
    return material;
}

std::shared_ptr<Material> Material::Create(std::string_view shaderName) {
    const auto found = std::ranges::find_if(kShaderNames, [&](const auto& entry) { return entry.first == shaderName; });
    return found == kShaderNames.end() ? nullptr : std::make_shared<Material>(found->second);
}

float Material::GetFloat(std::string_view name, float fallback) const {
    const auto found = m_Floats.find(name);
    return found == m_Floats.end() ? fallback : found->second;
}

void Material::SetFloat(std::string_view name, float value) {
    m_Floats[std::string(name)] = value;
}

std::optional<Color> Material::GetColor(std::string_view name) const {
    const auto found = m_Colors.find(name);
    return found == m_Colors.end() ? std::nullopt : std::optional(found->second);
}

void Material::SetColor(std::string_view name, Color value) {
    m_Colors[std::string(name)] = value;
}

}  // namespace kelvario
