#include "engine/render/texture_cache.h"

#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>

#include "engine/core/log.h"
#include "engine/core/parallel.h"

namespace kelvario {
namespace {

constexpr int kPageSide = 2048;
constexpr int kWidestSmallViewport = 720;
// A picture with more than this share of a page is a backdrop.
constexpr int kBackdropShare = 6;
constexpr int kIdleFrames = 600;
// Edge pixels are repeated this far, so that filtering never reads a neighbour.
constexpr int kPadding = 1;

void ApplyTone(Bitmap& bitmap, Tone tone) {
    if (tone == Tone::Normal) {
        return;
    }
    for (Pixel& pixel : bitmap.pixels) {
        const int luminance = (77 * pixel.r + 150 * pixel.g + 29 * pixel.b) >> 8;
        const auto value = tone == Tone::Grey ? static_cast<std::uint8_t>(luminance) : pixel.a;
        pixel = {value, value, value, pixel.a};
    }
}

// The pixels as they are uploaded: toned, and with their edges repeated unless they have a texture of their own.
Bitmap Framed(Bitmap pixels, Tone tone, bool ownsTexture) {
    ApplyTone(pixels, tone);
    if (ownsTexture) {
        return pixels;
    }
    return pixels.Cropped({-kPadding, -kPadding, pixels.width + 2 * kPadding, pixels.height + 2 * kPadding});
}

// Unique over all caches of the run, so that a picture's cached place never names an entry of another cache, nor one
// that has been dropped.
std::uint64_t NewGeneration() {
    static std::atomic<std::uint64_t> last = 0;
    return ++last;
}

}  // namespace

struct TextureCache::Page {
    Page(GlDevice& device, int width) : texture(device.CreateTexture(width, kPageSide)), nodes(width) {
        stbrp_init_target(&packer, width, kPageSide, nodes.data(), width);
    }

    bool Place(PixelRect& area) {
        stbrp_rect rect{};
        rect.w = area.width;
        rect.h = area.height;
        const bool fits = stbrp_pack_rects(&packer, &rect, 1) != 0;
        area.x = rect.x;
        area.y = rect.y;
        return fits;
    }

