#pragma once

#include "engine/scene/component.h"

namespace kelvario {

class Image;
class ProgressAnimation;
class Text;
struct DRMap;

// One map in the list: finished, being played, or still locked.
class MapViewItem final : public Component {
public:
    void Init(const DRMap& mapInfo);
    void Bind(Fields& fields) override;

private:
    void ShowProgress();

    Handle<SceneObject> lockObj;
    Handle<ProgressAnimation> progress;
    Handle<Image> previewImg;
    Handle<SceneObject> signObj;
    Handle<SceneObject> doneObj;
    Handle<Text> nameTxt;
    Handle<Text> desTxt;
    Handle<Text> txtIncomeTip;
    Handle<Text> _txtChestCount;
};

}  // namespace kelvario
