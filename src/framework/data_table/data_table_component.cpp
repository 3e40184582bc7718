/*
 * Keeps the tables in a plain list searched by row class, and forwards the update calls to a
 * helper that must be set first. AddDataTable guards the rule of one table per class, on which the
 * typed lookup's cast relies. OnStart supplies the helper if a type name is configured; without
 * one the tables still work, but the update calls throw.
 */
#include "framework/data_table/data_table_component.h"

#include "engine/core/log.h"
#include "framework/base/framework_error.h"
#include "framework/base/helper_factory.h"

namespace kelvario {

void DataTableManager::AddDataTable(std::shared_ptr<DataTableBase> table) {
    // The table must not be null, since its row type is read before anything else.
    if (GetDataTable(table->RowType())) {
        throw FrameworkError("Already exist data table '{0}'.", TypeName(table->RowType()));
    }
    m_DataTables.push_back(std::move(table));
}

std::shared_ptr<DataTableBase> DataTableManager::GetDataTable(const std::type_info& rowType) const {
    for (const auto& table : m_DataTables) {
        if (table->RowType() == rowType) {
            return table;
        }
    }
    return nullptr;
}

bool DataTableManager::DestroyDataTable(const std::type_info& rowType) {
    // An unknown class yields null, which matches no entry, so the result is false. Callers that
    // still share the table keep it alive.
    return std::erase(m_DataTables, GetDataTable(rowType)) > 0;
}

void DataTableManager::SetDataTableUpdateHelper(IDataTableUpdateHelper* helper) {
    m_DataTableUpdateHelper = helper;
    // Called for its null check alone: a null helper throws here and not at the first update call.
    UpdateHelper();
}

void DataTableManager::CopyAllLocalDataTable(std::function<void()> onComplete) {
    UpdateHelper().CopyAllLocalDataTable(std::move(onComplete));
}

void DataTableManager::CheckOnlineData() {
    UpdateHelper().CheckOnlineData();
}

void DataTableManager::FetchServerVersion() {
    UpdateHelper().FetchServerVersion();
}

void DataTableManager::Shutdown() {
    // Drops the manager's shares only; tables and rows held elsewhere live on.
    m_DataTables.clear();
}

IDataTableUpdateHelper& DataTableManager::UpdateHelper() const {
    if (!m_DataTableUpdateHelper) {
        throw FrameworkError("Data table update helper is invalid.");
    }
    return *m_DataTableUpdateHelper;
}

void DataTableComponent::OnStart() {
    if (m_DataTableUpdateHelperTypeName.empty()) {
        return;
    }
    auto* helper =
        CreateHelper<DataTableUpdateHelperBase>(m_DataTableUpdateHelperTypeName, "Data Table Update Helper", Object());
    // A failed creation is logged and start goes on, as passing the null on would throw.
    if (!helper) {
        Log::Error("Can not create data table helper.");
        return;
    }
    SetDataTableUpdateHelper(helper);
}

}  // namespace kelvario
