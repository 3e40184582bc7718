#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/future.h"
#include "engine/core/handle.h"

namespace kelvario {

class Image;
class Sprite;

// Sets and preloads pictures through a cache that lasts for the run. A cached picture is set inside the call, any other
// when it has loaded; of several requests for one image the last wins. A failed load is logged and changes nothing.
// Names carry no extension; `parentPath` is a folder under Res/Pics.
namespace SpriteLoader {

inline constexpr std::string_view Sprite_Root_Path = "Assets/Kelvario/Res/Pics/";
inline constexpr std::string_view Sprite_Map_Root_Path = "Assets/Kelvario/Res/Map";

void SetSprite(const Handle<Image>& image, std::string_view parentPath, std::string_view spriteName,
               bool setNative = false);
void SetMapSprite(const Handle<Image>& image, int mapId, std::string_view spriteName, bool setNative = false);

// These two take a full asset name and always load.
void SetSpriteAsync(const Handle<Image>& image, const std::string& spriteStr, bool setNative = false);
Future<std::shared_ptr<const Sprite>> LoadSprite(const std::string& spriteStr);

// From the cache only; null for a picture that was never loaded.
std::shared_ptr<const Sprite> GetSprite(std::string_view parentPath, std::string_view spriteName);

bool HasAsset(std::string_view parentPath, std::string_view spriteName);

// The callback runs when the load has ended, also in a failure, unless its owner has gone.
void PreloadSprite(std::string_view parentPath, std::string_view spriteName, std::function<void()> callBack = {},
                   Owner owner = {});
void PreloadMapSprite(int mapId, std::string_view spriteName, std::function<void()> callBack = {}, Owner owner = {});
void PreloadSprite(const std::string& assetName, std::function<void()> callBack = {}, Owner owner = {});

}  // namespace SpriteLoader

}  // namespace kelvario
