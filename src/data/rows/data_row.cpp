/*
 * Moves a row between its cells and the two file forms. A cell is a variant of pointers into the
 * row, and std::visit picks the overload for its type, so the order and types of the cell list
 * define the layout. CellReader and CellWriter mirror each other, and CellParser is the text
 * counterpart. A decoder that throws midway leaves the earlier cells already filled.
 */
#include "data/rows/data_row.h"

#include <algorithm>
#include <cmath>

#include "data/rows/cell_values.h"
#include "engine/core/strings.h"
#include "framework/base/framework_error.h"
#include "framework/io/binary_reader.h"
#include "framework/io/binary_writer.h"

namespace kelvario {

namespace {

// No balance value is infinite or undefined, and one that were would spread into the player's money.
template <class T>
T Finite(T value) {
    if (!std::isfinite(value)) {
        throw FrameworkError("A number is not finite.");
    }
    return value;
}

// Reads one cell at the stream's position. Single integers use the 7-bit form, in which small
// values take fewer bytes, while arrays hold fixed-width elements after a 32-bit count.
struct CellReader {
    BinaryReader& in;

    void operator()(int* cell) const { *cell = in.Read7BitEncodedInt32(); }
    void operator()(std::int64_t* cell) const { *cell = in.Read7BitEncodedInt64(); }
    void operator()(float* cell) const { *cell = Finite(in.ReadSingle()); }
    void operator()(double* cell) const { *cell = Finite(in.ReadDouble()); }
    void operator()(bool* cell) const { *cell = in.ReadBoolean(); }
    void operator()(std::string* cell) const { *cell = in.ReadString(); }
    void operator()(std::vector<int>* cell) const { *cell = BinaryReaderExtension::ReadInt32Array(in); }
    void operator()(std::vector<double>* cell) const {
        *cell = BinaryReaderExtension::ReadDoubleArray(in);
        // The array reader takes the doubles as they come, so they are checked here. Only the
        // exception matters; the returned values are dropped.
        std::ranges::for_each(*cell, Finite<double>);
    }
};

// Must stay the inverse of CellReader: a width changed in one alone would shift every later cell
// of the row.
struct CellWriter {
    BinaryWriter& out;

    void operator()(const int* cell) const { out.Write7BitEncodedInt32(*cell); }
    void operator()(const std::int64_t* cell) const { out.Write7BitEncodedInt64(*cell); }
    void operator()(const float* cell) const { out.WriteSingle(*cell); }
    void operator()(const double* cell) const { out.WriteDouble(*cell); }
    void operator()(const bool* cell) const { out.WriteBoolean(*cell); }
    void operator()(const std::string* cell) const { out.WriteString(*cell); }
    void operator()(const std::vector<int>* cell) const { WriteArray(*cell, &BinaryWriter::WriteInt32); }
    void operator()(const std::vector<double>* cell) const { WriteArray(*cell, &BinaryWriter::WriteDouble); }

    template <class T>
    void WriteArray(const std::vector<T>& values, void (BinaryWriter::*write)(T)) const {
        out.WriteInt32(static_cast<std::int32_t>(values.size()));
        for (const T value : values) {
            (out.*write)(value);
        }
    }
};

// The template serves the number types. For the other cells the plain overloads win, since
// overload resolution prefers a non-template on an equal match.
struct CellParser {
    std::string_view text;

    template <class Number>
    void operator()(Number* cell) const {
        *cell = DataTableExtension::ParseNumber<Number>(text);
    }
    void operator()(std::string* cell) const { *cell = text; }
    void operator()(std::vector<int>* cell) const { *cell = DataTableExtension::ParseInt32Array(text); }
    void operator()(std::vector<double>* cell) const { *cell = DataTableExtension::ParseDoubleArray(text); }
    void operator()(bool* cell) const {
        // Case and surrounding space do not matter, but "1" and "0" are refused.
        const std::string word = Strings::ToLower(Strings::Trim(text));
        if (word != "true" && word != "false") {
            throw FrameworkError("'{}' is neither true nor false.", text);
        }
        *cell = word == "true";
    }
};

// Removes every quote at both ends and keeps those inside. A text that is empty or only quotes has
// no first match and gives an empty view.
std::string_view Unquote(std::string_view text) {
    const std::size_t first = text.find_first_not_of(DataTableExtension::DataTrimSeparators);
    const std::size_t last = text.find_last_not_of(DataTableExtension::DataTrimSeparators);
    return first == std::string_view::npos ? std::string_view() : text.substr(first, last - first + 1);
}

}  // namespace

void RowCodec::DecodeText(std::string_view line, std::span<const Cell> cells, int skippedCell) {
    std::vector<std::string> texts = Strings::Split(line, DataTableExtension::DataSplitSeparators);
    // Erasing the unused text moves the later ones up by one, so that texts and cells share an
    // index: for DRMap, text 10 goes and text 11 lines up with SpaceReward, cell 10.
    if (skippedCell != kNoSkippedCell && skippedCell < std::ssize(texts)) {
        texts.erase(texts.begin() + skippedCell);
    }
    // Only missing texts are an error; surplus ones at the end are ignored.
    if (texts.size() < cells.size()) {
        throw FrameworkError("The row has {} of its {} cells.", texts.size(), cells.size());
    }
    for (std::size_t index = 0; index < cells.size(); ++index) {
        ParseCell(Unquote(texts[index]), cells[index]);
    }
}

void RowCodec::DecodeBinary(std::span<const std::byte> body, std::span<const Cell> cells) {
    BinaryReader reader(body);
    for (const Cell& cell : cells) {
        std::visit(CellReader{reader}, cell);
    }
}

std::string RowCodec::EncodeRecord(std::span<const Cell> cells) {
    BinaryWriter body;
    for (const Cell& cell : cells) {
        std::visit(CellWriter{body}, cell);
    }
    // The body is built on its own first, because its length has to stand in front of it.
    BinaryWriter record;
    record.WriteString(body.Bytes());
    return record.Bytes();
}

// Takes the text as it stands: quotes are removed by DecodeText before the call, not here.
void RowCodec::ParseCell(std::string_view text, const Cell& cell) {
    std::visit(CellParser{text}, cell);
}

}  // namespace kelvario
