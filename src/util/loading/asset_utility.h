#pragma once

#include <string>
#include <string_view>

// Turns the short name of an asset into its full path, by kind of asset.
namespace kelvario::AssetUtility {

std::string GetConfigAsset(std::string_view assetName, bool fromBytes);

// The copy in the data folder when there is one, so that a downloaded table replaces the packaged one.
std::string GetDataTableAsset(std::string_view assetName, int groupIndex);

std::string GetFontAsset(std::string_view assetName);
std::string GetSceneAsset(std::string_view assetName);
std::string GetMusicAsset(std::string_view assetName);
std::string GetSoundAsset(std::string_view assetName);
std::string GetEntityAsset(std::string_view assetName);
std::string GetUIFormAsset(std::string_view groupName, std::string_view assetName);
std::string GetUISoundAsset(std::string_view assetName);
std::string GetItemAsset(std::string_view assetName);
std::string GetSpriteAtlasAsset(std::string_view assetName);
std::string GetMaterialAsset(std::string_view assetName);
std::string GetFontMaterialAsset(std::string_view assetName);

}  // namespace kelvario::AssetUtility
