#pragma once

#include "engine/core/math.h"

namespace kelvario {

class Material;
class Mesh;

// The shaders that are made of geometry. `area` is the graphic's rectangle.
namespace MaterialEffects {

// Replaces the mesh by plain colour around a round hole.
void Iris(Mesh& mesh, const Material& material, const Rect& area);

// Adds to the mesh a slanted band of light that shows only on the quads from `first` on.
void FlowLight(Mesh& mesh, std::size_t first, const Material& material, const Rect& area);

}  // namespace MaterialEffects
}  // namespace kelvario
