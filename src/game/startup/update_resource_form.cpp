/*
 * Switches one panel between a progress bar and a failure with two buttons, under a description
 * that both share. Both public calls end in Show, which sets bar and buttons from one flag. The
 * button clicks go out again as the form's own signals, so the listener decides what retry and
 * skip do.
 */
#include "game/startup/update_resource_form.h"

#include "engine/scene/fields.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"

namespace kelvario {

KV_REGISTER_COMPONENT(UpdateResourceForm);

void UpdateResourceForm::SetProgress(float progress, const std::string& description) {
    m_ProgressSlider->SetValue(progress);
    Show(description, false);
}

void UpdateResourceForm::ShowFailure(const std::string& message) {
    Show(message, true);
}

void UpdateResourceForm::Bind(Fields& fields) {
    KV_FIELD(fields, m_DescriptionText);
    KV_FIELD(fields, m_ProgressSlider);
    KV_FIELD(fields, m_Choices);
    KV_FIELD(fields, m_RetryButton);
    KV_FIELD(fields, m_SkipButton);
}

void UpdateResourceForm::OnCreate() {
    m_RetryButton->onClick.Connect(this, [this] { onRetry.Emit(); });
    m_SkipButton->onClick.Connect(this, [this] { onSkip.Emit(); });
}

// Bar and choices get opposite states from the one flag, so they are not active together.
void UpdateResourceForm::Show(const std::string& description, bool hasFailed) {
    m_DescriptionText->SetText(description);
    m_ProgressSlider->Object().SetActive(!hasFailed);
    m_Choices->SetActive(hasFailed);
}

}  // namespace kelvario
