/*
 * Plays clips on numbered lanes and turns them into a mesh. Update only moves time on, emits
 * events and starts queued clips; Pose works out the figure anew from that state on every call,
 * from rest through the skin to the lanes in rising order. FillMesh then chains each part to its
 * parent and draws. Listeners may call Play in the middle of an update, which the count of starts
 * in each lane detects.
 */
#include "engine/animation/skeleton.h"

#include "engine/core/clocks.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite.h"
#include "engine/scene/fields.h"

namespace kelvario {
namespace {

// Position values are offsets from rest, while the other channels replace the field: a rest x of
// 100 and a key of 5 give 105, but a rest rotation of 10 and a key of 40 give 40.
void SetChannel(PartPose& part, const PartPose& rest, Channel channel, const KeyValue& value) {
    switch (channel) {
        case Channel::Position:
            part.position = rest.position + value.numbers;
            break;
        case Channel::X:
            part.position.x = rest.position.x + value.numbers.x;
            break;
        case Channel::Y:
            part.position.y = rest.position.y + value.numbers.y;
            break;
        case Channel::Scale:
            part.scale = value.numbers;
            break;
        case Channel::Rotation:
            part.rotation = value.numbers.x;
            break;
        case Channel::Pivot:
            part.pivot = value.numbers;
            break;
        case Channel::Alpha:
            part.color.a = Clamp01(value.numbers.x);
            break;
        case Channel::Color:
            part.color = value.color;
            break;
        case Channel::Sprite:
            part.sprite = value.sprite->get();
            break;
        default:
            break;
    }
}

// Adds how `part` differs from its rest to how it stood `below`.
void AddTo(PartPose& part, const PartPose& below, const PartPose& rest, Channel channel) {
    // With a rest rotation of 10, 25 from below and 40 from the track, the result is 40 + 25 - 10
    // = 55. Channels not named here replace what lies below even on an additive track.
    if (channel == Channel::Rotation) {
        part.rotation += below.rotation - rest.rotation;
    } else if (channel == Channel::Scale) {
        part.scale += below.scale - rest.scale;
    }
    if (channel == Channel::Position || channel == Channel::X) {
        part.position.x += below.position.x - rest.position.x;
    }
    if (channel == Channel::Position || channel == Channel::Y) {
        part.position.y += below.position.y - rest.position.y;
    }
}

// Sprites and pivots cannot be blended: the new ones show at once.
void Blend(PartPose& part, const PartPose& before, float progress) {
    part.position = Lerp(before.position, part.position, progress);
    part.scale = Lerp(before.scale, part.scale, progress);
    part.rotation = Lerp(before.rotation, part.rotation, progress);
    part.color = Lerp(before.color, part.color, progress);
}

// Moves the pivot to the origin, scales and turns, then moves it back along with the position. A
// pivot of (10, 20) and a position of (5, 0) put the pivot point at (15, -20) for any rotation.
Affine Placement(const PartPose& part) {
    const Vec2 pivot{part.pivot.x, -part.pivot.y};  // A pivot is a point of the drawing, whose y runs down.
    return Affine::From(pivot + part.position, part.rotation, part.scale) * Affine::From(-pivot, 0, {1, 1});
}

}  // namespace

KV_REGISTER_COMPONENT(Skeleton);

void Skeleton::Bind(Fields& fields) {
    Graphic::Bind(fields);
    std::string clip;
    std::vector<std::string> skins;
    bool loops = true;
    fields("rig", m_Rig);
    fields("play", clip);
    fields("loop", loops);
    fields("skin", skins);
    fields("real-time", m_UsesRealTime);
    if (const Markup* rig = fields.Element().Child("Rig")) {
        m_Rig = std::make_shared<const Rig>(*rig);
    }
    if (!m_Rig) {
        fields.Element().FailOn("rig");
    }
    for (const std::string& name : skins) {
        const Skin* skin = FindSkin(name);
        if (!skin) {
            fields.Element().FailOn("skin");
        }
        m_Skin.Add(*skin);
    }
    if (HasClip(clip)) {
        Play(clip, loops);
    } else if (!clip.empty()) {
        fields.Element().FailOn("play");
    }
}

bool Skeleton::HasClip(std::string_view clip) const {
    return m_Rig && m_Rig->Clips().Find(clip);
}

const Clip* Skeleton::FindClip(std::string_view name) const {
    if (!HasClip(name)) {
        Log::Error("The skeleton of {} has no clip \"{}\".", Object().Path(), name);
        return nullptr;
    }
    return m_Rig->Clips().Find(name);
}

std::vector<std::string> Skeleton::ClipNames() const {
    std::vector<std::string> names;
    if (m_Rig) {
        for (const auto& clip : m_Rig->Clips().All()) {
            names.push_back(clip->name);
        }
    }
    return names;
}

void Skeleton::Play(std::string_view clip, bool loop, std::size_t track) {
    if (const Clip* found = FindClip(clip)) {
        Lane& lane = m_Lanes[track];
        lane.queue.clear();
        Start(lane, {found, loop});
    }
}

void Skeleton::Queue(std::string_view clip, bool loop, std::size_t track) {
    if (CurrentClip(track).empty()) {
        Play(clip, loop, track);
    } else if (const Clip* found = FindClip(clip)) {
        m_Lanes[track].queue.push_back({found, loop});
    }
}

void Skeleton::Start(Lane& lane, Entry entry) const {
    // A clip that was never seen is nothing to blend from.
    if (lane.current.time > 0 || lane.current.hasEnded) {
        // The clip that is left stands still during the fade, since Advance moves only the current
        // entry. A second Play before the next update keeps the fade from the clip last seen.
        lane.fading = lane.current;
        lane.fadeLeft = m_Rig->Fade();
    }
    lane.current = entry;
    ++lane.starts;
}

std::string_view Skeleton::CurrentClip(std::size_t track) const {
    const auto lane = m_Lanes.find(track);
    const Clip* clip = lane == m_Lanes.end() ? nullptr : lane->second.current.clip;
    return clip ? std::string_view(clip->name) : std::string_view();
}

void Skeleton::SetAdditive(std::size_t track) {
    // The flag belongs to the entry, so the next clip that starts on this track has it off again.
    m_Lanes[track].current.isAdditive = true;
}

const Skin* Skeleton::FindSkin(std::string_view name) const {
    return m_Rig ? m_Rig->FindSkin(name) : nullptr;
}

void Skeleton::SetSkin(std::string_view name) {
    if (const Skin* skin = FindSkin(name)) {
        m_Skin = *skin;
    } else {
        Log::Error("The skeleton of {} has no skin \"{}\".", Object().Path(), name);
    }
}

void Skeleton::Update() {
    if (m_IsFrozen) {
        return;
    }
    // A listener may play on a track that is not in the map yet; adding to a std::map leaves the
    // iterators and references in use here valid.
    for (auto& [track, lane] : m_Lanes) {
        if (lane.current.clip) {
            Advance(lane, m_UsesRealTime ? Time::RealDelta() : Time::Delta());
        }
    }
}

void Skeleton::Advance(Lane& lane, float seconds) {
    // Every listener may play something else on this track.
    const unsigned starts = lane.starts;
    Entry& entry = lane.current;
    const Clip& clip = *entry.clip;
    lane.fadeLeft = std::max(0.0f, lane.fadeLeft - seconds);
    entry.time += seconds;
    while (lane.starts == starts && entry.nextEvent < clip.events.size() &&
           clip.events[entry.nextEvent].time <= entry.time) {
        // Steps past the event before emitting it: Play in a listener resets this very entry, and
        // a later increment would skip the new clip's first event.
        const Clip::Event& event = clip.events[entry.nextEvent++];
        onEvent.Emit(event.call, event.argument);
    }
    if (lane.starts != starts || entry.time < clip.length) {
        return;
    }
    // A clip that holds its last frame comes back here on every update but is announced once; one
    // that goes round leaves hasEnded off and is announced each time.
    const bool isNews = !entry.hasEnded;
    // With a length of 1, a time of 1.05 becomes 0.05, and the next update emits the events that
    // the new round has already passed. A waiting clip ends the loop instead.
    if (entry.loops && clip.length > 0 && lane.queue.empty()) {
        entry.time = std::fmod(entry.time, clip.length);
        entry.nextEvent = 0;
    } else {
        entry.time = clip.length;
        entry.hasEnded = true;
    }
    if (isNews) {
        onComplete.Emit(clip.name);
    }
    if (lane.starts == starts && entry.hasEnded && !lane.queue.empty()) {
        Start(lane, lane.queue.front());
        lane.queue.pop_front();
    }
}

void Skeleton::Apply(const Entry& entry, std::vector<PartPose>& pose) const {
    const std::vector<std::size_t>& targets = m_Rig->TargetsOf(*entry.clip);
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const Track& track = entry.clip->tracks[i];
        const PartPose& rest = m_Rig->Parts()[targets[i]].rest;
        PartPose& part = pose[targets[i]];
        const PartPose below = part;
        SetChannel(part, rest, track.channel, track.Sample(entry.time));
        if (entry.isAdditive) {
            AddTo(part, below, rest, track.channel);
        }
    }
}

