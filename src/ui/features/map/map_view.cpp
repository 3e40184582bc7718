/*
 * Lists the maps as a column of reusable cells and scrolls to the player's current one. SetList
 * runs on each opening and makes only the cells it lacks, while Update keeps the shadow in step
 * with the scrolling.
 */
#include "ui/features/map/map_view.h"

#include "data/modules/data_map.h"
#include "data/player/user_game_data_component.h"
#include "engine/scene/fields.h"
#include "engine/scene/object_template.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "ui/features/map/map_view_item.h"

namespace kelvario {
namespace {

// The shadow falls once the top cell comes this close to the edge.
constexpr float kShadowReach = 50;

}  // namespace

KV_REGISTER_COMPONENT(MapView);

void MapView::Bind(Fields& fields) {
    GameFormEx::Bind(fields);
    KV_FIELD(fields, closeBtn);
    KV_FIELD(fields, item);
    KV_FIELD(fields, scroll);
    KV_FIELD(fields, shadowObj);
}

void MapView::OnInit(const std::any& userData) {
    GameFormEx::OnInit(userData);
    closeBtn->onClick.Connect(this, [this] { Close(); });
}

void MapView::OnOpen(const std::any& userData) {
    GameFormEx::OnOpen(userData);
    SetList();
}

void MapView::SetList() {
    const std::vector<RowPtr<DRMap>> maps = DataOf<DataMap>().GetAllMapData();
    while (m_Cells.size() < maps.size()) {
        SceneObject& cell = Instantiate(*item, scroll->Content());
        // Each new cell goes before the earlier ones, which puts later maps higher up while
        // m_Cells keeps the maps' order.
        cell.SetAsFirstSibling();
        m_Cells.emplace_back(cell.GetComponent<MapViewItem>());
    }
    for (std::size_t i = 0; i < m_Cells.size(); ++i) {
        // Cells beyond the number of maps are hidden and kept for later. The last one filled
        // becomes the top cell.
        m_Cells[i]->Object().SetActive(i < maps.size());
        if (i < maps.size()) {
            m_Cells[i]->Init(*maps[i]);
            m_TopCell = m_Cells[i]->Object();
        }
    }
    // A single map would divide by zero here. With five maps, being on map 3 gives 2 / 4 = 0.5,
    // the middle of the list, and map 1 gives 0, the bottom.
    if (maps.size() > 1) {
        scroll->SetVerticalNormalizedPosition(static_cast<float>(Player().CurrentMapId() - 1) /
                                              static_cast<float>(maps.size() - 1));
    }
}

void MapView::Update() {
    // Before the list is filled there is no top cell, and the shadow stays off. With the shadow's
    // top at 900, it shows once the cell's top is at 850 or higher.
    shadowObj->SetActive(m_TopCell &&
                         shadowObj->CanvasBounds().max.y <= m_TopCell->CanvasBounds().max.y + kShadowReach);
}

}  // namespace kelvario
