/*
 * Turns cells of several numbers into values, from either file form. The binary readers consume
 * bytes at the reader's current position, so calls must follow the file's order; the text parsers
 * split at the separator and pass each part through ParseNumber. Both forms share the same shape
 * helpers, so a color or rectangle has one component order in both.
 */
#include "data/rows/cell_values.h"

#include <algorithm>

#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "framework/base/framework_error.h"
#include "framework/io/binary_reader.h"

namespace kelvario {

namespace {

// Reads a 32-bit count, then that many elements. The count is checked against the bytes left
// before anything is allocated, so a damaged count cannot ask for a huge block: with 20 bytes
// left, two doubles pass and three throw.
template <class T>
std::vector<T> ReadArray(BinaryReader& reader, T (BinaryReader::*read)()) {
    const std::int32_t count = reader.ReadInt32();
    if (count < 0 || static_cast<std::size_t>(count) > reader.Remaining() / sizeof(T)) {
        throw FrameworkError("An array of {} elements does not fit its row.", count);
    }
    std::vector<T> values(static_cast<std::size_t>(count));
    std::ranges::generate(values, [&] { return (reader.*read)(); });
    return values;
}

template <std::size_t N>
std::array<float, N> ReadFloats(BinaryReader& reader) {
    std::array<float, N> values{};
    std::ranges::generate(values, [&] { return reader.ReadSingle(); });
    return values;
}

// One bad part rejects the whole cell, because the exception from ParseNumber is not caught here.
template <class T>
std::vector<T> ParseArray(std::string_view text) {
    std::vector<T> values;
    for (const std::string& part : Strings::Split(text, DataTableExtension::DataSplitSeparators)) {
        values.push_back(DataTableExtension::ParseNumber<T>(part));
    }
    return values;
}

template <class T, std::size_t N>
std::array<T, N> ParseFixed(std::string_view text) {
    const std::vector<T> parsed = ParseArray<T>(text);
    // Too few numbers throw, while extra ones are dropped: "1,2,3" read as two numbers gives 1 and
    // 2.
    if (parsed.size() < N) {
        throw FrameworkError("'{}' is not {} numbers.", text, N);
    }
    std::array<T, N> values{};
    std::copy_n(parsed.begin(), N, values.begin());
    return values;
}

Color ToColor(const Vector4& values) {
    return {values[0], values[1], values[2], values[3]};
}

// The cell holds a position and a size, but Rect takes two corners: 10, 20, 30, 40 becomes (10,
// 20) and (40, 60).
Rect ToRect(const Vector4& values) {
    return {{values[0], values[1]}, {values[0] + values[2], values[1] + values[3]}};
}

Vec2 ToVec2(const std::array<float, 2>& values) {
    return {values[0], values[1]};
}

}  // namespace

namespace BinaryReaderExtension {

std::vector<int> ReadInt32Array(BinaryReader& reader) {
    return ReadArray(reader, &BinaryReader::ReadInt32);
}

std::vector<double> ReadDoubleArray(BinaryReader& reader) {
    return ReadArray(reader, &BinaryReader::ReadDouble);
}

Color32 ReadColor32(BinaryReader& reader) {
    // A braced list is evaluated from left to right, so the bytes are read in file order. As
    // arguments of an ordinary function call their order would be unspecified.
    return {reader.ReadByte(), reader.ReadByte(), reader.ReadByte(), reader.ReadByte()};
}

Color ReadColor(BinaryReader& reader) {
    return ToColor(ReadFloats<4>(reader));
}

std::int64_t ReadDateTime(BinaryReader& reader) {
    return reader.ReadInt64();
}

Quaternion ReadQuaternion(BinaryReader& reader) {
    return ReadFloats<4>(reader);
}

Rect ReadRect(BinaryReader& reader) {
    return ToRect(ReadFloats<4>(reader));
}

Vec2 ReadVector2(BinaryReader& reader) {
    return ToVec2(ReadFloats<2>(reader));
}

Vector3 ReadVector3(BinaryReader& reader) {
    return ReadFloats<3>(reader);
}

Vector4 ReadVector4(BinaryReader& reader) {
    return ReadFloats<4>(reader);
}

}  // namespace BinaryReaderExtension

namespace DataTableExtension {

template <class T>
T ParseNumber(std::string_view text) {
    const std::optional<T> number = Numbers::Parse<T>(text);
    // The cast to double lets one test serve all four types: it holds for whole numbers and turns
    // away infinity and NaN for the others.
    if (!number || !std::isfinite(static_cast<double>(*number))) {
        throw FrameworkError("'{}' is not a {}.", text, std::is_integral_v<T> ? "whole number" : "number");
    }
    return *number;
}

// The template is defined in this file and not in the header, so other files can link only to the
// types instantiated here. A new number type needs its own line.
template int ParseNumber<int>(std::string_view);
template std::int64_t ParseNumber<std::int64_t>(std::string_view);
template float ParseNumber<float>(std::string_view);
template double ParseNumber<double>(std::string_view);

std::vector<int> ParseInt32Array(std::string_view text) {
    return ParseArray<int>(text);
}

std::vector<double> ParseDoubleArray(std::string_view text) {
    return ParseArray<double>(text);
}

Color32 ParseColor32(std::string_view text) {
    Color32 color{};
    std::ranges::transform(ParseFixed<int, 4>(text), color.begin(), [&](int channel) {
        // Channels are parsed as int first, so that 256 or -1 is reported instead of wrapping
        // around to 0 or 255.
        if (!std::in_range<std::uint8_t>(channel)) {
            throw FrameworkError("'{}' is not four bytes.", text);
        }
        return static_cast<std::uint8_t>(channel);
    });
    return color;
}

Color ParseColor(std::string_view text) {
    return ToColor(ParseVector4(text));
}

Quaternion ParseQuaternion(std::string_view text) {
    return ParseVector4(text);
}

Rect ParseRect(std::string_view text) {
    return ToRect(ParseVector4(text));
}

Vec2 ParseVector2(std::string_view text) {
    return ToVec2(ParseFixed<float, 2>(text));
}

Vector3 ParseVector3(std::string_view text) {
    return ParseFixed<float, 3>(text);
}

Vector4 ParseVector4(std::string_view text) {
    return ParseFixed<float, 4>(text);
}

}  // namespace DataTableExtension

}  // namespace kelvario
