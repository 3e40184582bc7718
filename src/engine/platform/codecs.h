#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

// Encodings, digests and ciphers. Bytes travel in std::string. Input that cannot be processed throws CodecError.
// All of them may be used from any thread.
namespace kelvario {

class CodecError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace Base64 {
std::string Encode(std::string_view bytes);
// White space is skipped.
std::string Decode(std::string_view text);
}  // namespace Base64

namespace Gzip {
inline constexpr std::size_t kDefaultMaxBytes = std::size_t{64} << 20;

std::string Compress(std::string_view bytes);
std::string Decompress(std::string_view bytes, std::size_t maxBytes = kDefaultMaxBytes);
}  // namespace Gzip

namespace Digest {
// 32 lower-case hexadecimal digits.
std::string Md5Hex(std::string_view bytes);
std::uint32_t Crc32(std::string_view bytes);
}  // namespace Digest

// Both ciphers pad as PKCS#7 does. They are here because stored files and the user service speak them.
namespace Cipher {
// AES-128 in ECB mode; the key has 16 bytes.
std::string EncryptAes(std::string_view bytes, std::string_view key);
std::string DecryptAes(std::string_view bytes, std::string_view key);
// DES in CBC mode; the key and the initialisation vector have 8 bytes each.
std::string EncryptDes(std::string_view bytes, std::string_view key, std::string_view iv);
std::string DecryptDes(std::string_view bytes, std::string_view key, std::string_view iv);
}  // namespace Cipher

namespace Url {
// Percent-encodes a value for use as one path segment or one query value.
std::string Escape(std::string_view value);
}  // namespace Url

}  // namespace kelvario
