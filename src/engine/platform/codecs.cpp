/*
 * Wraps OpenSSL and zlib behind functions that take and return whole byte strings, and adds
 * percent-encoding of its own. The AES and DES functions all end in RunCipher, which checks the
 * sizes, runs OpenSSL's three steps and trims the output. Elsewhere too a result is first given a
 * buffer large enough and then cut to the size the library reports. No state is kept between
 * calls.
 */
#include "engine/platform/codecs.h"

#include <fmt/core.h>
#include <openssl/evp.h>

#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <memory>

namespace kelvario {
namespace {

// Adding 16 to the window bits makes zlib write and expect a gzip header and trailer instead of
// its own.
constexpr int kGzipWindowBits = MAX_WBITS + 16;
constexpr int kGzipMemoryLevel = 8;
constexpr std::size_t kInflateStep = 16384;
constexpr std::size_t kDesKeyBytes = 8;

enum class Direction { Decrypt, Encrypt };

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* Buffer(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

bool IsLetterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

std::string RunCipher(const EVP_CIPHER* cipher, Direction direction, std::string_view input, std::string_view key,
                      std::string_view iv) {
    // OpenSSL gets bare pointers and reads as many bytes as the cipher calls for, so both sizes
    // must match beforehand. ECB uses no initialisation vector: its length is 0, which the empty
    // one passes.
    if (static_cast<int>(key.size()) != EVP_CIPHER_key_length(cipher) ||
        static_cast<int>(iv.size()) != EVP_CIPHER_iv_length(cipher)) {
        throw CodecError("The key has the wrong length.");
    }
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // Padding can add up to one block: 16 bytes of input to AES give 32 bytes of output.
    std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    int bodySize = 0;
    int tailSize = 0;
    // The chain stops at the first step that fails. When decrypting, the final step checks the
    // padding, which is where a wrong key usually shows.
    const bool isDone =
        EVP_CipherInit_ex(context.get(), cipher, nullptr, Bytes(key), Bytes(iv), direction == Direction::Encrypt) &&
        EVP_CipherUpdate(context.get(), Buffer(output), &bodySize, Bytes(input), static_cast<int>(input.size())) &&
        EVP_CipherFinal_ex(context.get(), Buffer(output) + bodySize, &tailSize);
    if (!isDone) {
        throw CodecError("The data is damaged, or was encrypted with another key.");
    }
    output.resize(static_cast<std::size_t>(bodySize) + static_cast<std::size_t>(tailSize));
    return output;
}

// Triple DES with three equal keys is single DES, and unlike it needs no legacy provider in OpenSSL.
std::string RunDes(Direction direction, std::string_view input, std::string_view key, std::string_view iv) {
    if (key.size() != kDesKeyBytes) {
        throw CodecError("The key has the wrong length.");
    }
    // The 8 bytes repeated three times make up the 24 that this cipher asks for.
    return RunCipher(EVP_des_ede3_cbc(), direction, input, fmt::format("{0}{0}{0}", key), iv);
}

}  // namespace

std::string Base64::Encode(std::string_view bytes) {
    // Every started group of three bytes takes four characters, and EVP_EncodeBlock adds a closing
    // zero byte. For 4 bytes that is 6 / 3 * 4 + 1 = 9, cut to 8 afterwards.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(static_cast<std::size_t>(EVP_EncodeBlock(Buffer(text), Bytes(bytes), static_cast<int>(bytes.size()))));
    return text;
}

std::string Base64::Decode(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    // EVP_DecodeBlock counts padding as decoded zero bytes, so it is taken off by hand: "QQ=="
    // decodes to 3 bytes, of which 3 - 2 = 1 is kept.
    const std::size_t padding = digits.ends_with("==") ? 2 : digits.ends_with('=') ? 1 : 0;

    std::string bytes(digits.size(), '\0');
    const int size = EVP_DecodeBlock(Buffer(bytes), Bytes(digits), static_cast<int>(digits.size()));
    // An "=" or "-" may not stand before the closing padding. In "QQ==" the first "=" is at 2,
    // which is not below 4 - 2, so it passes; "Q=Q=" has one at 1, below 4 - 1, and is refused.
    if (size < 0 || digits.size() % 4 != 0 || digits.find_first_of("=-") < digits.size() - padding) {
        throw CodecError("The text is not valid Base64.");
    }
    bytes.resize(static_cast<std::size_t>(size) - padding);
    return bytes;
}

std::string Gzip::Compress(std::string_view bytes) {
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, kGzipMemoryLevel, Z_DEFAULT_STRATEGY);
    const std::unique_ptr<z_stream, int (*)(z_stream*)> release(&stream, deflateEnd);

