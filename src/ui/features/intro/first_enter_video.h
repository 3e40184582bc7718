#pragma once

#include "engine/scene/component.h"

namespace kelvario {

class CanvasGroup;
class Image;
class VideoPlayer;

// The film of the very first start. It covers the main screen, which comes alive only when the film has faded out.
class FirstEnterVideo final : public Component {
public:
    void Bind(Fields& fields) override;

private:
    void OnStart() override;
    void Update() override;

    void FadeOut();
    void Finish();

    Handle<SceneObject> bgObj;
    Handle<VideoPlayer> videoPlayer;
    Handle<CanvasGroup> rawImage;
    Handle<Image> mask;
    bool _hide = false;
};

}  // namespace kelvario
