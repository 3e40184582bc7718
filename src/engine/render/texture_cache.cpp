#include "engine/render/texture_cache.h"

#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <cmath>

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

TextureCache::TextureCache(GlDevice& device) : m_Device(device) {}

TextureCache::~TextureCache() {
    DropPages();
    for (const auto& [key, entry] : m_Entries) {
        m_Device.DeleteTexture(entry.slot.texture);
    }
}

void TextureCache::BeginFrame(int viewportWidth) {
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
    const Key key{&picture, tone, halvings};
    auto found = m_Entries.find(key);
    if (found == m_Entries.end()) {
        found = m_Entries.emplace(key, Load(key)).first;
    }
    found->second.lastUsedFrame = m_Frame;
    return found->second.slot;
}

TextureCache::Entry TextureCache::Load(const Key& key) {
    HalvedBitmap halved = key.picture->HalvedPixels(key.halvings);
    if (halved.pixels.IsEmpty()) {
        halved = {Bitmap(1, 1), key.halvings};
    }
    Bitmap& bitmap = halved.pixels;
    const float width = halved.width;
    const float height = halved.height;
    ApplyTone(bitmap, key.tone);

    Entry entry;
    entry.picture = key.picture->shared_from_this();
    PixelRect area{0, 0, bitmap.width + 2 * kPadding, bitmap.height + 2 * kPadding};
    entry.ownsTexture = area.width * area.height > m_PageWidth * kPageSide / kBackdropShare ||
                        std::max(area.width, area.height) > kPageSide;
    if (entry.ownsTexture) {
        const TextureId texture = m_Device.CreateTexture(bitmap.width, bitmap.height);
        entry.slot = {texture, 0, 0, width / bitmap.width, height / bitmap.height, bitmap.IsOpaque()};
        m_Device.Upload(texture, 0, 0, std::move(bitmap));
        return entry;
    }
    const TextureId texture = Allocate(area).texture;
    m_Device.Upload(texture, area.x, area.y, bitmap.Cropped({-kPadding, -kPadding, area.width, area.height}));
    const float u = static_cast<float>(area.x + kPadding) / m_PageWidth;
    const float v = static_cast<float>(area.y + kPadding) / kPageSide;
    entry.slot = {texture, u, v, width / m_PageWidth, height / kPageSide, bitmap.IsOpaque()};
    return entry;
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
    std::erase_if(m_Entries, [&](const auto& item) {
        const Entry& entry = item.second;
        const bool isIdle = entry.ownsTexture && m_Frame - entry.lastUsedFrame > kIdleFrames;
        if (isIdle) {
            m_Device.DeleteTexture(entry.slot.texture);
        }
        return isIdle;
    });
}

void TextureCache::DropPages() {
    std::erase_if(m_Entries, [](const auto& item) { return !item.second.ownsTexture; });
    for (const auto& page : m_Pages) {
        m_Device.DeleteTexture(page->texture);
    }
    m_Pages.clear();
}

}  // namespace kelvario
