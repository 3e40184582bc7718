/*
 * Picks random viewer comments and names for display. The comments stay in the module's own table,
 * while the names come from a second table and are copied into m_UserNames on load.
 */
#include "data/modules/data_bullet_screen.h"

#include "engine/core/random.h"

namespace kelvario {

void DataBulletScreen::OnPreload() {
    TableModule::OnPreload();
    LoadDataTable("BulletUserName");
}

void DataBulletScreen::OnLoad() {
    TableModule::OnLoad();
    m_UserNames.clear();
    for (const auto& viewer : RequireTable<DRBulletUserName>()->GetAllDataRows()) {
        m_UserNames.push_back(viewer->Name);
    }
}

void DataBulletScreen::OnUnload() {
    TableModule::OnUnload();
    // The base destroys only the table of comments, so the second one has to be released here.
    GameComponentCenter::DataTable->DestroyDataTable<DRBulletUserName>();
    m_UserNames.clear();
}

RowPtr<DRBulletScreen> DataBulletScreen::GetBulletScreenDataByTypeAndExclude(
    int type, const RowPtr<DRBulletScreen>& exclude) const {
    auto comments = RowsWhere([type](const DRBulletScreen& row) { return row.BulletType == type; });
    // With comments A and B, excluding A leaves B. A lone A is kept, so that the type still has
    // something to show.
    if (comments.size() > 1) {
        std::erase(comments, exclude);
    }
    return comments.empty() ? nullptr : Random::Pick(comments);
}

std::string DataBulletScreen::GetRandomUserName(const std::vector<std::string>& excludeUserName) const {
    std::vector<std::string> names = m_UserNames;
    for (const std::string& excluded : excludeUserName) {
        if (const auto found = std::ranges::find(names, excluded); found != names.end()) {
            names.erase(found);
        }
    }
    // Every name was excluded, so the draw starts again from the full list.
    if (names.empty()) {
        names = m_UserNames;
    }
    return names.empty() ? "" : Random::Pick(names);
}

}  // namespace kelvario
