/*
 * Builds picture paths, gets the sprites from a shared cache or loads them, and puts them on
 * images. The setters pass a future to Show, which ties it to the image, while the preloaders just
 * fill the cache and report the end of the load.
 */
#include "util/loading/sprite_loader.h"

#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "util/loading/asset_cache.h"

namespace kelvario::SpriteLoader {
namespace {

using SpritePtr = std::shared_ptr<const Sprite>;

AssetCache<Sprite>& Cache() {
    return AssetCache<Sprite>::Current();
}

std::string PicturePath(std::string_view parentPath, std::string_view spriteName) {
    return JoinAssetPath(JoinAssetPath(Sprite_Root_Path, parentPath), spriteName) + ".png";
}

// The map root ends without a slash so that the number completes the folder name: map 3 lies in
// "Assets/Kelvario/Res/Map3".
std::string MapPicturePath(int mapId, std::string_view spriteName) {
    return JoinAssetPath(fmt::format("{}{}", Sprite_Map_Root_Path, mapId), spriteName) + ".png";
}

// The setters have asked for the sprite before this check, so a call with an empty image still
// starts the load.
void Show(const Handle<Image>& image, const Future<SpritePtr>& sprite, bool setNative) {
    if (!image) {
        return;
    }
    Cache().ApplyTo(*image, sprite, [image, setNative](const SpritePtr& loaded) {
        image->SetSprite(loaded);
        // Comes after SetSprite, because the native size is that of the sprite now shown.
        if (setNative) {
            image->SetNativeSize();
        }
    });
}

}  // namespace

void SetSprite(const Handle<Image>& image, std::string_view parentPath, std::string_view spriteName, bool setNative) {
    Show(image, Cache().FindOrLoad(PicturePath(parentPath, spriteName)), setNative);
}

void SetMapSprite(const Handle<Image>& image, int mapId, std::string_view spriteName, bool setNative) {
    Show(image, Cache().FindOrLoad(MapPicturePath(mapId, spriteName)), setNative);
}

void SetSpriteAsync(const Handle<Image>& image, const std::string& spriteStr, bool setNative) {
    Show(image, LoadSprite(spriteStr), setNative);
}

Future<SpritePtr> LoadSprite(const std::string& spriteStr) {
    return Cache().Load(spriteStr, true);
}

SpritePtr GetSprite(std::string_view parentPath, std::string_view spriteName) {
    return Cache().Find(PicturePath(parentPath, spriteName));
}

// Asks the resource component and not the cache, so a picture need not be loaded to be found.
bool HasAsset(std::string_view parentPath, std::string_view spriteName) {
    return Framework::Require<ResourceComponent>().HasAsset(PicturePath(parentPath, spriteName)) !=
           HasAssetResult::NotExist;
}

void PreloadSprite(std::string_view parentPath, std::string_view spriteName, std::function<void()> callBack,
                   Owner owner) {
    PreloadSprite(PicturePath(parentPath, spriteName), std::move(callBack), std::move(owner));
}

void PreloadMapSprite(int mapId, std::string_view spriteName, std::function<void()> callBack, Owner owner) {
    PreloadSprite(MapPicturePath(mapId, spriteName), std::move(callBack), std::move(owner));
}

// Goes through LoadSprite, so a picture that is already cached is loaded again. The load starts
// with or without a callback.
void PreloadSprite(const std::string& assetName, std::function<void()> callBack, Owner owner) {
    const Future<SpritePtr> sprite = LoadSprite(assetName);
    if (callBack) {
        // The generic parameter takes the sprite as well as the error, so one function serves both
        // outcomes.
        const auto onEnded = [callBack = std::move(callBack)](const auto&) { callBack(); };
        sprite.Then(std::move(owner), onEnded, onEnded);
    }
}

}  // namespace kelvario::SpriteLoader
