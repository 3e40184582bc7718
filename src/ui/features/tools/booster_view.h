#pragma once

#include <memory>

#include "ui/game_form_ex.h"

namespace kelvario {

class Button;
class CusScrollRect;
class ObjectTemplate;
class ToolBanner;
struct DRTools;

// The list of all tools with their prices. Buying a timed tool sweeps a banner across the page.
class BoosterView final : public GameFormEx {
public:
    void Bind(Fields& fields) override;

private:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;

    void SetList();
    void ShowGotEffect(const DRTools& tool);
    void OnScroll();

    Handle<SceneObject> mainRtf;
    Handle<ToolBanner> effectObj;
    Handle<Button> closeBtn;
    std::shared_ptr<const ObjectTemplate> item;
    Handle<CusScrollRect> scroll;
    Handle<SceneObject> maskBottomObj;

    bool _isShowBottomMask = false;
};

}  // namespace kelvario
