/*
 * Breaks numbers into bytes, lowest first, after casting them to unsigned so that right shifts
 * bring in zeros, and sends floating-point values through the integer of the same bits.
 */
#include "framework/io/binary_writer.h"

#include <bit>

namespace kelvario {

void BinaryWriter::WriteInt32(std::int32_t value) {
    WriteFixed(static_cast<std::uint32_t>(value), sizeof value);
}

void BinaryWriter::WriteInt64(std::int64_t value) {
    WriteFixed(static_cast<std::uint64_t>(value), sizeof value);
}

void BinaryWriter::WriteSingle(float value) {
    WriteInt32(std::bit_cast<std::int32_t>(value));
}

void BinaryWriter::WriteDouble(double value) {
    WriteInt64(std::bit_cast<std::int64_t>(value));
}

void BinaryWriter::Write7BitEncodedInt32(std::int32_t value) {
    // The cast to 32 bits keeps -1 at five bytes, FF FF FF FF 0F; widening it with its sign would
    // take ten, more than the reader accepts for this form.
    Write7BitEncoded(static_cast<std::uint32_t>(value));
}

void BinaryWriter::Write7BitEncodedInt64(std::int64_t value) {
    Write7BitEncoded(static_cast<std::uint64_t>(value));
}

void BinaryWriter::WriteString(std::string_view text) {
    Write7BitEncoded(text.size());
    WriteBytes(text);
}

void BinaryWriter::WriteFixed(std::uint64_t value, std::size_t size) {
    for (std::size_t index = 0; index < size; ++index) {
        WriteByte(static_cast<std::uint8_t>(value >> (8 * index)));
    }
}

void BinaryWriter::Write7BitEncoded(std::uint64_t value) {
    // For 300 the loop writes AC and leaves 300 >> 7 = 2, which is written below without the top
    // bit. Zero skips the loop and still takes one byte.
    for (; value >= 0x80; value >>= 7) {
        WriteByte(static_cast<std::uint8_t>(value | 0x80));
    }
    WriteByte(static_cast<std::uint8_t>(value));
}

}  // namespace kelvario
