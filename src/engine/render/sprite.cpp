/*
 * Finds a picture by its path and gives out its measures and pixels. Loading looks in the atlas of
 * the picture's folder, which lists the sprites of all packs named there, and then lets a loose
 * PNG of the same path win. A sprite with a pack file holds only its index entry and reads its
 * pixels from the pack at each request, while one without holds its pixels in memory.
 */
#include "engine/render/sprite.h"

#include <fmt/core.h>

#include <cmath>
#include <map>

#include "engine/core/assets.h"
#include "engine/core/files.h"
#include "engine/core/guarded.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace kelvario {
namespace {

// The packed sprites of one folder, by file name.
struct Atlas {
    // A folder without a list gives an empty atlas instead of a failure, so its loose files can
    // still be loaded. The list is trimmed first, so a newline at its end does not name an empty
    // pack.
    static std::shared_ptr<const Atlas> Load(const std::string& path) {
        auto atlas = std::make_shared<Atlas>();
        if (Assets::Locate(path)) {
            for (const std::string& pack : Strings::Split(Strings::Trim(Assets::Read(path)), '\n')) {
                const std::string packPath = fmt::format("{}/{}", Files::FolderOf(path), pack);
                // A damaged sheet costs its own sprites, not those of the whole folder.
                Guarded([&] { atlas->Add(Assets::Locate(packPath).value_or(packPath)); });
            }
        }
        return atlas;
    }

    void Add(const std::string& packFile) {
        for (const PackedSprite& entry : SpritePack::ReadIndex(packFile)) {
            const std::string name = entry.name + std::string(Sprite::kExtension);
            // The first entry of a name stays, so the pack listed earlier wins over a later one.
            sprites.emplace(name, std::make_shared<Sprite>(packFile, entry));
        }
    }

    std::map<std::string, std::shared_ptr<const Sprite>> sprites;
};

std::string FileNameOf(const std::string& path) {
    // Without a slash, rfind gives npos, and adding 1 wraps it to 0, so the whole path is the
    // name.
    return path.substr(path.rfind('/') + 1);
}

std::shared_ptr<const Sprite> FindPacked(const std::string& path) {
    const auto atlas = Assets::Load<Atlas>(fmt::format("{}/{}", Files::FolderOf(path), SpritePack::kListName));
    const auto found = atlas->sprites.find(FileNameOf(path));
    return found == atlas->sprites.end() ? nullptr : found->second;
}

}  // namespace

Sprite::Sprite(std::string packFile, PackedSprite entry) : m_PackFile(std::move(packFile)), m_Entry(std::move(entry)) {}

// A loose picture counts one canvas unit for each pixel and has no trimmed margin, until
// TakePlaceOf gives it other measures.
Sprite::Sprite(std::string name, Bitmap pixels) : m_LoosePixels(std::move(pixels)) {
    m_Entry.name = std::move(name);
    m_Entry.fullWidth = m_LoosePixels.width;
    m_Entry.fullHeight = m_LoosePixels.height;
    m_Entry.width = static_cast<float>(m_LoosePixels.width);
    m_Entry.height = static_cast<float>(m_LoosePixels.height);
    m_Entry.trimmed = {0, 0, m_LoosePixels.width, m_LoosePixels.height};
}

std::shared_ptr<const Sprite> Sprite::Load(const std::string& path) {
    std::shared_ptr<const Sprite> packed = FindPacked(path);
    if (Assets::Locate(path)) {
        if (std::optional<Bitmap> pixels = Bitmap::FromPng(Assets::Read(path))) {
            const std::string file = FileNameOf(path);
            auto loose = std::make_shared<Sprite>(file.substr(0, file.rfind('.')), std::move(*pixels));
            if (packed) {
                loose->TakePlaceOf(*packed);
            }
            return loose;
        }
        // An unreadable file is only logged, and the packed sprite is used if there is one.
        Log::Warning("{} is not a readable picture", path);
    }
    if (!packed) {
        throw ContentError(fmt::format("there is no sprite {}", path));
    }
    return packed;
}

bool Sprite::Exists(const std::string& path) {
    return FindPacked(path) || Assets::Locate(path);
}

Rect Sprite::ViewBox() const {
    return {{m_Entry.left, -m_Entry.top - m_Entry.height}, {m_Entry.left + m_Entry.width, -m_Entry.top}};
}

bool Sprite::HasBorder() const {
    return Border().left + Border().top + Border().right + Border().bottom > 0;
}

Vec2 Sprite::PixelSize() const {
    return {static_cast<float>(m_Entry.fullWidth), static_cast<float>(m_Entry.fullHeight)};
}

Rect Sprite::TrimmedArea() const {
    const PixelRect& kept = m_Entry.trimmed;
    const Vec2 whole = PixelSize();
    // Of 100x200 pixels with {10, 20, 50, 100} kept, x runs from 0.1 to 0.6 and y from 1 - 120 /
    // 200 = 0.4 to 1 - 20 / 200 = 0.9.
    return {{kept.x / whole.x, 1 - (kept.y + kept.height) / whole.y},
            {(kept.x + kept.width) / whole.x, 1 - kept.y / whole.y}};
}

Bitmap Sprite::Pixels() const {
    if (m_PackFile.empty()) {
        return m_LoosePixels;
    }
    try {
        return SpritePack::ReadPixels(m_PackFile, m_Entry);
    } catch (const ContentError& error) {
        Log::Error("The sprite {} cannot be drawn: {}", Name(), error.what());
        return {};
    }
}

HalvedBitmap Sprite::HalvedPixels(int halvings) const {
    // A loose picture in the place of a packed one carries that one's halvedSize but has no pack
    // file, so its own pixels must be asked about too.
    if (halvings == 0 || !m_Entry.HasHalvedCopy() || !m_LoosePixels.IsEmpty()) {
        return {Pixels(), halvings};
    }
    try {
        // The stored copy is already halved once, so one halving fewer is left to do.
        HalvedBitmap halved(SpritePack::ReadHalvedPixels(m_PackFile, m_Entry), halvings - 1);
        // Measured from the full size, as the texture cache does, because the copy's sides are
        // rounded up: 1001 pixels halved twice are 250.25, not the 250.5 that its 501 would give.
        halved.width = std::ldexp(static_cast<float>(m_Entry.trimmed.width), -halvings);
        halved.height = std::ldexp(static_cast<float>(m_Entry.trimmed.height), -halvings);
        return halved;
    } catch (const ContentError& error) {
        Log::Error("The sprite {} cannot be drawn: {}", Name(), error.what());
        return {Bitmap(), halvings};
    }
}

std::optional<PictureShape> Sprite::Shape() const {
    if (m_PackFile.empty()) {
        // Without a shape the texture cache reads and uploads the picture at once instead of
        // queuing it for the end of the frame.
        return std::nullopt;
    }
    return PictureShape{m_Entry.trimmed.width, m_Entry.trimmed.height, m_Entry.isOpaque};
}

void Sprite::TakePlaceOf(const Sprite& packed) {
    PackedSprite entry = packed.m_Entry;
    // Only the pixel measures stay its own. A picture 200 pixels wide that replaces one of 100
    // canvas units is still 100 units wide, with the same view box and border.
    entry.fullWidth = m_Entry.fullWidth;
    entry.fullHeight = m_Entry.fullHeight;
    entry.trimmed = m_Entry.trimmed;
    m_Entry = std::move(entry);
}

}  // namespace kelvario
