#pragma once

#include <memory>
#include <vector>

#include "ui/game_form_ex.h"

namespace kelvario {

class Button;
class ObjectTemplate;
class ScrollView;

// The place of one card in the collection. It stays empty until it first comes into view.
class CollectionVirtualRect final : public Component {
public:
    CollectionVirtualRect& Init(int id);
    void InstantiateCollection();

    int Id() const { return m_Id; }
    bool IsInstantiated() const { return m_IsInstantiated; }

    void Bind(Fields& fields) override;

private:
    std::shared_ptr<const ObjectTemplate> m_Cell;
    int m_Id = 0;
    bool m_IsInstantiated = false;
};

// The card collection: every card of the world, owned or not.
class CollectionView final : public GameFormEx {
public:
    // The order of the cards: those owned first, then the better quality, then the table's own order.
    struct CollectionComparer {
        // Negative if card x comes before card y, else positive.
        static int Compare(int x, int y);
    };

    void Bind(Fields& fields) override;

private:
    void OnStart() override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

    void CreateSlots();
    const CollectionVirtualRect* MostInterestingSlot() const;
    void JumpToCard();
    void FillVisibleSlots();
    void CheckButtons();

    Handle<Button> btnClose;
    Handle<Button> btnContinue;
    Handle<Button> btnShop;
    Handle<ScrollView> sr;
    Handle<SceneObject> tsfContent;
    Handle<SceneObject> virtualRect;
    Handle<SceneObject> objShadowLine;
    Handle<SceneObject> objLock;
    Handle<SceneObject> objUnlock;

    std::vector<Handle<CollectionVirtualRect>> m_Rects;
};

}  // namespace kelvario
