#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace kelvario {

class Button;
class Image;
class Text;

// What plays in place of an ad: a few seconds of full screen that say so. It goes away by itself at the end, or
// earlier when it is closed.
class AdSheet final : public Component {
public:
    // With whether it ran to its end.
    Signal<bool> onEnded;

    void Bind(Fields& fields) override;

private:
    void OnCreate() override;
    void Update() override;
    void ShowProgress();
    void End(bool wasWatched);

    Handle<Button> m_Close;
    Handle<Image> m_Progress;
    Handle<Text> m_Countdown;
    float m_Seconds = 1;
    float m_Elapsed = 0;
};

}  // namespace kelvario
