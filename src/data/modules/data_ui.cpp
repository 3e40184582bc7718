/*
 * Loads the form and group tables and joins each form with its group and asset path. The lookups
 * read the joined lists, not the tables, so they still answer after an unload.
 */
#include "data/modules/data_ui.h"

#include "util/loading/asset_utility.h"

namespace kelvario {

void DataUI::OnPreload() {
    TableModule::OnPreload();
    LoadDataTable("UIGroup");
}

void DataUI::OnLoad() {
    TableModule::OnLoad();
    std::vector<RowPtr<UIData>> forms;
    std::vector<RowPtr<UIGroupData>> groups;
    for (const auto& row : Rows()) {
        const auto group = Join(row->UIGroupId, groups);
        const UIData form{row->Id, AssetUtility::GetUIFormAsset(group->Name, row->Name), group, row->AllowMultiInstance,
                          row->PauseCoveredUIForm};
        forms.push_back(std::make_shared<const UIData>(form));
    }
    // The old lists stay in place until the new ones are complete, so a load that throws halfway
    // leaves them intact.
    m_Forms = std::move(forms);
    m_Groups = std::move(groups);
}

void DataUI::OnUnload() {
    TableModule::OnUnload();
    GameComponentCenter::DataTable->DestroyDataTable<DRUIGroup>();
}

RowPtr<UIData> DataUI::GetUIData(int id) const {
    return FindById(m_Forms, id);
}

RowPtr<UIGroupData> DataUI::GetUIGroupData(int id) const {
    return FindById(m_Groups, id);
}

}  // namespace kelvario
