/*
 * Builds the asset name of an object template, answers from the cache where it can and otherwise
 * loads, with the outcome handed to a callback. Failures arrive there as null.
 */
#include "util/loading/game_obj_loader.h"

#include "engine/scene/object_template.h"
#include "util/loading/asset_cache.h"
#include "util/safe_invoke.h"

namespace kelvario::GameObjLoader {
namespace {

// The cache is searched even when `cache` is false; that flag matters just for a load that has to
// be started.
void LoadBelow(std::string_view root, std::string_view objName, Callback callback, bool cache, Owner owner) {
    const std::string assetName = JoinAssetPath(root, objName) + ".template";
    if (const auto cached = AssetCache<ObjectTemplate>::Current().Find(assetName)) {
        SafeInvoke(std::move(callback), cached);
    } else {
        LoadObjInternal(assetName, std::move(callback), cache, std::move(owner));
    }
}

}  // namespace

void LoadObj(std::string_view objName, Callback callback, bool cache, Owner owner) {
    LoadBelow(Obj_Root_Path, objName, std::move(callback), cache, std::move(owner));
}

void LoadTemplateObj(std::string_view objName, Callback callback, bool cache, Owner owner) {
    LoadBelow(Template_Root_Path, objName, std::move(callback), cache, std::move(owner));
}

void LoadObjInternal(const std::string& objStr, Callback callback, bool cache, Owner owner) {
    // Success and failure each need the callback, so it is copied here and not moved.
    const auto onFailed = [callback](const std::exception&) { SafeInvoke(callback, nullptr); };
    AssetCache<ObjectTemplate>::Current().Load(objStr, cache).Then(std::move(owner), callback, onFailed);
}

}  // namespace kelvario::GameObjLoader
