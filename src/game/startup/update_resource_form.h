#pragma once

#include <string>

#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace kelvario {

class Button;
class Slider;
class Text;

// What the player sees while resources are brought up to date. It is no form of the UI module, whose groups come from
// tables that are not loaded yet.
class UpdateResourceForm final : public Component {
public:
    Signal<> onRetry;
    Signal<> onSkip;

    void SetProgress(float progress, const std::string& description);

    // Shows the two buttons in place of the bar, until the next SetProgress.
    void ShowFailure(const std::string& message);

    void Bind(Fields& fields) override;

private:
    void OnCreate() override;
    void Show(const std::string& description, bool hasFailed);

    Handle<Text> m_DescriptionText;
    Handle<Slider> m_ProgressSlider;
    Handle<SceneObject> m_Choices;
    Handle<Button> m_RetryButton;
    Handle<Button> m_SkipButton;
};

}  // namespace kelvario
