#pragma once

#include <memory>

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace kelvario {

class Image;
class Sprite;

// The base of everything that the player operates. Its object's rectangle takes the pointer, and it sinks while it is
// pressed. Template attributes: interactable, sink (how far; 0 for not at all), face (what sinks, by default the
// object), image and pressed-sprite (a picture to swap meanwhile).
class Control : public Component, public PressHandler, public HoverHandler {
public:
    // Also false below a canvas group that is not interactable. Such a control still blocks what lies beneath it.
    bool IsInteractable() const;
    void SetInteractable(bool interactable);
    bool IsPressed() const { return m_IsPressed; }

    // The image that the pressed sprite goes on: by default the object's own.
    Image* TargetImage() const;
    void SetPressedSprite(std::shared_ptr<const Sprite> sprite) { m_PressedSprite = std::move(sprite); }

    void Bind(Fields& fields) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

protected:
    static constexpr float kDefaultSink = 6.0f;

    explicit Control(float sink = kDefaultSink) : m_Sink(sink) {}
    void OnDisable() override;

private:
    void ShowPressed(bool pressed);
    void Sink(bool pressed);
    void SwapSprite(bool pressed);

    float m_Sink;
    bool m_IsInteractable = true;
    bool m_IsPressed = false;
    bool m_LooksPressed = false;
    Handle<SceneObject> m_Face;
    Handle<Image> m_Image;
    std::shared_ptr<const Sprite> m_PressedSprite;
    std::shared_ptr<const Sprite> m_RestingSprite;
};

}  // namespace kelvario
