#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/handle.h"

namespace kelvario {

class ObjectTemplate;

// Loads object templates for the caller to instantiate. A cached one is handed over inside the call. After a failed
// load the callback gets null; it is not called once its owner has gone.
namespace GameObjLoader {

inline constexpr std::string_view Obj_Root_Path = "Assets/Kelvario/Res/";
inline constexpr std::string_view Template_Root_Path = "Assets/Kelvario/Templates/";

using Callback = std::function<void(std::shared_ptr<const ObjectTemplate>)>;

void LoadObj(std::string_view objName, Callback callback, bool cache = false, Owner owner = {});
void LoadTemplateObj(std::string_view objName, Callback callback, bool cache = false, Owner owner = {});

// Takes a full asset name and always loads.
void LoadObjInternal(const std::string& objStr, Callback callback, bool cache, Owner owner = {});

}  // namespace GameObjLoader

}  // namespace kelvario
