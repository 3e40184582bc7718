#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

// The cells that hold more than one number, in both file forms. Each function throws on a malformed cell.
namespace kelvario {

class BinaryReader;

using Color32 = std::array<std::uint8_t, 4>;
using Vector3 = std::array<float, 3>;
using Vector4 = std::array<float, 4>;
using Quaternion = Vector4;

namespace BinaryReaderExtension {

std::vector<int> ReadInt32Array(BinaryReader& reader);
std::vector<double> ReadDoubleArray(BinaryReader& reader);
Color32 ReadColor32(BinaryReader& reader);
Color ReadColor(BinaryReader& reader);
// In ticks of 100 nanoseconds.
std::int64_t ReadDateTime(BinaryReader& reader);
Quaternion ReadQuaternion(BinaryReader& reader);
Rect ReadRect(BinaryReader& reader);
Vec2 ReadVector2(BinaryReader& reader);
Vector3 ReadVector3(BinaryReader& reader);
Vector4 ReadVector4(BinaryReader& reader);

}  // namespace BinaryReaderExtension

namespace DataTableExtension {

inline constexpr char DataSplitSeparators = ',';
inline constexpr char DataTrimSeparators = '"';

// T is int, std::int64_t, float or double; the number must be finite.
template <class T>
T ParseNumber(std::string_view text);
std::vector<int> ParseInt32Array(std::string_view text);
std::vector<double> ParseDoubleArray(std::string_view text);
Color32 ParseColor32(std::string_view text);
Color ParseColor(std::string_view text);
Quaternion ParseQuaternion(std::string_view text);
Rect ParseRect(std::string_view text);
Vec2 ParseVector2(std::string_view text);
Vector3 ParseVector3(std::string_view text);
Vector4 ParseVector4(std::string_view text);

}  // namespace DataTableExtension

}  // namespace kelvario
