/*
 * Cuts the contents of a table file into rows and raises an event for the outcome of each read.
 * ParseBytes and ParseText hand the rows one by one to the typed subclass, inside AddAllOrNothing,
 * and the subclass calls back into Decode and ThrowDuplicateId. Parsing adds to the rows already
 * present, so reading the same ids again needs RemoveAllDataRows first.
 */
#include "framework/data_table/data_table.h"

#include "framework/base/framework.h"
#include "framework/base/framework_error.h"
#include "framework/data_table/data_table_component.h"
#include "framework/event/event_component.h"
#include "framework/io/binary_reader.h"
#include "framework/io/text_lines.h"

namespace kelvario {

void DataTableBase::ParseBytes(std::string_view bytes) {
    AddAllOrNothing([&] {
        // The length alone decides where the next row starts, however much of its body a row
        // decodes. A length of 300 is stored as the bytes AC 02.
        for (BinaryReader reader(bytes); !reader.AtEnd();) {
            AddRowFromBytes(reader.ReadBytes(static_cast<std::uint32_t>(reader.Read7BitEncodedInt32())));
        }
    });
}

void DataTableBase::ParseText(std::string_view text) {
    AddAllOrNothing([&] {
        for (const std::string_view line : TextLines::ContentLines(text)) {
            AddRowFromText(line);
        }
    });
}

// Covers only the row's own ParseDataRow. A duplicate id is found after that, so its message is
// not wrapped.
void DataTableBase::Decode(std::string_view form, const std::function<void()>& decoder) const {
    try {
        decoder();
    } catch (const std::exception& error) {
        throw FrameworkError("Can not parse data row {0} for data table '{1}' with exception '{2}'.", form,
                             TypeName(m_RowType), error.what());
    }
}

void DataTableBase::ThrowDuplicateId(int id) const {
    throw FrameworkError("Already exist '{0}' in data table '{1}'.", id, TypeName(m_RowType));
}

void DataTableBase::AddAllOrNothing(const std::function<void()>& addRows) {
    // New rows go to the end, so a count is enough to undo them: with 5 rows present and a failure
    // on the third new one, the 2 already added are dropped.
    const auto countBefore = static_cast<std::size_t>(Count());
    try {
        addRows();
    } catch (...) {
        KeepFirstRows(countBefore);
        throw;
    }
}

void DataTableBase::OnReadDataSuccess(const std::string& dataAssetName, float duration, const std::any& userData) {
    // The event is queued with its own copy of userData, and handlers run in a later event update.
    Framework::Require<EventComponent>().Fire(this,
                                              LoadDataTableSuccessEventArgs::Create(dataAssetName, duration, userData));
}

void DataTableBase::OnReadDataFailure(const std::string& dataAssetName, const std::string& errorMessage,
                                      const std::any& userData) {
    Framework::Require<EventComponent>().Fire(
        this, LoadDataTableFailureEventArgs::Create(dataAssetName, errorMessage, userData));
}

std::string DataTableBase::PackagedAssetOf(const std::string& relativePath) const {
    // "Group1/Item.bytes" gives "Assets/Kelvario/DataTables/Bytes/Group1/Item.bytes".
    const bool isTableCopy = relativePath.starts_with("Group") && relativePath.ends_with(".bytes");
    return isTableCopy ? "Assets/Kelvario/DataTables/Bytes/" + relativePath : "";
}

}  // namespace kelvario
