#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace kelvario {

enum class Shader {
    Default,
    Grey,
    Additive,
    // As Default, and lit up by "_Brightness" (0 to 1).
    Bright,
    // Leaves a round hole of radius "_SliderR" in the middle of the graphic.
    Iris,
    // For labels: an outline ("_OutlineColor", "_OutlineWidth" and "_OutlineDrop" in ems) and a flow light
    // ("_FLowLightColor", "_DistanceX", "_Rotate", "_Scale", "_ShowGraphic").
    Text,
};

// How a graphic is painted: a shader and its named inputs. A loaded material is shared by all who use it; copy it to
// change one graphic alone. Graphics with different materials still share a draw call.
class Material {
public:
    explicit Material(Shader shader = Shader::Default) : m_Shader(shader) {}

    static constexpr std::string_view kFolder = "Res/Materials/";
    static constexpr std::string_view kTextFolder = "Res/Fonts/";
    static constexpr std::string_view kExtension = ".mat";

    static std::shared_ptr<const Material> Load(const std::string& path);
    // A new material of the shader with that name, such as "Mobile/SpecialAdditive"; none if the name is unknown.
    static std::shared_ptr<Material> Create(std::string_view shaderName);

    const std::string& Name() const { return m_Name; }
    Shader GetShader() const { return m_Shader; }

    float GetFloat(std::string_view name, float fallback = 0) const;
    void SetFloat(std::string_view name, float value);
    std::optional<Color> GetColor(std::string_view name) const;
    void SetColor(std::string_view name, Color value);

private:
    std::string m_Name;
    Shader m_Shader;
    std::map<std::string, float, std::less<>> m_Floats;
    std::map<std::string, Color, std::less<>> m_Colors;
};

}  // namespace kelvario
