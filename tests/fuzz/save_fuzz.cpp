// The save files in the data folder: a line of Base64 over DES over gzip over a JSON object, and the index file that
// names the others. The first byte says what the rest is: 0 the file as it stands, 1 the JSON, which the game's own
// writer encrypts, 2 the gzip stream, encrypted but not compressed here. A damaged file may only throw.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include "engine/engine.h"
#include "engine/platform/codecs.h"
#include "engine/platform/data_folder.h"
#include "framework/config/launch_settings.h"
#include "framework/io/file_system_component.h"
#include "play/temporary_folder.h"
#include "util/save/user_save_component.h"

namespace {

using kelvario::UserSaveComponent;

constexpr std::string_view kKey = "Qm7tKp2x";

struct Run {
    kelvario::TemporaryFolder folder;
    kelvario::Engine engine;

    Run() {
        kelvario::DataFolder::Open(folder.Path());
        kelvario::LaunchSettings::Set("DesKey", kKey);
    }
};

std::string FileOf(std::uint8_t form, std::string_view rest) {
    switch (form % 3) {
        case 1:
            return UserSaveComponent::EncryptDES(rest, kKey);
        case 2:
            return kelvario::Base64::Encode(kelvario::Cipher::EncryptDes(rest, kKey, kKey));
        default:
            return std::string(rest);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Run run;
    if (size == 0) {
        return 0;
    }
    const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    kelvario::FileSystemComponent::WriteFile(kelvario::UserSaveKey::DefaultSaveFileName, FileOf(data[0], rest));

    UserSaveComponent& save = UserSaveComponent::Instance();
    try {
        save.ReadAll();
    } catch (const std::exception&) {
        return 0;
    }
    const std::string file = kelvario::UserSaveKey::DefaultSaveFileName;
    for (const char* key : {"a", "b", kelvario::UserSaveKey::SaveFileNames}) {
        save.GetInt(key, 0, file);
        save.GetLong(key, 0, file);
        save.GetFloat(key, 0, file);
        save.GetDouble(key, 0, file);
        save.GetBool(key, false, file);
        save.GetString(key, "", file);
    }
    return 0;
}
