#pragma once

#include <algorithm>
#include <any>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "data/rows/data_row.h"
#include "framework/base/framework_error.h"
#include "framework/data/data.h"
#include "framework/data/data_component.h"
#include "framework/data_table/data_table_component.h"
#include "game/game_component_center.h"
#include "util/event_subscriber.h"

namespace kelvario {

// The game's data module of that class: `DataOf<DataMap>().GetCurrentDRMap()`.
template <class Module>
Module& DataOf() {
    return *GameComponentCenter::Data->GetData<Module>();
}

// The base of the data modules. It gives them one life cycle, one way to ask for a table, and one test that tells
// whether everything they asked for has arrived. While a module is unloaded its queries give their neutral answers.
class DataBase : public Data {
public:
    void Init() final { OnInit(); }
    void Preload() final;
    void Load() final;
    void Unload() final;
    void Shutdown() final;

    bool IsPreloadReady() const final;
    // An asset could not be read, so this preload will never be ready.
    bool HasPreloadFailed() const { return m_HasPreloadFailed; }

protected:
    virtual void OnInit() {}
    virtual void OnPreload() {}
    virtual void OnLoad() {}
    virtual void OnUnload() {}
    virtual void OnShutdown() {}

    void LoadDataTable(const std::string& dataTableName);
    void LoadConfig(const std::string& configName);

    // The table that has been preloaded; throws if there is none.
    template <class Row>
    static std::shared_ptr<DataTable<Row>> RequireTable() {
        auto table = GameComponentCenter::DataTable->GetDataTable<Row>();
        if (!table) {
            ThrowMissingTable(Row::kTableName);
        }
        return table;
    }

    // For a module's own subscriptions, which end when it unloads.
    EventSubscriptions& Subscriptions() { return m_EventSubscriber; }

    template <class Row>
    static RowPtr<Row> FindById(const std::vector<RowPtr<Row>>& rows, int id) {
        const auto found = std::ranges::find(rows, id, &Row::Id);
        return found == rows.end() ? nullptr : *found;
    }

    // The row of another table that a column refers to. It is added to `used` when it is first met.
    template <class Row>
    static RowPtr<Row> Join(int id, std::vector<RowPtr<Row>>& used) {
        RowPtr<Row> row = RequireTable<Row>()->GetDataRow(id);
        if (!row) {
            throw FrameworkError("Can not find {} id :{}", Row::kTableName, id);
        }
        if (!FindById(used, id)) {
            used.push_back(row);
        }
        return row;
    }

    // For tables that the event world has its own of: "Map" or "Map_Event", and "Box" or "Box_10001".
    static std::string PerWorld(std::string_view table);
    static std::string PerEventMap(std::string_view table);
    // "MapTask_3".
    static std::string PerMap(std::string_view table);

private:
    [[noreturn]] static void ThrowMissingTable(std::string_view name);

    void Expect(const std::string& assetName);
    bool IsMine(const std::any& userData) const;
    template <class Event>
    void OnLoadSuccess(const Event& event);
    template <class Event>
    void OnLoadFailure(const Event& event);
    template <class Success, class Failure>
    void ListenFor();
    void DiscardCopies() const;

    std::map<std::string, bool> m_LoadedFlag;
    bool m_HasPreloadFailed = false;
    std::optional<EventSubscriber> m_LoadSubscriber;  // from Preload to Load
    EventSubscriber m_EventSubscriber;
};

// A data module over one table. An override of OnPreload, OnLoad or OnUnload calls the one here first.
template <class Row>
class TableModule : public DataBase {
public:
    // In table order; empty while the module is not loaded.
    const std::vector<RowPtr<Row>>& Rows() const { return m_Table ? m_Table->GetAllDataRows() : m_NoRows; }
    RowPtr<Row> FindRow(int id) const { return m_Table ? m_Table->GetDataRow(id) : nullptr; }

protected:
    virtual std::string TableName() const { return std::string(Row::kTableName); }

    void OnPreload() override { LoadDataTable(TableName()); }
    void OnLoad() override { m_Table = RequireTable<Row>(); }
    void OnUnload() override {
        m_Table = nullptr;
        GameComponentCenter::DataTable->DestroyDataTable<Row>();
    }

    DataTable<Row>* Table() const { return m_Table.get(); }

    template <class Condition>
    std::vector<RowPtr<Row>> RowsWhere(Condition condition) const {
        std::vector<RowPtr<Row>> rows;
        for (const RowPtr<Row>& row : Rows()) {
            if (std::invoke(condition, *row)) {
                rows.push_back(row);
            }
        }
        return rows;
    }

private:
    std::shared_ptr<DataTable<Row>> m_Table;
    const std::vector<RowPtr<Row>> m_NoRows{};
};

}  // namespace kelvario
