/*
 * Builds full asset paths from short names by fixed patterns of folder and extension. Names go in
 * unchanged, so they carry no extension but may contain subfolders. Apart from data tables, no
 * path depends on what exists on disk.
 */
#include "util/loading/asset_utility.h"

#include <fmt/core.h>

#include "engine/core/files.h"
#include "engine/platform/data_folder.h"
#include "framework/base/base_component.h"
#include "framework/base/framework.h"

namespace kelvario::AssetUtility {

std::string GetConfigAsset(std::string_view assetName, bool fromBytes) {
    return fmt::format("Assets/Kelvario/Configs/{0}.{1}", assetName, fromBytes ? "bytes" : "txt");
}

// Prefers a copy in the data folder and falls back to the packaged path: table Item of group 2 is
// looked for as Group2/Item.bytes, else the result ends in DataTables/Bytes/Group2/Item.bytes.
std::string GetDataTableAsset(std::string_view assetName, int groupIndex) {
    const std::string file = fmt::format("Group{0}/{1}.bytes", groupIndex, assetName);
    const BaseComponent* base = Framework::GetComponent<BaseComponent>();
    // Without a base component the editor mode counts as off, so copies are used if the folder is
    // open.
    const bool usesCopies = DataFolder::IsOpen() && !(base && base->EditorResourceMode());
    // The order matters: the folder is asked for a path only when it is open.
    if (usesCopies && Files::Exists(DataFolder::PathOf(file))) {
        return DataFolder::PathOf(file);
    }
    return "Assets/Kelvario/DataTables/Bytes/" + file;
}

std::string GetFontAsset(std::string_view assetName) {
    return fmt::format("Assets/Kelvario/Fonts/{0}.ttf", assetName);
}

// The name serves twice, as folder and as file: Main gives Scenes/Main/Main.template.
std::string GetSceneAsset(std::string_view assetName) {
    return fmt::format("Assets/Kelvario/Scenes/{0}/{0}.template", assetName);
}

// Music shares its folder with the sounds below; only the extension tells them apart.
std::string GetMusicAsset(std::string_view assetName) {
    return fmt::format("Assets/Kelvario/Res/Sounds/{0}.ogg", assetName);
}

std::string GetSoundAsset(std::string_view assetName) {
    return fmt::format("Assets/Kelvario/Res/Sounds/{0}.wav", assetName);
}

std::string GetEntityAsset(std::string_view assetName) {
    return fmt::format("Assets/Kelvario/Entities/{0}.template", assetName);
}

std::string GetUIFormAsset(std::string_view groupName, std::string_view assetName) {
    return fmt::format("Assets/Kelvario/Templates/UI/{0}/{1}.template", groupName, assetName);
}

std::string GetUISoundAsset(std::string_view assetName) {
    return fmt::format("Assets/Kelvario/UI/UISounds/{0}.wav", assetName);
}

std::string GetItemAsset(std::string_view assetName) {
    return fmt::format("Assets/Kelvario/Item/{0}.template", assetName);
}

std::string GetSpriteAtlasAsset(std::string_view assetName) {
    return fmt::format("Assets/Kelvario/Res/Atlas/{0}.atlas", assetName);
}

std::string GetMaterialAsset(std::string_view assetName) {
    return fmt::format("Assets/Kelvario/Res/Materials/{0}.mat", assetName);
}

// These lie under Res/Fonts, not in the Fonts folder of the font files.
std::string GetFontMaterialAsset(std::string_view assetName) {
    return fmt::format("Assets/Kelvario/Res/Fonts/{0}.mat", assetName);
}

}  // namespace kelvario::AssetUtility
