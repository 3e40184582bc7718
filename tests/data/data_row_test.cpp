/*
 * Pins down how table rows are read and written, in a binary form of length-prefixed records and
 * in a text form of comma-separated lines. Rows are encoded by RowCodec or written out byte by
 * byte, parsed into a DataTable and looked up by id. Input that cannot be read has to throw, and a
 * failed binary parse leaves no rows in an empty table.
 */
#include <gmock/gmock.h>
#include "data/rows/cell_values.h"
#include "data/rows/data_table_extension.h"
#include "data/rows/map_rows.h"
#include "data/rows/reward_rows.h"
#include "framework/data_table/data_table.h"
#include "framework/io/binary_reader.h"

namespace kelvario {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

TEST(DataRowTest, TheBinaryFormIsExactAndReadsBack) {
    auto box = DRBox();
    box.Id = 300;
    box.BoxName = "é";
    box.Percent = {5, 10};
    box.RewardCount = -1;
    // Id 300 is stored in groups of seven bits, low group first: 44 with the continuation bit is
    // AC, then 2. Strings carry their length in bytes, so "é" counts as 2, and the other numbers
    // here take four bytes, low byte first. The s suffix keeps the zero bytes, which would end a
    // plain literal.
    const std::string body = "\xAC\x02\0\x02é\x02\0\0\0\x05\0\0\0\x0A\0\0\0\xFF\xFF\xFF\xFF\x0F\0\0\0"s;
    ASSERT_EQ(RowCodec::EncodeRecord(box.Cells()), static_cast<char>(body.size()) + body);

    // Bytes beyond the last column are skipped.
    DataTable<DRBox> table;
    box.Id = 2;
    // The first record claims one byte more than its columns use. The second is found correctly
    // only if the reader moves on by the stated length.
    table.ParseBytes(static_cast<char>(body.size() + 1) + body + "x" + RowCodec::EncodeRecord(box.Cells()));
    ASSERT_EQ(table.Count(), 2);
    EXPECT_EQ(table.GetDataRow(300)->BoxName, "é");
    EXPECT_THAT(table.GetDataRow(300)->Percent, ElementsAre(5, 10));
    EXPECT_EQ(table.GetDataRow(2)->RewardCount, -1);
}

TEST(DataRowTest, ADamagedRowFailsTheWholeTable) {
    DRUnlockFansReward stage;
    // This needs more than 32 bits, so a column read too narrowly would show.
    stage.NeedTime = 1LL << 40;
    const std::string good = RowCodec::EncodeRecord(stage.Cells());
    DataTable<DRUnlockFansReward> stages;
    // Each proper, non-empty beginning of the record is tried, so a cut may fall inside the length
    // or inside a column.
    for (std::size_t length = 1; length < good.size(); ++length) {
        EXPECT_ANY_THROW(stages.ParseBytes(good.substr(0, length)));
    }
    stage.Id = 1;
    stage.FansNumber = std::nan("");
    EXPECT_ANY_THROW(stages.ParseBytes(good + RowCodec::EncodeRecord(stage.Cells())));
    // The first of the two records was intact, but it is not kept when the second one fails.
    EXPECT_EQ(stages.Count(), 0);
    stages.ParseBytes(good);
    EXPECT_EQ(stages.GetDataRow(0)->NeedTime, 1LL << 40);

    // Read with the low byte first, these list lengths are -1 and 2147483647. Neither may lead to
    // an attempt to read or reserve that many entries.
    for (const std::string& count : {"\xFF\xFF\xFF\xFF"s, "\xFF\xFF\xFF\x7F"s}) {
        EXPECT_ANY_THROW(DataTable<DRBox>().ParseBytes("\x0B\x01\0\0"s + count + "\0\0\0\0"s));
    }
}

TEST(DataRowTest, TheTextFormUnquotesCellsAndSkipsOneOfAMap) {
    DataTable<DRMap> maps;
    // The comment line and the blank line are passed over. The cell "unused" has no field, so
    // "3;2" after it becomes SpaceReward, and the cell beyond the last column is ignored.
    maps.ParseText("# id,name\r\n\n7,\"Van\",2.5,1,a;b,0,0,2:1,10,4,unused,3;2,surplus");
    const auto map = maps.GetDataRow(7);
    ASSERT_TRUE(map);
    EXPECT_EQ(map->MapName, "Van");
    EXPECT_EQ(map->Multiple, 2.5);
    EXPECT_THAT(map->CollectionUpgrade, ElementsAre(4));
    EXPECT_EQ(map->SpaceReward, "3;2");

    EXPECT_ANY_THROW(maps.ParseText("8,Short,1"));
    EXPECT_ANY_THROW(DataTable<DRTools>().ParseText("1,a,b,c,perhaps,1,1,d,e"));
    EXPECT_NO_THROW(DataTable<DRTools>().ParseText("1,a,b,c,TRUE,1,1,d,e"));
}

TEST(DataRowTest, CellsOfSeveralNumbers) {
    // The text gives a corner and a size, the result two corners: 1 + 3 = 4 and 2 + 4 = 6.
    EXPECT_EQ(DataTableExtension::ParseRect("1,2,3,4"), (Rect{{1, 2}, {4, 6}}));
    EXPECT_ANY_THROW(DataTableExtension::ParseVector3("1,2"));
    EXPECT_ANY_THROW(DataTableExtension::ParseColor32("1,2,3,256"));
    // The first eight bytes are the floats 1 and 2, low byte first. The colour is read from the
    // same reader and so has to be read second.
    const std::string bytes = "\0\0\x80\x3F\0\0\0\x40\x01\x02\x03\x04"s;
    BinaryReader reader(bytes);
    EXPECT_EQ(BinaryReaderExtension::ReadVector2(reader), (Vec2{1, 2}));
    EXPECT_THAT(BinaryReaderExtension::ReadColor32(reader), ElementsAre(1, 2, 3, 4));
}

TEST(DataRowTest, ATablesNameSelectsItsRowClass) {
    // The part before the underscore picks the row class; "Boxes" merely begins like a known name
    // and gives no table.
    EXPECT_EQ(DataTableExtension::CreateTable("Map_Event")->RowType(), typeid(DRMap));
    EXPECT_EQ(DataTableExtension::CreateTable("Box_10001")->RowType(), typeid(DRBox));
    EXPECT_FALSE(DataTableExtension::CreateTable("Boxes"));
}

}  // namespace
}  // namespace kelvario
