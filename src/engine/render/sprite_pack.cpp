/*
 * Writes and reads packs of sprites. Encode puts the index in front of the compressed pixels and
 * returns the bytes of the file. ReadIndex reads that index back and checks each entry, and the
 * two pixel readers take the offset and size from such an entry to unpack a single picture.
 * Numbers are stored as they lie in memory, so writer and reader must agree on byte order and on
 * the size of each field.
 */
#include "engine/render/sprite_pack.h"

#include <fmt/core.h>
#include <zstd.h>

#include <fstream>

#include "engine/core/assets.h"

namespace kelvario::SpritePack {
namespace {

// ReadIndex accepts a file by this value, so a change to the layout of the index needs a new one.
constexpr std::uint32_t kMagic = 0x3250534b;  // "KSP2"
constexpr int kCompressionLevel = 3;
// Bounds what a damaged index can make Unpack allocate: at most 4096 x 4096 pixels for one
// picture.
constexpr int kLargestSide = 4096;

// The fixed-size fields of an index entry, in file order. Reading and writing share it, so they cannot drift apart.
template <typename Sprite, typename Visit>
void ForEachField(Sprite& sprite, Visit visit) {
    visit(sprite.left);
    visit(sprite.top);
    visit(sprite.width);
    visit(sprite.height);
    visit(sprite.border);
    visit(sprite.fullWidth);
    visit(sprite.fullHeight);
    visit(sprite.trimmed);
    visit(sprite.dataOffset);
    visit(sprite.dataSize);
    visit(sprite.halvedOffset);
    visit(sprite.halvedSize);
}

// Copies the raw bytes of the value, so it suits only flat types without pointers; the name is
// written separately for that reason.
template <typename T>
void Append(std::string& bytes, const T& value) {
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

std::string EncodeIndex(const std::vector<PackedSprite>& sprites) {
    std::string bytes;
    Append(bytes, kMagic);
    Append(bytes, static_cast<std::uint32_t>(sprites.size()));
    for (const PackedSprite& sprite : sprites) {
        // The terminating zero is written too, as it is how ReadIndex finds the end of the name.
        bytes.append(sprite.name.c_str(), sprite.name.size() + 1);
        bytes += sprite.isOpaque ? '\1' : '\0';
        ForEachField(sprite, [&](const auto& field) { Append(bytes, field); });
    }
    return bytes;
}

std::string Compress(const Bitmap& picture) {
    const std::size_t size = picture.pixels.size() * sizeof(Pixel);
    // The bound is zstd's worst case, so the output cannot run out of room; the unused rest is cut
    // off afterwards.
    std::string packed(ZSTD_compressBound(size), '\0');
    const std::size_t used =
        ZSTD_compress(packed.data(), packed.size(), picture.pixels.data(), size, kCompressionLevel);
    if (ZSTD_isError(used)) {
        throw std::runtime_error(ZSTD_getErrorName(used));
    }
    packed.resize(used);
    return packed;
}

bool IsPlausible(const PackedSprite& sprite, std::uint64_t fileSize) {
    const auto fits = [](int start, int length, int whole) {
        // Compares with whole - start because start + length could overflow on damaged values.
        // With a whole of 100 and a start of 90, a length of 10 fits and 11 does not.
        return whole > 0 && whole <= kLargestSide && start >= 0 && length >= 0 && length <= whole - start;
    };
    // A NaN size fails these comparisons as well. The offsets are added in 64 bits, so that two
    // large 32-bit values cannot wrap round to a small sum.
    return sprite.width > 0 && sprite.height > 0 && fits(sprite.trimmed.x, sprite.trimmed.width, sprite.fullWidth) &&
           fits(sprite.trimmed.y, sprite.trimmed.height, sprite.fullHeight) &&
           std::uint64_t{sprite.dataOffset} + sprite.dataSize <= fileSize &&
           std::uint64_t{sprite.halvedOffset} + sprite.halvedSize <= fileSize;
}

ContentError Damaged(const std::string& file) {
    return ContentError(fmt::format("{} is missing or damaged", file));
}

}  // namespace

std::string Encode(std::vector<PackedSprite> sprites, const std::vector<Bitmap>& pictures) {
    // The offsets are still unset here, but they take the same room whatever their value, so this
    // is already the final size of the index. If it is 100 bytes and the first picture packs to
    // 40, that picture starts at 100 and the next data at 140.
    const std::size_t indexSize = EncodeIndex(sprites).size();
    std::string data;
    const auto append = [&](const Bitmap& picture, std::uint32_t& offset, std::uint32_t& size) {
        const std::string packed = Compress(picture);
        offset = static_cast<std::uint32_t>(indexSize + data.size());
        size = static_cast<std::uint32_t>(packed.size());
        data += packed;
    };
    for (std::size_t index = 0; index < sprites.size(); ++index) {
        PackedSprite& sprite = sprites[index];
        append(pictures[index], sprite.dataOffset, sprite.dataSize);
        // A picture of 1024x1024 pixels just reaches the limit. Smaller ones keep a halvedSize of
        // 0, which HasHalvedCopy reads as no copy.
        if (pictures[index].pixels.size() >= kLeastHalvedPixels) {
            append(pictures[index].Halved(), sprite.halvedOffset, sprite.halvedSize);
        }
    }
    return EncodeIndex(sprites) + data;
}

std::vector<PackedSprite> ReadIndex(const std::string& file) {
    std::filebuf buffer;
    if (buffer.open(file, std::ios::in | std::ios::binary) == nullptr) {
        throw Damaged(file);
    }
    const auto fileSize = static_cast<std::uint64_t>(buffer.pubseekoff(0, std::ios::end));
    buffer.pubseekpos(0);
    // Straight from the buffer: an index has thousands of small fields, and a stream checks itself for each.
    bool isWhole = true;
    const auto read = [&](auto& field) {
        // Once a read has come up short, the later ones are skipped, so one check after a group of
        // fields is enough.
        isWhole = isWhole && buffer.sgetn(reinterpret_cast<char*>(&field), sizeof field) == sizeof field;
    };
    const auto readName = [&](std::string& name) {
        // The byte is kept as an int, so that the end of the file stays distinct from a byte of
        // 0xFF.
        for (int got = buffer.sbumpc(); isWhole; got = buffer.sbumpc()) {
            isWhole = got != std::filebuf::traits_type::eof();
            if (got == '\0') {
                return;
            }
            name += static_cast<char>(got);
        }
    };
    std::uint32_t magic = 0;
    std::uint32_t count = 0;
    read(magic);
    read(count);
    if (!isWhole || magic != kMagic) {
        throw Damaged(file);
    }
    std::vector<PackedSprite> sprites;
    // The count is not used to reserve memory: one that is too large runs into the end of the file
    // and throws there.
    while (sprites.size() < count) {
        PackedSprite& sprite = sprites.emplace_back();
        readName(sprite.name);
        // At the end of the file this gives false, and the field reads that follow then clear
        // isWhole.
        sprite.isOpaque = buffer.sbumpc() == 1;
        ForEachField(sprite, read);
        if (!isWhole || !IsPlausible(sprite, fileSize)) {
            throw Damaged(file);
        }
    }
    return sprites;
}

namespace {

Bitmap Unpack(const std::string& file, std::uint32_t offset, std::uint32_t length, int width, int height) {
    std::ifstream stream(file, std::ios::binary);
    std::string packed(length, '\0');
    stream.seekg(offset).read(packed.data(), length);
    Bitmap picture(width, height);
    const std::size_t size = picture.pixels.size() * sizeof(Pixel);
    // A missing file or a short read leaves the stream failed. zstd's error codes are no valid
    // size, so the one comparison catches both an error and data of the wrong length.
    if (!stream || ZSTD_decompress(picture.pixels.data(), size, packed.data(), packed.size()) != size) {
        throw Damaged(file);
    }
    return picture;
}

}  // namespace

Bitmap ReadPixels(const std::string& file, const PackedSprite& sprite) {
    return Unpack(file, sprite.dataOffset, sprite.dataSize, sprite.trimmed.width, sprite.trimmed.height);
}

Bitmap ReadHalvedPixels(const std::string& file, const PackedSprite& sprite) {
    if (!sprite.HasHalvedCopy()) {
        throw Damaged(file);
    }
    // Odd sides round up, so 1001 becomes 501. This must agree with Bitmap::Halved, or the
    // unpacked size would not match.
    return Unpack(file, sprite.halvedOffset, sprite.halvedSize, (sprite.trimmed.width + 1) / 2,
                  (sprite.trimmed.height + 1) / 2);
}

}  // namespace kelvario::SpritePack
