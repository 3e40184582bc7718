#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/future.h"
#include "engine/core/handle.h"

namespace kelvario {

class Image;
class Material;
class Text;

// Sets materials by name through a cache that lasts for the run. A cached material is set inside the call, any other
// when it has loaded; of several requests for one image or text the last wins.
namespace MaterialLoader {

void Preload(std::string_view materialStr);

// An image takes a material of Res/Materials, a text one of Res/Fonts.
void SetMaterial(const Handle<Image>& image, std::string_view materialName, bool isCache = true);
void SetMaterial(const Handle<Text>& text, std::string_view materialName, bool isCache = true);

// Takes a full asset name.
Future<std::shared_ptr<const Material>> LoadMaterial(const std::string& materialStr, bool isCache = true);

// The look of a disabled button. False clears the image's material at once.
void SetGray(const Handle<Image>& img, bool isGray);

}  // namespace MaterialLoader

}  // namespace kelvario
