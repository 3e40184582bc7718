/*
 * Reads clips from markup and samples their tracks. ClipSet::Read hands each Clip element to
 * ReadClip, which collects tracks, events and transitions; ReadTracks makes a track of each
 * channel attribute, and ReadKeys splits its text into keys. Reading leaves the keys of a track in
 * rising order and the events of a clip sorted by time. Track::Sample searches the keys on that
 * condition, and the animator walks the events on it. Faulty input is reported through the markup
 * element that holds it.
 */
#include "engine/animation/clip.h"

#include <fmt/core.h>

#include <array>

#include "engine/core/assets.h"
#include "engine/core/markup.h"
#include "engine/core/strings.h"
#include "engine/render/sprite.h"

namespace kelvario {
namespace {

// In the order of the enumeration.
constexpr auto kChannelNames = std::to_array<std::string_view>(
    {"position", "x", "y", "scale", "rotation", "size", "pivot", "alpha", "color", "fill", "active", "sprite", "text"});
// ReadTracks turns a position in this list into a Channel, so a name missing at the end must not
// go unnoticed.
static_assert(kChannelNames.size() == static_cast<std::size_t>(Channel::Text) + 1);

// Takes the name of an ease off the end of a value.
Ease TakeEase(std::string& value, Ease fallback) {
    // "1.2 OutBack" is cut to "1.2" and gives OutBack. If the last word is no ease, as in "10 20",
    // the value stays whole.
    const std::size_t space = value.find_last_of(' ');
    if (space != std::string::npos && ParseValue(std::string_view(value).substr(space + 1), fallback)) {
        value = Strings::Trim(std::string_view(value).substr(0, space));
    }
    return fallback;
}

bool ParseKeyValue(Channel channel, std::string value, Track::Key& key) {
    if (channel == Channel::Sprite || channel == Channel::Text) {
        // Sprites, texts and the active state cannot be blended, so they step, whatever the
        // element's ease says.
        key.ease = Ease::Step;
        key.text = std::move(value);
        return true;
    }
    if (channel == Channel::Active) {
        key.ease = Ease::Step;
        key.numbers.x = value == "true" ? 1 : 0;
        return value == "true" || value == "false";
    }
    // The key comes in with the element's usual ease, which holds unless the value names its own.
    key.ease = TakeEase(value, key.ease);
    return channel == Channel::Color ? ParseValue(value, key.color) : ParseValue(value, key.numbers);
}

// "0:1, .3:1.2 OutBack", or a lone value. Texts may hold commas, so their keys are separated by '|'.
std::vector<Track::Key> ReadKeys(const Markup& element, const Markup::Attribute& attribute, Channel channel) {
    const Ease usualEase = element.Get("ease", Ease::InOutSine);
    std::vector<Track::Key> keys;
    for (const std::string& entry : Strings::Split(attribute.value, channel == Channel::Text ? '|' : ',')) {
        Track::Key key;
        key.ease = usualEase;
        // Only the first colon parts time from value, so "0:a:b" is the text "a:b" at 0. A text
        // that holds a colon therefore needs a time in front.
        const std::size_t colon = entry.find(':');
        const bool hasTime = colon != std::string::npos;
        const std::string value(Strings::Trim(std::string_view(entry).substr(hasTime ? colon + 1 : 0)));
        if ((hasTime && !ParseValue(entry.substr(0, colon), key.time)) || !ParseKeyValue(channel, value, key)) {
            element.Fail(fmt::format("{}: \"{}\" is not a key", attribute.name, Strings::Trim(entry)));
        }
        // Sample divides by the distance between neighbouring keys, so equal times are refused as
        // well. A time that is not a number would pass the comparison, hence the test for finite
        // ones.
        if (!std::isfinite(key.time) || (!keys.empty() && key.time <= keys.back().time)) {
            element.Fail(fmt::format("{}: the times of the keys must rise", attribute.name));
        }
        keys.push_back(std::move(key));
    }
    return keys;
}

void ReadTracks(const Markup& element, std::string_view spriteFolder, std::vector<Track>& tracks) {
    for (const Markup::Attribute& attribute : element.attributes) {
        // These set up the tracks of the element; every other attribute has to name a channel.
        if (attribute.name == "target" || attribute.name == "ease" || attribute.name == "repeat") {
            continue;
        }
        const auto* const name = std::ranges::find(kChannelNames, attribute.name);
        if (name == kChannelNames.end()) {
            element.Fail(fmt::format("a track cannot change \"{}\"", attribute.name));
        }
        Track& track = tracks.emplace_back();
        track.target = element.Get<std::string>("target", ".");
        track.channel = static_cast<Channel>(name - kChannelNames.begin());
        track.keys = ReadKeys(element, attribute, track.channel);
        track.period = element.Get("repeat", 0.0f);
        track.where = element.Where();
        for (Track::Key& key : track.keys) {
            // Loaded while reading, so a wrong name fails here with its element and not in the
            // middle of playing.
            key.sprite = track.channel == Channel::Sprite ? LoadClipSprite(element, spriteFolder, key.text) : nullptr;
        }
    }
}

Clip::Event ReadEvent(const Markup& element) {
    element.AllowOnly({"at", "call", "argument"});
    return {element.Get<float>("at"), element.Get("call"), element.Get<std::string>("argument", "")};
}

Clip::Transition ReadTransition(const Markup& element) {
    element.AllowOnly({"to", "trigger", "flag", "value"});
    // Equal means that both are given or neither is.
    if (element.Has("trigger") == element.Has("flag")) {
        element.Fail("<On> needs either a trigger or a flag");
    }
    return {element.Get("to"), element.Get<std::string>("trigger", ""), element.Get<std::string>("flag", ""),
            element.Get("value", true)};
}

// Takes the last event as the latest, so the events must be sorted before. An event at 0.3, keys
// up to 0.5 and a repeat of 1 give 1.
float LastMoment(const Clip& clip) {
    float last = clip.events.empty() ? 0 : clip.events.back().time;
    for (const Track& track : clip.tracks) {
        last = std::max({last, track.keys.back().time, track.period});
    }
    return last;
}

}  // namespace

KeyValue Track::Sample(float time) const {
    // With a repeat of 1, a time of 2.25 is sampled at 0.25.
    if (period > 0) {
        time = std::fmod(time, period);
    }
    // Finds the first key later than the time, so a key exactly at the time already counts as
    // reached. There must be at least one key. Before the first and from the last on, the value
    // stands still.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    const Key& from = next == keys.begin() ? *next : *std::prev(next);
    if (next == keys.begin() || next == keys.end()) {
        return {from.numbers, from.color, &from.text, &from.sprite};
    }
    // The ease is that of the key being approached. Between 0:0 and .5:4, a time of 0.25 gives it
    // the share 0.5. Text and sprite stay those of the earlier key.
    const float progress = Evaluate(next->ease, (time - from.time) / (next->time - from.time));
    return {Lerp(from.numbers, next->numbers, progress), Lerp(from.color, next->color, progress), &from.text,
            &from.sprite};
}

std::shared_ptr<const ClipSet> ClipSet::Load(const std::string& path) {
    auto clips = std::make_shared<ClipSet>();
    clips->Read(Markup::ParseAsset(path));
    return clips;
}

void ClipSet::Add(const ClipSet& other) {
    for (const auto& clip : other.m_Clips) {
        Add(clip);
    }
}

void ClipSet::Add(std::shared_ptr<const Clip> clip) {
    // The newcomer replaces a clip of the same name and moves to the end.
    std::erase_if(m_Clips, [&](const auto& earlier) { return earlier->name == clip->name; });
    m_Clips.push_back(std::move(clip));
}

void ClipSet::Read(const Markup& parent) {
    const auto spriteFolder = parent.Get<std::string>("sprites", "");
    for (const Markup& element : parent.children) {
        if (element.name == "Clip") {
            // Added before the next element is read, so that its `with` can find this clip.
            Add(std::make_shared<const Clip>(ReadClip(element, spriteFolder)));
        }
    }
}

// The clips are held by pointer, so the address stays the same when the list grows. The animator
// uses it as a key.
const Clip* ClipSet::Find(std::string_view name) const {
    const auto found = std::ranges::find_if(m_Clips, [&](const auto& clip) { return clip->name == name; });
    return found == m_Clips.end() ? nullptr : found->get();
}

Clip ClipSet::ReadClip(const Markup& element, std::string_view spriteFolder) const {
    element.AllowOnly({"name", "length", "loop", "next", "with"});
    Clip clip;
    clip.name = element.Get("name");
    clip.loops = element.Get("loop", false);
    clip.next = element.Get<std::string>("next", "");
    for (const std::string& name : element.Get("with", std::vector<std::string>{})) {
        const Clip* other = Find(name);
        if (!other) {
            element.Fail(fmt::format("no clip \"{}\" comes before this one", name));
        }
        // Copied, because the period may change while the other clip must stay as it is.
        for (Track track : other->tracks) {
            // Tracks from a looping clip of length 2 repeat every 2 seconds, so they go on looping
            // inside a longer clip. A period of their own is kept.
            track.period = track.period == 0 && other->loops ? other->length : track.period;
            clip.tracks.push_back(std::move(track));
        }
    }
    for (const Markup& child : element.children) {
        if (child.name == "Track") {
            ReadTracks(child, spriteFolder, clip.tracks);
        } else if (child.name == "Event") {
            clip.events.push_back(ReadEvent(child));
        } else if (child.name == "On") {
            clip.transitions.push_back(ReadTransition(child));
        } else {
            child.Fail(fmt::format("a clip cannot hold <{}>", child.name));
        }
    }
    // Stable, so events of one time keep their written order. It must precede LastMoment and the
    // check below, which both take the last event as the latest.
    std::ranges::stable_sort(clip.events, {}, &Clip::Event::time);
    clip.length = element.Get("length", LastMoment(clip));
    // A given length may cut tracks short, but not events: the clip could end before one is
    // reached.
    if (clip.length < 0 || (!clip.events.empty() && clip.length < clip.events.back().time)) {
        element.FailOn("length");
    }
    return clip;
}

std::shared_ptr<const Sprite> LoadClipSprite(const Markup& element, std::string_view folder, const std::string& name) {
    // A key can thus show no sprite on purpose, which differs from a name that cannot be loaded.
    if (name == "none") {
        return nullptr;
    }
    // With the folder "Cards", "ace" becomes "Cards/ace", while "Icons/ace" is taken as it stands.
    const bool isComplete = folder.empty() || name.find('/') != std::string::npos;
    try {
        return Assets::LoadNamed<Sprite>(isComplete ? name : fmt::format("{}/{}", folder, name));
    } catch (const ContentError& error) {
        // Reported again through the element, so the message is tied to the place in the markup
        // that asked for the sprite.
        element.Fail(error.what());
    }
}

}  // namespace kelvario