    TextureId texture;
    std::vector<stbrp_node> nodes;
    stbrp_context packer{};
};

std::size_t TextureCache::KeyHash::operator()(const Key& key) const {
    return std::hash<const Picture*>{}(key.picture) * 31 + static_cast<std::size_t>(key.tone) * 8 + key.halvings;
}

TextureCache::TextureCache(GlDevice& device) : m_Device(device), m_Generation(NewGeneration()) {}

TextureCache::~TextureCache() {
    DropPages();
    for (const auto& [key, entry] : m_Entries) {
        m_Device.DeleteTexture(entry.slot.texture);
    }
}

void TextureCache::BeginFrame(int viewportWidth) {
    // Pixels of a frame that was cut short still belong where their room was reserved.
    EndFrame();
    if (m_Frame++ == m_RefillFrame) {
        m_PagesNeeded = std::max<std::size_t>(1, m_Pages.size());
    }
    const int pageWidth =
        viewportWidth <= kWidestSmallViewport ? kPageSide : std::min(2 * kPageSide, m_Device.LargestTextureSide());
    // A screen that really needs several pages keeps them, but only for a while: it may have closed since.
    const bool mayNeedFewer = m_PagesNeeded > 1 && m_Frame - m_RefillFrame > kIdleFrames;
    if (pageWidth != m_PageWidth || m_Pages.size() > m_PagesNeeded || mayNeedFewer) {
        DropPages();
        m_PageWidth = pageWidth;
        m_RefillFrame = m_Frame;
    }
    if (m_Frame % (kIdleFrames / 10) == 0) {
        DropIdleBackdrops();
    }
}

TextureCache::Slot TextureCache::Find(const Picture& picture, Tone tone, int halvings) {
    Picture::CachedPlace& place = picture.m_CachedPlace;
    Entry* entry = static_cast<Entry*>(place.entry);
    if (place.generation != m_Generation || place.tone != tone || place.halvings != halvings) {
        const Key key{&picture, tone, halvings};
        auto found = m_Entries.find(key);
        if (found == m_Entries.end()) {
            found = m_Entries.emplace(key, Load(key)).first;
        }
        // Entries stay where they are until one is dropped, which starts a new generation.
        entry = &found->second;
        place.generation = m_Generation;
        place.tone = tone;
        place.halvings = halvings;
        place.entry = entry;
    }
    entry->lastUsedFrame = m_Frame;
    return entry->slot;
}

TextureCache::Entry TextureCache::Load(const Key& key) {
    Entry entry;
    entry.picture = key.picture->shared_from_this();
    if (const auto shape = key.picture->Shape(); shape && shape->width > 0 && shape->height > 0) {
        const Vec2 extent{std::ldexp(static_cast<float>(shape->width), -key.halvings),
                          std::ldexp(static_cast<float>(shape->height), -key.halvings)};
        const int width = HalvedSide(shape->width, key.halvings);
        const int height = HalvedSide(shape->height, key.halvings);
        const PixelRect area = Reserve(entry, width, height, extent, shape->isOpaque);
        m_Pending.push_back({key, entry.slot.texture, area, entry.ownsTexture, width, height, {}});
        return entry;
    }
    HalvedBitmap halved = key.picture->HalvedPixels(key.halvings);
    if (halved.pixels.IsEmpty()) {
        halved = {Bitmap(1, 1), key.halvings};
    }
    const Bitmap& bitmap = halved.pixels;
    const PixelRect area =
        Reserve(entry, bitmap.width, bitmap.height, {halved.width, halved.height}, bitmap.IsOpaque());
    m_Device.Upload(entry.slot.texture, area.x, area.y, Framed(std::move(halved.pixels), key.tone, entry.ownsTexture));
    return entry;
}

PixelRect TextureCache::Reserve(Entry& entry, int width, int height, Vec2 extent, bool isOpaque) {
    PixelRect area{0, 0, width + 2 * kPadding, height + 2 * kPadding};
    entry.ownsTexture = area.width * area.height > m_PageWidth * kPageSide / kBackdropShare ||
                        std::max(area.width, area.height) > kPageSide;
    if (entry.ownsTexture) {
        entry.slot = {m_Device.CreateTexture(width, height), 0, 0, extent.x / width, extent.y / height, isOpaque};
        return {0, 0, width, height};
    }
    const TextureId texture = Allocate(area).texture;
    const float u = static_cast<float>(area.x + kPadding) / m_PageWidth;
    const float v = static_cast<float>(area.y + kPadding) / kPageSide;
    entry.slot = {texture, u, v, extent.x / m_PageWidth, extent.y / kPageSide, isOpaque};
    return area;
}

void TextureCache::EndFrame() {
    // Reading and unpacking take the time, on workers; uploading is a copy, done here as each picture is ready, since
    // the context belongs to this thread. The largest pictures start first, so that none is left to run alone at the
    // end.
    std::ranges::sort(m_Pending, std::greater(), [](const Pending& pending) { return pending.width * pending.height; });
    RunInParallel(
        m_Pending.size(),
        [this](std::size_t index) {
            Pending& pending = m_Pending[index];
            Bitmap pixels;
            try {
                pixels = pending.key.picture->HalvedPixels(pending.key.halvings).pixels;
            } catch (const std::exception& error) {
                Log::Error("A picture cannot be read: {}", error.what());
            }
            if (pixels.width != pending.width || pixels.height != pending.height) {
                // A picture that could not be read has been logged already, and is left out as this one is.
                if (!pixels.IsEmpty()) {
                    Log::Error("A picture has {}x{} pixels where {}x{} were expected, so it is left out", pixels.width,
                               pixels.height, pending.width, pending.height);
                }
                pixels = Bitmap(pending.width, pending.height);
            }
            pending.pixels = Framed(std::move(pixels), pending.key.tone, pending.ownsTexture);
            m_Device.PutInTextureOrder(pending.pixels);
        },
        [this](std::size_t index) {
            Pending& pending = m_Pending[index];
            m_Device.UploadInTextureOrder(pending.texture, pending.area.x, pending.area.y, pending.pixels);
            pending.pixels = {};
        });
    m_Pending.clear();
}

const TextureCache::Page& TextureCache::Allocate(PixelRect& area) {
    for (const auto& page : m_Pages) {
        if (page->Place(area)) {
            return *page;
        }
    }
    Page& page = *m_Pages.emplace_back(std::make_unique<Page>(m_Device, m_PageWidth));
    page.Place(area);
    return page;
}

void TextureCache::DropIdleBackdrops() {
    const auto dropped = std::erase_if(m_Entries, [&](const auto& item) {
        const Entry& entry = item.second;
        const bool isIdle = entry.ownsTexture && m_Frame - entry.lastUsedFrame > kIdleFrames;
        if (isIdle) {
            m_Device.DeleteTexture(entry.slot.texture);
        }
        return isIdle;
    });
    if (dropped > 0) {
        m_Generation = NewGeneration();
    }
}

void TextureCache::DropPages() {
    m_Generation = NewGeneration();
    std::erase_if(m_Entries, [](const auto& item) { return !item.second.ownsTexture; });
    for (const auto& page : m_Pages) {
        m_Device.DeleteTexture(page->texture);
    }
    m_Pages.clear();
}

}  // namespace kelvario
