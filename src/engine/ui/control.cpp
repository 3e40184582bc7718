/*
 * Tracks a press on a control and shows it as a nudge, a slight shrink and an optional sprite
 * swap. The pointer handlers keep the press itself in m_IsPressed and hand the wanted look to
 * ShowPressed, which acts when m_LooksPressed changes. Leaving with the pointer down therefore
 * restores the resting look but keeps the press, and coming back shows it again.
 */
#include "engine/ui/control.h"

#include "engine/core/screen.h"
#include "engine/render/canvas.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "engine/scene/fields.h"

namespace kelvario {
namespace {

constexpr float kPressedScale = 0.97f;

}  // namespace

bool Control::IsInteractable() const {
    // The walk starts at the control's own object, and one enabled group that refuses is enough,
    // whatever the groups in between say.
    for (const SceneObject* object = &Object(); object; object = object->Parent()) {
        const auto* group = object->GetComponent<CanvasGroup>();
        if (group && group->IsEnabled() && !group->Interactable()) {
            return false;
        }
    }
    return m_IsInteractable;
}

void Control::SetInteractable(bool interactable) {
    m_IsInteractable = interactable;
    if (!interactable) {
        m_IsPressed = false;
        ShowPressed(false);
    }
}

Image* Control::TargetImage() const {
    return m_Image ? m_Image.Get() : Object().GetComponent<Image>();
}

void Control::Bind(Fields& fields) {
    fields("interactable", m_IsInteractable);
    fields("sink", m_Sink);
    fields("pressed-sprite", m_PressedSprite);
    fields.Optional("face", m_Face);
    fields.Optional("image", m_Image);
}

void Control::OnPointerDown(const PointerEvent&) {
    m_IsPressed = IsInteractable();
    ShowPressed(m_IsPressed);
}

void Control::OnPointerUp(const PointerEvent&) {
    m_IsPressed = false;
    ShowPressed(false);
}

void Control::OnPointerEnter(const PointerEvent&) {
    ShowPressed(m_IsPressed);
}

void Control::OnPointerExit(const PointerEvent&) {
    ShowPressed(false);
}

void Control::OnDisable() {
    m_IsPressed = false;
    ShowPressed(false);
}

void Control::ShowPressed(bool pressed) {
    // Repeated calls must do nothing: a second SwapSprite(true) would store the pressed sprite as
    // the resting one.
    if (std::exchange(m_LooksPressed, pressed) != pressed) {
        Sink(pressed);
        SwapSprite(pressed);
    }
}

void Control::Sink(bool pressed) {
    SceneObject& face = m_Face ? *m_Face : Object();
    // A backdrop that takes taps is no button to look at.
    const bool sinks = pressed && m_Sink != 0.0f && face.Width() < Screen::kCanvasWidth;
    // The default sink of 6 gives an offset of -6 and a scale of 0.97. A sink of 0 turns off the
    // shrinking too.
    face.SetNudge({0.0f, sinks ? -m_Sink : 0.0f}, sinks ? kPressedScale : 1.0f);
}

void Control::SwapSprite(bool pressed) {
    Image* image = m_PressedSprite ? TargetImage() : nullptr;
    if (image && pressed) {
        m_RestingSprite = image->GetSprite();
        image->SetSprite(m_PressedSprite);
    } else if (image && image->GetSprite() == m_PressedSprite) {
        // Reached only while the pressed sprite is still showing, so a picture that other code set
        // during the press stays.
        image->SetSprite(m_RestingSprite);
    }
}

}  // namespace kelvario
