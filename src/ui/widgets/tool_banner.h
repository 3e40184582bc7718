#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace kelvario {

class Image;
class Text;
struct DRTools;

// The banner that sweeps across a page when a timed tool has been bought (the piece Shared/ToolBanner).
class ToolBanner final : public Component {
public:
    // `seconds` is the duration that it announces.
    void Show(const DRTools& tool, double seconds);
    void Hide();

    void Bind(Fields& fields) override;

private:
    Handle<SceneObject> effectMainTra;
    Handle<Image> effectIconImg;
    Handle<Text> effectNameTxt;
    Handle<Text> effectTimeTxt;
    TweenSlot m_Sweep;
};

}  // namespace kelvario
