#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/gl_device.h"
#include "engine/render/picture.h"

namespace kelvario {

// The atlas that the game draws from. Sprites of every folder and glyphs of every size are packed into one shared page
// the first time they are drawn, no larger than they are needed, so a whole screen is a handful of draw calls. When
// the page has filled up it is emptied, and refills with what is still on screen. Backdrops get textures of their own.
class TextureCache {
public:
    // Where a picture lies: texture coordinates of its top left corner, and its extent.
    struct Slot {
        TextureId texture = 0;
        float u = 0;
        float v = 0;
        float width = 0;
        float height = 0;
        bool isOpaque = false;
    };

    explicit TextureCache(GlDevice& device);
    ~TextureCache();

    // Slots stay valid until the next call of this.
    void BeginFrame(int viewportWidth);
    // `halvings` is how often the picture may be halved and still look sharp. The slot of a picture that is new to the
    // cache may have its pixels only once the frame has ended.
    Slot Find(const Picture& picture, Tone tone, int halvings);
    // Reads the pixels of the pictures that were new in this frame, side by side, and uploads them.
    void EndFrame();

private:
    struct Page;
    struct Key {
        const Picture* picture;
        Tone tone;
        int halvings;

        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    struct Entry {
        std::shared_ptr<const Picture> picture;  // so that no other picture can take over its address
        Slot slot;
        bool ownsTexture = false;
        int lastUsedFrame = 0;
    };

    // A picture whose pixels are still to be read and uploaded.
    struct Pending {
        Key key;
        TextureId texture = 0;
        PixelRect area;
        bool ownsTexture = false;
        int width = 0;
        int height = 0;
        Bitmap pixels;
    };

    Entry Load(const Key& key);
    // Finds room for pixels of the given size, whose picture covers `extent` of them; gives where they go.
    PixelRect Reserve(Entry& entry, int width, int height, Vec2 extent, bool isOpaque);
    const Page& Allocate(PixelRect& area);
    void DropIdleBackdrops();
    void DropPages();

    GlDevice& m_Device;
    std::unordered_map<Key, Entry, KeyHash> m_Entries;
    std::vector<std::unique_ptr<Page>> m_Pages;
    std::vector<Pending> m_Pending;
    int m_PageWidth = 0;
    int m_Frame = 0;
    int m_RefillFrame = 0;
    std::size_t m_PagesNeeded = 1;
    // Changes whenever an entry is dropped.
    std::uint64_t m_Generation = 0;
};

}  // namespace kelvario
