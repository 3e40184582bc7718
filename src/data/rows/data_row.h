#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kelvario {

// Rows are shared and immutable, so a view or a task may keep one while the tables are reloaded. Null means none.
template <class Row>
using RowPtr = std::shared_ptr<const Row>;

// One column of one row.
using Cell =
    std::variant<int*, std::int64_t*, float*, double*, bool*, std::string*, std::vector<int>*, std::vector<double>*>;

// The two file forms of a row. The decoders throw std::runtime_error on a malformed one.
namespace RowCodec {

inline constexpr int kNoSkippedCell = -1;

void DecodeText(std::string_view line, std::span<const Cell> cells, int skippedCell = kNoSkippedCell);
void DecodeBinary(std::span<const std::byte> body, std::span<const Cell> cells);
// The row as a record of a table file: its length, then its body.
std::string EncodeRecord(std::span<const Cell> cells);
// Converts one text to the cell's type; the elements of an array are separated by commas.
void ParseCell(std::string_view text, const Cell& cell);

template <class... Columns>
std::vector<Cell> CellsOf(Columns&... columns) {
    return {Cell{&columns}...};
}

}  // namespace RowCodec

// The base of every balance-table row. A row lists its columns once, in file order, with KV_ROW_COLUMNS; both
// decoders, and the content compiler's reader and encoder, work from that list.
template <class Row>
struct DataRow {
    static constexpr int kSkippedTextCell = RowCodec::kNoSkippedCell;

    void ParseDataRow(std::string_view line) {
        RowCodec::DecodeText(line, static_cast<Row*>(this)->Cells(), Row::kSkippedTextCell);
    }
    void ParseDataRow(std::span<const std::byte> body) {
        RowCodec::DecodeBinary(body, static_cast<Row*>(this)->Cells());
    }
};

#define KV_ROW_COLUMNS(TableName, ...)                             \
    static constexpr std::string_view kTableName = #TableName;     \
    static constexpr std::string_view kColumnNames = #__VA_ARGS__; \
    std::vector<Cell> Cells() {                                    \
        return RowCodec::CellsOf(__VA_ARGS__);                     \
    }

}  // namespace kelvario
