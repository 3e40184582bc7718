/*
 * Decodes values from the front of a span that shrinks as it is read. Every read ends up in
 * ReadBytes, so its one length check covers them all. The fixed-size and 7-bit forms are assembled
 * as unsigned 64-bit values and then cast to the type asked for.
 */
#include "framework/io/binary_reader.h"

#include <bit>

#include "framework/base/framework_error.h"

namespace kelvario {

std::span<const std::byte> BinaryReader::ReadBytes(std::size_t count) {
    // Checked before the span changes, so a failed call consumes nothing.
    if (count > m_Rest.size()) {
        throw FrameworkError("Unable to read {} bytes, only {} are left.", count, m_Rest.size());
    }
    const auto bytes = m_Rest.first(count);
    m_Rest = m_Rest.subspan(count);
    return bytes;
}

std::uint8_t BinaryReader::ReadByte() {
    return std::to_integer<std::uint8_t>(ReadBytes(1).front());
}

bool BinaryReader::ReadBoolean() {
    return ReadByte() != 0;
}

std::int32_t BinaryReader::ReadInt32() {
    return static_cast<std::int32_t>(ReadFixed(sizeof(std::int32_t)));
}

std::int64_t BinaryReader::ReadInt64() {
    return static_cast<std::int64_t>(ReadFixed(sizeof(std::int64_t)));
}

float BinaryReader::ReadSingle() {
    return std::bit_cast<float>(ReadInt32());
}

double BinaryReader::ReadDouble() {
    return std::bit_cast<double>(ReadInt64());
}

std::int32_t BinaryReader::Read7BitEncodedInt32() {
    constexpr int kMaxBytes = 5;
    // Five groups hold 35 bits, and the cast drops the top three.
    return static_cast<std::int32_t>(Read7BitEncoded(kMaxBytes));
}

std::int64_t BinaryReader::Read7BitEncodedInt64() {
    constexpr int kMaxBytes = 10;
    return static_cast<std::int64_t>(Read7BitEncoded(kMaxBytes));
}

std::string BinaryReader::ReadString() {
    // The cast turns a negative length such as -1 into 4294967295, which ReadBytes refuses when
    // fewer bytes are left.
    const auto bytes = ReadBytes(static_cast<std::uint32_t>(Read7BitEncodedInt32()));
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

std::uint64_t BinaryReader::ReadFixed(std::size_t size) {
    std::uint64_t value = 0;
    int shift = 0;
    for (const std::byte byte : ReadBytes(size)) {
        // The bytes 01 02 00 00 give 1 + (2 << 8) = 513.
        value |= std::to_integer<std::uint64_t>(byte) << shift;
        shift += 8;
    }
    return value;
}

std::uint64_t BinaryReader::Read7BitEncoded(int maxBytes) {
    std::uint64_t value = 0;
    for (int index = 0; index < maxBytes; ++index) {
        const std::uint64_t byte = ReadByte();
        // For the bytes AC 02 the first adds 0x2C = 44 and announces another, and the second adds
        // 2 << 7 = 256, which makes 300.
        value |= (byte & 0x7F) << (7 * index);
        if ((byte & 0x80) == 0) {
            return value;
        }
    }
    // Reached when the last allowed byte still announces another one.
    throw FrameworkError("7 bit encoded int is invalid.");
}

}  // namespace kelvario
