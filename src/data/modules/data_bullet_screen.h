#pragma once

#include "data/modules/data_base.h"
#include "data/rows/story_rows.h"

namespace kelvario {

// The viewers' comments and names.
class DataBulletScreen final : public TableModule<DRBulletScreen> {
public:
    // A random comment of that type other than `exclude`, unless that is the only one. Null if the type has none.
    RowPtr<DRBulletScreen> GetBulletScreenDataByTypeAndExclude(int type, const RowPtr<DRBulletScreen>& exclude) const;
    // A random name that is not in the list; any name if they all are.
    std::string GetRandomUserName(const std::vector<std::string>& excludeUserName) const;

private:
    void OnPreload() override;
    void OnLoad() override;
    void OnUnload() override;

    std::vector<std::string> m_UserNames;
};

}  // namespace kelvario
