#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "framework/data_table/data_provider.h"

namespace kelvario {

// What tables of all row classes share: the walk over the rows of a file, and the reports of a read.
class DataTableBase : public DataProvider {
public:
    explicit DataTableBase(const std::type_info& rowType) : m_RowType(rowType) {}

    const std::type_info& RowType() const { return m_RowType; }

    virtual int Count() const = 0;
    void RemoveAllDataRows() { KeepFirstRows(0); }

    // Rows with a 7-bit-encoded length in front of each.
    void ParseBytes(std::string_view bytes) override;

    // A row on each line; empty lines and lines that begin with # are skipped.
    void ParseText(std::string_view text) override;

protected:
    virtual void AddRowFromBytes(std::span<const std::byte> body) = 0;
    virtual void AddRowFromText(std::string_view line) = 0;
    virtual void KeepFirstRows(std::size_t count) = 0;

    // Runs a row's own decoder and names this table in whatever it throws.
    void Decode(std::string_view form, const std::function<void()>& decoder) const;
    [[noreturn]] void ThrowDuplicateId(int id) const;

private:
    void AddAllOrNothing(const std::function<void()>& addRows);

    void OnReadDataSuccess(const std::string& dataAssetName, float duration, const std::any& userData) override;
    void OnReadDataFailure(const std::string& dataAssetName, const std::string& errorMessage,
                           const std::any& userData) override;
    std::string PackagedAssetOf(const std::string& relativePath) const override;

    const std::type_info& m_RowType;
};

// The rows of one balance table, in file order and by Id. Rows are shared and immutable, so a screen may hold one after
// its table is gone. A Row has an int field Id and two ParseDataRow methods (bytes and text) that throw on bad input.
template <typename Row>
class DataTable final : public DataTableBase {
public:
    using RowPtr = std::shared_ptr<const Row>;

    DataTable() : DataTableBase(typeid(Row)) {}

    int Count() const override { return static_cast<int>(m_Rows.size()); }
    bool HasDataRow(int id) const { return m_RowsById.contains(id); }
    const std::vector<RowPtr>& GetAllDataRows() const { return m_Rows; }
    auto begin() const { return m_Rows.begin(); }
    auto end() const { return m_Rows.end(); }

    // Null when there is no such row.
    RowPtr GetDataRow(int id) const {
        const auto found = m_RowsById.find(id);
        return found == m_RowsById.end() ? nullptr : found->second;
    }

    void AddDataRow(Row row) {
        auto shared = std::make_shared<const Row>(std::move(row));
        if (!m_RowsById.emplace(shared->Id, shared).second) {
            ThrowDuplicateId(shared->Id);
        }
        m_Rows.push_back(std::move(shared));
    }

private:
    void AddRowFromBytes(std::span<const std::byte> body) override { AddDecodedRow("bytes", body); }
    void AddRowFromText(std::string_view line) override { AddDecodedRow("string", line); }

    template <typename Source>
    void AddDecodedRow(std::string_view form, Source source) {
        Row row{};
        Decode(form, [&] { row.ParseDataRow(source); });
        AddDataRow(std::move(row));
    }

    void KeepFirstRows(std::size_t count) override {
        for (; m_Rows.size() > count; m_Rows.pop_back()) {
            m_RowsById.erase(m_Rows.back()->Id);
        }
    }

    std::vector<RowPtr> m_Rows;
    std::unordered_map<int, RowPtr> m_RowsById;
};

}  // namespace kelvario