std::vector<PartPose> Skeleton::Pose() const {
    std::vector<PartPose> pose;
    if (!m_Rig) {
        return pose;
    }
    for (const Rig::Part& part : m_Rig->Parts()) {
        pose.push_back(part.rest);
    }
    for (const auto& [part, sprite] : m_Skin.sprites) {
        pose.at(part).sprite = sprite.get();
    }
    for (const auto& [track, lane] : m_Lanes) {
        if (!lane.current.clip) {
            continue;
        }
        std::vector<PartPose> before;
        if (lane.fadeLeft > 0) {
            // Both poses start from the tracks below, so parts that the new clip leaves alone
            // glide back to them.
            before = pose;
            Apply(lane.fading, before);
        }
        Apply(lane.current, pose);
        // Empty without a fade, so nothing is divided by a fade time of 0. With a fade of 0.15 and
        // 0.05 left, the progress before easing is about 0.67.
        for (std::size_t i = 0; i < before.size(); ++i) {
            Blend(pose[i], before[i], Evaluate(Ease::InOutSine, 1 - lane.fadeLeft / m_Rig->Fade()));
        }
    }
    return pose;
}

void Skeleton::FillMesh(Mesh& mesh) {
    if (!m_Rig) {
        return;
    }
    std::vector<PartPose> pose = Pose();
    std::vector<Affine> placements(pose.size());
    // A parent's placement and alpha are final before a child takes them over. Only alpha is
    // passed on, not the rest of the colour: 0.5 on a parent and 0.5 on a child give 0.25.
    for (const std::size_t i : m_Rig->ParentsFirst()) {
        placements[i] = Placement(pose[i]);
        if (const auto parent = m_Rig->Parts()[i].parent) {
            placements[i] = placements[*parent] * placements[i];
            pose[i].color.a *= pose[*parent].color.a;
        }
    }
    // Needs a pass of its own, as the drawing order may put a child before its parent. A part
    // without a sprite draws nothing but has still moved its children.
    for (std::size_t i = 0; i < pose.size(); ++i) {
        if (pose[i].sprite && pose[i].color.a > 0) {
            mesh.AddSprite(*pose[i].sprite, pose[i].sprite->ViewBox(), placements[i], pose[i].color);
        }
    }
}

}  // namespace kelvario
