#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/tween/tween.h"
#include "ui/game_form_ex.h"

namespace kelvario {

class Button;
class ObjectTemplate;
class ScrollView;
class Text;
class ToolBanner;
struct DRTools;
class SingleAnimationCompletedEvent;

// The shop: chests, tools and bullion packs in one list. Opened with `true`, it starts at the bullion packs.
class ShopView final : public GameFormEx {
public:
    // Announces a timed tool that has just been bought.
    void ShowGotItemEffect(const DRTools& toolInfo);
    // Takes no input until the last coin of the purchase has landed.
    void OnPurchaseSuccess();

    void Bind(Fields& fields) override;

private:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    void OnStart() override;

    void SetList();
    void FillChests();
    void FillTools();
    void FillBullionPacks();
    void SlideIn();
    float DistanceToBullionPacks() const;
    void ScrollToBullionPacks();
    void ShowBullion();
    void OnBullionArrived(const SingleAnimationCompletedEvent& event);

    std::shared_ptr<const ObjectTemplate> bullionItem;
    std::shared_ptr<const ObjectTemplate> chestShopChestItem;
    std::shared_ptr<const ObjectTemplate> boosterViewItem;
    Handle<ScrollView> scroll;
    Handle<Button> closeBtn;
    Handle<Text> bullionTxt;
    Handle<ToolBanner> effectObj;
    Handle<SceneObject> bullionInShopTra;
    Handle<SceneObject> chestContent;
    Handle<SceneObject> boosterContent;
    Handle<SceneObject> goldenContent;
    Handle<SceneObject> maskRaycastObj;
    std::vector<Handle<SceneObject>> objChests;
    Ease curve = Ease::OutQuad;

    bool m_GotoBullion = false;
    // Where the list rests. It is taken once, because a later opening may find the list in mid-slide.
    Vec2 m_RestingPosition;
    TweenSlot m_BullionSeq;
    TweenSlot m_Slide;
    TweenSlot m_Scrolling;
};

}  // namespace kelvario
