// The balance tables, as downloaded or packaged files: the first byte picks a table, the rest is its file, in the
// binary form when that byte is even and in the text form when it is odd. A malformed file may only throw.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "data/rows/data_table_extension.h"
#include "engine/core/strings.h"
#include "framework/data_table/data_table.h"

namespace {

// In the order of the selector byte.
constexpr std::string_view kTables =
    "Map UpgradeItem UpgradeInfoMap UnlockFansReward Entity EntityGroup Item ItemGroup PoolParam GuideItem Sound "
    "SoundGroup SoundPlayParam UIForm UIGroup Tools Box Collection Space Story Chat Character BulletScreen "
    "BulletUserName Task MapTask TaskBox";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    static const std::vector<std::string> tables = kelvario::Strings::Split(kTables, ' ');
    const auto table = kelvario::DataTableExtension::CreateTable(tables[(data[0] >> 1) % tables.size()]);
    const std::string_view file(reinterpret_cast<const char*>(data + 1), size - 1);
    try {
        (data[0] & 1) == 0 ? table->ParseBytes(file) : table->ParseText(file);
    } catch (const std::exception&) {
        // A malformed file is refused whole.
        if (table->Count() != 0) {
            std::terminate();
        }
    }
    return 0;
}
