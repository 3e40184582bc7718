#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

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
    // `halvings` is how often the picture may be halved and still look sharp.
    Slot Find(const Picture& picture, Tone tone, int halvings);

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

    Entry Load(const Key& key);
    const Page& Allocate(PixelRect& area);
    void DropIdleBackdrops();
    void DropPages();

    GlDevice& m_Device;
    std::unordered_map<Key, Entry, KeyHash> m_Entries;
    std::vector<std::unique_ptr<Page>> m_Pages;
    int m_PageWidth = 0;
    int m_Frame = 0;
    int m_RefillFrame = 0;
    std::size_t m_PagesNeeded = 1;
};

}  // namespace kelvario
