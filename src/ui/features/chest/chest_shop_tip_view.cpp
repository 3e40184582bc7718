/*
 * Opens a bubble at a given point, fills it with one row for each card quality that the chest can
 * yield, and closes it on the next press. OnOpen stores the model before Fill reads it, and notes
 * the press count that LateUpdate compares against. OnClose empties the row container and the
 * model, leaving nothing for another opening to add to.
 */
#include "ui/features/chest/chest_shop_tip_view.h"

#include <fmt/core.h>

#include "data/modules/data_box.h"
#include "engine/render/image.h"
#include "engine/scene/fields.h"
#include "engine/scene/object_template.h"
#include "engine/text/text.h"
#include "engine/ui/layout_groups.h"
#include "engine/ui/pointer.h"
#include "util/loading/sprite_loader.h"

namespace kelvario {
namespace {

// The bubble opens towards the middle of the screen.
constexpr float kSideShift = 260;
constexpr float kWideSpacing = 60;
constexpr float kTightSpacing = 20;
constexpr int kRowsThatNeedTightSpacing = 3;

}  // namespace

KV_REGISTER_COMPONENT(ChestShopTipItem);
KV_REGISTER_COMPONENT(ChestShopTipView);

void ChestShopTipItem::Bind(Fields& fields) {
    KV_FIELD(fields, imgBg);
    KV_FIELD(fields, txtProb);
    KV_FIELD(fields, txtQuality);
}

void ChestShopTipItem::Init(TypeOfCollectionQuality type, int prob) {
    SpriteLoader::SetSprite(imgBg, "Shop", fmt::format("Shop_Box_Introduce_Card_{}", ToString(type)));
    txtProb->SetText(fmt::format("{}%", prob));
    txtQuality->SetText(ToString(type));
}

void ChestShopTipView::Bind(Fields& fields) {
    GameFormEx::Bind(fields);
    KV_FIELD(fields, txtTitle);
    KV_FIELD(fields, tsfContent);
    KV_FIELD(fields, layoutGroup);
    KV_FIELD(fields, tsfBg);
    KV_FIELD(fields, item);
}

void ChestShopTipView::OnOpen(const std::any& userData) {
    GameFormEx::OnOpen(userData);
    // The pointer form of any_cast gives null for data of another type instead of throwing; the
    // default model, with type None, then stands in.
    const auto* model = std::any_cast<ChestShopTipModel>(&userData);
    m_Model = model ? *model : ChestShopTipModel{};
    // Counting from here keeps the press that led to this opening from closing the bubble at once.
    m_PressesAtOpening = Pointer::PressCount();

    Object().SetWorldPosition(m_Model.Pos);
    // A point at x = 300 shifts the background by -260, one at x = -300 or exactly 0 by 260; its y
    // is kept.
    tsfBg->SetLocalPosition({m_Model.Pos.x > 0 ? -kSideShift : kSideShift, tsfBg->LocalPosition().y});
    Fill();
}

void ChestShopTipView::Fill() {
    const RowPtr<DRBox> box = DataOf<DataBox>().GetBoxDataByType(m_Model.Type);
    txtTitle->SetText(box ? box->BoxName : "");
    if (!box) {
        return;
    }
    // Both lists are walked from their ends, so the last chance goes with the last quality and the
    // walk stops at the shorter list. Chances {70, 25, 5} give 5 to the last quality, 25 to the
    // one before it and 70 to the third from the end.
    auto quality = kCardQualities.rbegin();
    for (auto chance = box->Percent.rbegin(); chance != box->Percent.rend() && quality != kCardQualities.rend();
         ++chance, ++quality) {
        if (*chance > 0) {
            SceneObject& row = Instantiate(*item, tsfContent.Get());
            row.SetActive(true);
            row.GetComponent<ChestShopTipItem>()->Init(*quality, *chance);
        }
    }
    // Two rows get a spacing of 60, three or more get 20. The count covers all children of the
    // container, so leftover rows would distort it.
    layoutGroup->SetSpacing(tsfContent->ChildCount() < kRowsThatNeedTightSpacing ? kWideSpacing : kTightSpacing);
}

void ChestShopTipView::LateUpdate() {
    if (Pointer::PressCount() != m_PressesAtOpening) {
        Close();
    }
}

void ChestShopTipView::OnClose(bool isShutdown, const std::any& userData) {
    GameFormEx::OnClose(isShutdown, userData);
    tsfContent->DestroyChildren();
    m_Model.Clear();
}

}  // namespace kelvario
