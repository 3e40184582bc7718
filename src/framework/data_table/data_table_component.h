#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/base/framework_component.h"
#include "framework/base/framework_module.h"
#include "framework/data_table/data_table.h"
#include "framework/event/game_event_args.h"

namespace kelvario {

struct LoadDataTableSuccessEventArgs : GameEvent<LoadDataTableSuccessEventArgs> {
    std::string DataTableAssetName{};
    float Duration{};
    std::any UserData{};
};

struct LoadDataTableFailureEventArgs : GameEvent<LoadDataTableFailureEventArgs> {
    std::string DataTableAssetName{};
    std::string ErrorMessage{};
    std::any UserData{};
};

// Keeps the table files in the data folder up to date. The game supplies it.
class IDataTableUpdateHelper {
public:
    virtual ~IDataTableUpdateHelper() = default;

    virtual void CopyAllLocalDataTable(std::function<void()> onComplete) = 0;
    virtual void FetchServerVersion() = 0;
    virtual void CheckOnlineData() = 0;
};

class DataTableUpdateHelperBase : public Component, public IDataTableUpdateHelper {};

// Owns the balance tables, at most one for each row class, and passes the update calls on to the game's helper.
class DataTableManager : public FrameworkModule {
public:
    int Count() const { return static_cast<int>(m_DataTables.size()); }

    // Throws when a table of that row class exists.
    template <typename Row>
    std::shared_ptr<DataTable<Row>> CreateDataTable() {
        auto table = std::make_shared<DataTable<Row>>();
        AddDataTable(table);
        return table;
    }

    // Null when there is none.
    template <typename Row>
    std::shared_ptr<DataTable<Row>> GetDataTable() const {
        return std::static_pointer_cast<DataTable<Row>>(GetDataTable(typeid(Row)));
    }

    template <typename Row>
    bool HasDataTable() const {
        return GetDataTable(typeid(Row)) != nullptr;
    }

    template <typename Row>
    bool DestroyDataTable() {
        return DestroyDataTable(typeid(Row));
    }

    void AddDataTable(std::shared_ptr<DataTableBase> table);
    std::shared_ptr<DataTableBase> GetDataTable(const std::type_info& rowType) const;
    bool DestroyDataTable(const std::type_info& rowType);

    void SetDataTableUpdateHelper(IDataTableUpdateHelper* helper);
    void CopyAllLocalDataTable(std::function<void()> onComplete);
    void CheckOnlineData();
    void FetchServerVersion();

    void Shutdown() override;

private:
    IDataTableUpdateHelper& UpdateHelper() const;

    std::vector<std::shared_ptr<DataTableBase>> m_DataTables;
    IDataTableUpdateHelper* m_DataTableUpdateHelper = nullptr;
};

// The tables' place in the scene. At start it creates the update helper from its registered component name.
class DataTableComponent final : public FrameworkComponent, public DataTableManager {
public:
    // Empty in a scene that never updates its tables.
    std::string m_DataTableUpdateHelperTypeName;

protected:
    void OnStart() override;
};

}  // namespace kelvario
