/*
 * Turns material names into asset names, loads the materials through a shared cache and sets them
 * on images and texts. Both kinds of target go through Apply, which ties the request to the
 * graphic.
 */
#include "util/loading/material_loader.h"

#include "engine/render/image.h"
#include "engine/render/material.h"
#include "engine/text/text.h"
#include "util/loading/asset_cache.h"
#include "util/loading/asset_utility.h"

namespace kelvario::MaterialLoader {
namespace {

using MaterialPtr = std::shared_ptr<const Material>;

AssetCache<Material>& Cache() {
    return AssetCache<Material>::Current();
}

// An empty handle ends here before anything is loaded.
void Apply(const Handle<Graphic>& graphic, const std::string& assetName, bool isCache) {
    if (graphic) {
        Cache().ApplyTo(*graphic, LoadMaterial(assetName, isCache),
                        [graphic](const MaterialPtr& material) { graphic->SetMaterial(material); });
    }
}

}  // namespace

void Preload(std::string_view materialStr) {
    LoadMaterial(AssetUtility::GetMaterialAsset(materialStr));
}

void SetMaterial(const Handle<Image>& image, std::string_view materialName, bool isCache) {
    Apply(image, AssetUtility::GetMaterialAsset(materialName), isCache);
}

void SetMaterial(const Handle<Text>& text, std::string_view materialName, bool isCache) {
    Apply(text, AssetUtility::GetFontMaterialAsset(materialName), isCache);
}

// Without `isCache` the cache is not searched and a new load is started.
Future<MaterialPtr> LoadMaterial(const std::string& materialStr, bool isCache) {
    return isCache ? Cache().FindOrLoad(materialStr) : Cache().Load(materialStr, false);
}

void SetGray(const Handle<Image>& img, bool isGray) {
    if (isGray) {
        SetMaterial(img, "UI_Gray");
    } else if (img) {
        // A gray material that is still loading would otherwise be set after this call and undo
        // the clearing.
        Cache().CancelRequestOf(*img);
        img->SetMaterial(nullptr);
    }
}

}  // namespace kelvario::MaterialLoader
