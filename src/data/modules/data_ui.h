#pragma once

#include "data/modules/data_base.h"
#include "data/rows/presentation_rows.h"

namespace kelvario {

using UIGroupData = DRUIGroup;

// Everything needed to open one form.
struct UIData {
    int Id = 0;
    std::string AssetPath;
    RowPtr<UIGroupData> Group;
    bool AllowMultiInstance = false;
    bool PauseCoveredUIForm = false;
};

// Joins the forms with their groups. Only the groups that some form uses are listed. The forms are the same on every
// map, and a map change opens and closes some while the tables reload, so the joined entries outlive an unload.
class DataUI final : public TableModule<DRUIForm> {
public:
    RowPtr<UIData> GetUIData(int id) const;
    RowPtr<UIGroupData> GetUIGroupData(int id) const;
    const std::vector<RowPtr<UIData>>& GetAllUIData() const { return m_Forms; }
    const std::vector<RowPtr<UIGroupData>>& GetAllUIGroupData() const { return m_Groups; }

private:
    void OnPreload() override;
    void OnLoad() override;
    void OnUnload() override;

    std::vector<RowPtr<UIData>> m_Forms;
    std::vector<RowPtr<UIGroupData>> m_Groups;
};

}  // namespace kelvario
