#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace kelvario {

// Reads little-endian values from bytes that it does not own. Reading past the end throws a FrameworkError, and no
// length found in the data is trusted beyond the bytes that are left.
class BinaryReader {
public:
    explicit BinaryReader(std::span<const std::byte> bytes) : m_Rest(bytes) {}
    explicit BinaryReader(std::string_view bytes) : m_Rest(std::as_bytes(std::span(bytes))) {}

    std::size_t Remaining() const { return m_Rest.size(); }
    bool AtEnd() const { return m_Rest.empty(); }

    std::span<const std::byte> ReadBytes(std::size_t count);
    std::uint8_t ReadByte();
    bool ReadBoolean();
    std::int32_t ReadInt32();
    std::int64_t ReadInt64();
    float ReadSingle();
    double ReadDouble();

    // Seven bits to a byte, lowest first; the top bit of a byte says that another one follows.
    std::int32_t Read7BitEncodedInt32();
    std::int64_t Read7BitEncodedInt64();

    // A 7-bit-encoded length and that many bytes of UTF-8.
    std::string ReadString();

private:
    std::uint64_t ReadFixed(std::size_t size);
    std::uint64_t Read7BitEncoded(int maxBytes);

    std::span<const std::byte> m_Rest;
};

}  // namespace kelvario
