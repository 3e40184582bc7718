#pragma once

#include <string>
#include <string_view>

#include "data/data_enums.h"

// The names of a chest's big pictures. Each live event dresses the chests in its own way.
namespace kelvario::ChestPictures {

inline constexpr std::string_view kFolder = "Animation";

std::string Closed(EnumBox type);
std::string Open(EnumBox type);
// The beams and the specks of light that come out of it.
std::string Light(EnumBox type);
std::string LightPoint(EnumBox type);

}  // namespace kelvario::ChestPictures