    // deflateBound gives the largest size the result can have, so a single call with Z_FINISH is
    // enough.
    std::string packed(deflateBound(&stream, bytes.size()), '\0');
    stream.next_in = Bytes(bytes);
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = Buffer(packed);
    stream.avail_out = static_cast<uInt>(packed.size());
    if (deflate(&stream, Z_FINISH) != Z_STREAM_END) {
        throw CodecError("The data could not be compressed.");
    }
    packed.resize(stream.total_out);
    return packed;
}

std::string Gzip::Decompress(std::string_view bytes, std::size_t maxBytes) {
    z_stream stream{};
    inflateInit2(&stream, kGzipWindowBits);
    const std::unique_ptr<z_stream, int (*)(z_stream*)> release(&stream, inflateEnd);
    stream.next_in = Bytes(bytes);
    stream.avail_in = static_cast<uInt>(bytes.size());

    std::string unpacked;
    int result = Z_OK;
    // Each round adds room for one more step behind what is already unpacked. The limit is tested
    // between rounds, so the buffer never exceeds maxBytes by more than one step. Input that
    // breaks off early ends the loop with a result other than Z_OK, as inflate can make no more
    // progress, and is then reported as damaged.
    while (result == Z_OK && stream.total_out <= maxBytes) {
        unpacked.resize(stream.total_out + kInflateStep);
        stream.next_out = Buffer(unpacked) + stream.total_out;
        stream.avail_out = kInflateStep;
        result = inflate(&stream, Z_NO_FLUSH);
    }
    if (stream.total_out > maxBytes) {
        throw CodecError("The compressed data is too large.");
    }
    if (result != Z_STREAM_END) {
        throw CodecError("The compressed data is damaged.");
    }
    unpacked.resize(stream.total_out);
    return unpacked;
}

std::uint32_t Digest::Crc32(std::string_view bytes) {
    // crc32_z takes the length as a size_t, where plain crc32 takes a narrower type.
    return static_cast<std::uint32_t>(crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

std::string Digest::Md5Hex(std::string_view bytes) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned size = 0;
    if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, EVP_md5(), nullptr)) {
        throw CodecError("MD5 is not available.");
    }
    std::string hex;
    for (unsigned i = 0; i < size; ++i) {
        // Two digits with a leading zero, so a byte of 5 becomes "05" and the 16 bytes always give
        // 32 digits.
        hex += fmt::format("{:02x}", digest[i]);
    }
    return hex;
}

std::string Cipher::EncryptAes(std::string_view bytes, std::string_view key) {
    return RunCipher(EVP_aes_128_ecb(), Direction::Encrypt, bytes, key, {});
}

std::string Cipher::DecryptAes(std::string_view bytes, std::string_view key) {
    return RunCipher(EVP_aes_128_ecb(), Direction::Decrypt, bytes, key, {});
}

std::string Cipher::EncryptDes(std::string_view bytes, std::string_view key, std::string_view iv) {
    return RunDes(Direction::Encrypt, bytes, key, iv);
}

std::string Cipher::DecryptDes(std::string_view bytes, std::string_view key, std::string_view iv) {
    return RunDes(Direction::Decrypt, bytes, key, iv);
}

// Works byte by byte, so each byte of a UTF-8 character is escaped by itself: "é" becomes
// "%C3%A9". "a.b" stays as it is, while ".." becomes "%2E%2E".
std::string Url::Escape(std::string_view value) {
    // A segment of dots alone would be resolved as a step in the path.
    const bool isAllDots = value.find_first_not_of('.') == std::string_view::npos;
    std::string escaped;
    for (const char c : value) {
        if (IsLetterOrDigit(c) || c == '-' || c == '_' || c == '~' || (c == '.' && !isAllDots)) {
            escaped += c;
        } else {
            // Without the cast, a byte above 127 could be negative as a char and be printed with a
            // minus sign.
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return escaped;
}

}  // namespace kelvario
