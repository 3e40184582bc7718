#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/tween/easing.h"

namespace kelvario {

struct Markup;
class Sprite;

// What a track changes. Content writes these in lower case.
enum class Channel { Position, X, Y, Scale, Rotation, Size, Pivot, Alpha, Color, Fill, Active, Sprite, Text };

// The value of any channel: one number (in x), a pair, a colour, or a name with the sprite that it stands for.
struct KeyValue {
    Vec2 numbers;
    Color color;
    const std::string* text = nullptr;
    const std::shared_ptr<const Sprite>* sprite = nullptr;
};

// The keys of one channel of one target.
struct Track {
    struct Key {
        float time = 0;
        Ease ease = Ease::InOutSine;  // of the way to this key
        Vec2 numbers;
        Color color;
        std::string text;
        std::shared_ptr<const Sprite> sprite;
    };

    std::string target;
    Channel channel = Channel::Position;
    std::vector<Key> keys;
    float period = 0;  // above 0 if the track goes round by itself
    std::string where;

    KeyValue Sample(float time) const;
};

// A named piece of keyframe animation, for an Animator, a Skeleton or a VideoPlayer. docs/content.md has the format.
struct Clip {
    struct Event {
        float time = 0;
        std::string call;
        std::string argument;
    };

    // Leads an animator to another clip when a trigger is set, or while a flag has a value.
    struct Transition {
        std::string to;
        std::string trigger;
        std::string flag;
        bool value = true;
    };

    std::string name;
    float length = 0;
    bool loops = false;
    std::string next;
    std::vector<Track> tracks;
    std::vector<Event> events;  // by time
    std::vector<Transition> transitions;
};

// The clips of a `.clips` file or of one component.
class ClipSet {
public:
    static constexpr std::string_view kFolder = "Res/";
    static constexpr std::string_view kExtension = ".clips";

    static std::shared_ptr<const ClipSet> Load(const std::string& path);

    // A clip replaces an earlier one of the same name.
    void Add(const ClipSet& other);
    // Adds the <Clip> children of `parent`, whose sprites lie in the folder that its attribute "sprites" names.
    void Read(const Markup& parent);

    const std::vector<std::shared_ptr<const Clip>>& All() const { return m_Clips; }
    // Null when there is none of that name.
    const Clip* Find(std::string_view name) const;

private:
    void Add(std::shared_ptr<const Clip> clip);
    Clip ReadClip(const Markup& element, std::string_view spriteFolder) const;

    std::vector<std::shared_ptr<const Clip>> m_Clips;
};

// The sprite that a clip or a rig names: in `folder` unless the name has a folder of its own. "none" gives null.
std::shared_ptr<const Sprite> LoadClipSprite(const Markup& element, std::string_view folder, const std::string& name);

}  // namespace kelvario
