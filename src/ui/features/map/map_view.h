#pragma once

#include <vector>

#include "ui/game_form_ex.h"

namespace kelvario {

class Button;
class MapViewItem;
class ObjectTemplate;
class ScrollView;

// The career as a ladder of maps, the first at the bottom. It opens at the current one.
class MapView final : public GameFormEx {
public:
    void SetList();
    void Bind(Fields& fields) override;

private:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void Update() override;

    Handle<Button> closeBtn;
    std::shared_ptr<const ObjectTemplate> item;
    Handle<ScrollView> scroll;
    Handle<SceneObject> shadowObj;

    std::vector<Handle<MapViewItem>> m_Cells;  // in the order of the maps
    Handle<SceneObject> m_TopCell;
};

}  // namespace kelvario
