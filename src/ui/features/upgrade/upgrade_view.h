#pragma once

#include "data/data_enums.h"
#include "engine/core/math.h"
#include "ui/game_form_ex.h"

namespace kelvario {

class Button;
class CusScrollRect;
class ObjectTemplate;
class Text;

// What the upgrade list is opened with.
struct UpgradeViewOpenArgs {
    int TypeId = 0;
    int ItemId = 0;  // an item to scroll to; 0 for none
};

// The upgrade list: one row for each item of one type on the current map. It opens at the row that matters most.
class UpgradeView final : public GameFormEx {
public:
    void SetList(int itemId);
    // The buy button of the first row, for the tutorial to point at; null without rows.
    SceneObject* GetUpgradeGuideTsf() const;

    void Bind(Fields& fields) override;

private:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void FitScreen();
    void SizeForRows(int rowCount);
    void OnScrollValueChanged(Vec2 vec);

    Handle<SceneObject> mainRtf;
    Handle<Button> closeBtn;
    Handle<Text> nameTxt;
    std::shared_ptr<const ObjectTemplate> _item;
    std::shared_ptr<const ObjectTemplate> _eventItem;
    Handle<CusScrollRect> scroll;
    Handle<SceneObject> maskBottomObj;
    Handle<SceneObject> maskTopObj;

    EnumUpgradeType _type = EnumUpgradeType::None;
    bool _isShowBottomMask = false;
    float _fitHeight = 0;
};

}  // namespace kelvario
