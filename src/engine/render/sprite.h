#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/render/picture.h"
#include "engine/render/sprite_pack.h"

namespace kelvario {

// A picture from a sheet, or from a loose PNG file, which wins over a sheet's picture of the same path. Loading one
// reads only its measures; the pixels are unpacked when it is drawn.
class Sprite final : public Picture {
public:
    Sprite(std::string packFile, PackedSprite entry);
    Sprite(std::string name, Bitmap pixels);

    static constexpr std::string_view kFolder = "Res/Pics/";
    static constexpr std::string_view kExtension = ".png";

    static std::shared_ptr<const Sprite> Load(const std::string& path);
    static bool Exists(const std::string& path);

    const std::string& Name() const { return m_Entry.name; }
    // The native size, in canvas units.
    Vec2 Size() const { return {m_Entry.width, m_Entry.height}; }
    // Where the symbol was drawn in its sheet, with y turned to point up: the view box "10 20 100 50" runs
    // from (10, -70) to (110, -20).
    Rect ViewBox() const;
    const SpriteBorder& Border() const { return m_Entry.border; }
    bool HasBorder() const;

    Vec2 PixelSize() const;
    // The part that has pixels, from 0 to 1 with y up; the rest is transparent.
    Rect TrimmedArea() const;
    Bitmap Pixels() const override;
    HalvedBitmap HalvedPixels(int halvings) const override;
    // Known for a packed picture.
    std::optional<PictureShape> Shape() const override;

private:
    // A downloaded picture keeps the measures of the one it replaces, however many pixels it has.
    void TakePlaceOf(const Sprite& packed);

    std::string m_PackFile;
    PackedSprite m_Entry;
    Bitmap m_LoosePixels;
};

}  // namespace kelvario
