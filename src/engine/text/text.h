#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/graphic.h"
#include "engine/scene/layout_source.h"

namespace kelvario {

class TextLayout;
struct PlacedItem;

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

// A label. It wraps and, if that is not enough, shrinks until it fits its object's rectangle; a side of length 0 sets
// no limit. Its material gives it an outline. See RichText for the tags.
class Text : public Graphic, public LayoutSource {
public:
    Text();
    ~Text() override;

    const std::string& GetText() const { return m_Text; }
    void SetText(std::string_view text);
    // Without the tags; a named inline sprite gives its name.
    std::string PlainText() const;

    float FontSize() const { return m_FontSize; }
    void SetFontSize(float size);
    // Off for whatever a player typed: tags are then shown as they stand.
    bool IsRichText() const { return m_IsRichText; }
    void SetRichText(bool isRich);
    TextAlign Alignment() const { return m_Align; }
    void SetAlignment(TextAlign align) { m_Align = align; }
    void SetVerticalAlignment(TextVerticalAlign align) { m_VerticalAlign = align; }
    void SetWrap(bool wraps);

    // At full size: the width without wrapping, and the height when wrapped to the present width. Always up to date.
    float PreferredWidth() const;
    float PreferredHeight() const;
    float PreferredSize(std::size_t axis) const override;
    // The size it is shown at, after shrinking.
    float FittedFontSize() const;
    // True if it does not fit even at its smallest.
    bool Overflows() const;
    // Where each of its letters lies, in its object's own units: as wide as it advances, and as high as its line
    // without the blank that a line keeps above and below its letters. Blanks have none.
    std::vector<Rect> LetterBoxes() const;

    void FillMesh(Mesh& mesh) override;
    Color Tint() const override { return {1, 1, 1, Alpha()}; }
    void Bind(Fields& fields) override;

protected:
    std::string_view MaterialFolder() const override;

private:
    struct Fit;

    const TextLayout& Layout() const;
    const Fit& Fitted() const;
    // The items of the fitted lines where they stand.
    std::vector<PlacedItem> Placed() const;
    void Invalidate();

    std::string m_Text;
    float m_FontSize = 40;
    float m_MinFontSize = 0;
    float m_LineSpacing = 1;
    bool m_IsRichText = true;
    bool m_Wraps = true;
    bool m_Shrinks = true;
    TextAlign m_Align = TextAlign::Center;
    TextVerticalAlign m_VerticalAlign = TextVerticalAlign::Middle;
    mutable std::unique_ptr<TextLayout> m_Layout;
    mutable std::unique_ptr<Fit> m_Fit;
};

}  // namespace kelvario
