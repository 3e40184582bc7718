/*
 * Appends each value to a string held by the writer, without names or type marks, so the data has
 * to be read back in the order of the write calls.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kelvario {

// Writes the little-endian forms that BinaryReader reads into a growing buffer.
class BinaryWriter {
public:
    // This refers to the live buffer: later writes change it, and it must not be used after the
    // writer is gone.
    const std::string& Bytes() const { return m_Bytes; }

    // Adds no length; WriteString puts one in front.
    void WriteBytes(std::string_view bytes) { m_Bytes += bytes; }
    void WriteByte(std::uint8_t value) { m_Bytes += static_cast<char>(value); }
    void WriteBoolean(bool value) { WriteByte(value ? 1 : 0); }
    void WriteInt32(std::int32_t value);
    void WriteInt64(std::int64_t value);
    void WriteSingle(float value);
    void WriteDouble(double value);
    void Write7BitEncodedInt32(std::int32_t value);
    void Write7BitEncodedInt64(std::int64_t value);
    void WriteString(std::string_view text);

private:
    void WriteFixed(std::uint64_t value, std::size_t size);
    void Write7BitEncoded(std::uint64_t value);

    std::string m_Bytes;
};

}  // namespace kelvario
