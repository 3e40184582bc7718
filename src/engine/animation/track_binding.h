#pragma once

#include <optional>

#include "engine/animation/clip.h"
#include "engine/core/handle.h"

namespace kelvario {

class CanvasGroup;
class Graphic;
class Image;
class SceneObject;
class Text;

// One channel of one scene object, as an animator drives it. It remembers how it found the object.
class TrackBinding {
public:
    // Throws ContentError when the object has nothing that the track could change.
    TrackBinding(SceneObject& object, const Track& track);

    bool Drives(const SceneObject& object, Channel channel) const;
    void Show(const KeyValue& value);
    void Restore();

private:
    bool IsGone() const;
    KeyValue Read();
    void Write(const KeyValue& value) const;

    Channel m_Channel;
    Handle<SceneObject> m_Object;
    Handle<CanvasGroup> m_Group;
    Handle<Graphic> m_Graphic;
    Handle<Image> m_Image;
    Handle<Text> m_Text;

    std::optional<KeyValue> m_Rest;
    std::shared_ptr<const Sprite> m_RestSprite;
    std::string m_RestText;
};

}  // namespace kelvario
