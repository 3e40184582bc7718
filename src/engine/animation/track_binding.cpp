/*
 * Applies the sampled values of one track to a scene object, or to the component of it that the
 * channel needs. The first Show reads the present state as the rest value; positions are added to
 * it, and other channels overwrite. Restore writes the rest value back. Show and Restore ask
 * IsGone first, because Read and Write use the handles without a test of their own.
 */
#include "engine/animation/track_binding.h"

#include <fmt/core.h>

#include "engine/core/assets.h"
#include "engine/render/canvas.h"
#include "engine/render/image.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"

namespace kelvario {

TrackBinding::TrackBinding(SceneObject& object, const Track& track)
    : m_Channel(track.channel),
      m_Object(object),
      m_Group(object.GetComponent<CanvasGroup>()),
      m_Graphic(object.GetComponent<Graphic>()),
      m_Image(object.GetComponent<Image>()),
      m_Text(object.GetComponent<Text>()) {
    // An object with neither a group nor a graphic gets a group, so that an alpha track has
    // something to change. Where both exist, the group is the one that is read and written.
    if (m_Channel == Channel::Alpha && !m_Group && !m_Graphic) {
        m_Group = object.AddComponent<CanvasGroup>();
    }
    if (IsGone()) {
        throw ContentError(fmt::format("{}: {} has nothing that this track can change", track.where, object.Name()));
    }
}

// Position, X and Y count as three different channels here, though all of them move the same
// point.
bool TrackBinding::Drives(const SceneObject& object, Channel channel) const {
    return m_Object == &object && m_Channel == channel;
}

bool TrackBinding::IsGone() const {
    switch (m_Channel) {
        case Channel::Alpha:
            return !m_Group && !m_Graphic;
        case Channel::Color:
            return !m_Graphic;
        case Channel::Fill:
        case Channel::Sprite:
            return !m_Image;
        case Channel::Text:
            return !m_Text;
        default:
            return !m_Object;
    }
}

void TrackBinding::Show(const KeyValue& value) {
    if (IsGone()) {
        return;
    }
    // Read once only, so offsets do not pile up: at a rest x of 100, keys of 5 and then 10 give
    // 105 and 110, not 115.
    if (!m_Rest) {
        m_Rest = Read();
    }
    KeyValue shown = value;
    if (m_Channel == Channel::Position || m_Channel == Channel::X || m_Channel == Channel::Y) {
        // For X and Y this shifts both numbers, but Write uses only the one that belongs to the
        // channel.
        shown.numbers += m_Rest->numbers;
    }
    Write(shown);
}

void TrackBinding::Restore() {
    if (m_Rest && !IsGone()) {
        Write(*m_Rest);
    }
}

KeyValue TrackBinding::Read() {
    // The value points at two members, filled below if the channel needs them, so it is good only
    // while this binding stays at its address.
    KeyValue value{{}, {}, &m_RestText, &m_RestSprite};
    switch (m_Channel) {
        case Channel::Position:
        case Channel::X:
        case Channel::Y:
            value.numbers = m_Object->AnchoredPosition();
            break;
        case Channel::Scale:
            value.numbers = m_Object->LocalScale();
            break;
        case Channel::Rotation:
            value.numbers.x = m_Object->LocalRotation();
            break;
        case Channel::Size:
            value.numbers = m_Object->SizeDelta();
            break;
        case Channel::Pivot:
            value.numbers = m_Object->Pivot();
            break;
        case Channel::Alpha:
            value.numbers.x = m_Group ? m_Group->Alpha() : m_Graphic->Alpha();
            break;
        case Channel::Color:
            value.color = m_Graphic->GetColor();
            break;
        case Channel::Fill:
            value.numbers.x = m_Image->FillAmount();
            break;
        case Channel::Active:
            // Activity travels as a number: 1 or 0 here, and Write takes anything but 0 as active.
            value.numbers.x = m_Object->IsActiveSelf() ? 1 : 0;
            break;
        case Channel::Sprite:
            m_RestSprite = m_Image->GetSprite();
            break;
        case Channel::Text:
            m_RestText = m_Text->GetText();
            break;
    }
    return value;
}

void TrackBinding::Write(const KeyValue& value) const {
    const Vec2 numbers = value.numbers;
    switch (m_Channel) {
        case Channel::Position:
            return m_Object->SetAnchoredPosition(numbers);
        case Channel::X:
            // Keeps the present y, so that an X and a Y track on the same object do not undo each
            // other.
            return m_Object->SetAnchoredPosition({numbers.x, m_Object->AnchoredPosition().y});
        case Channel::Y:
            return m_Object->SetAnchoredPosition({m_Object->AnchoredPosition().x, numbers.y});
        case Channel::Scale:
            return m_Object->SetLocalScale(numbers);
        case Channel::Rotation:
            return m_Object->SetLocalRotation(numbers.x);
        case Channel::Size:
            return m_Object->SetSizeDelta(numbers);
        case Channel::Pivot:
            return m_Object->SetPivot(numbers);
        case Channel::Alpha:
            return m_Group ? m_Group->SetAlpha(Clamp01(numbers.x)) : m_Graphic->SetAlpha(Clamp01(numbers.x));
        case Channel::Color:
            return m_Graphic->SetColor(value.color);
        case Channel::Fill:
            return m_Image->SetFillAmount(numbers.x);
        case Channel::Active:
            return m_Object->SetActive(numbers.x != 0);
        case Channel::Sprite:
            return m_Image->SetSprite(*value.sprite);
        case Channel::Text:
            return m_Text->SetText(*value.text);
    }
}

}  // namespace kelvario
