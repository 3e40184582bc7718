/*
 * Runs clips as the states of a small state machine. Bind reads the clips and ties each track to a
 * binding. Each Update first takes a due transition, then Advance moves the time on, shows the
 * sampled values and raises the events passed. Play, transitions and a clip's `next` lead to
 * Enter, which starts the clip from 0. Listeners and activated objects may start another state
 * midway, so the steps check that the state is still theirs before they go on.
 */
#include "engine/animation/animator.h"

#include "engine/animation/track_binding.h"
#include "engine/core/clocks.h"
#include "engine/scene/fields.h"

namespace kelvario {

KV_REGISTER_COMPONENT(Animator);

// Defined here because the unique pointers need the complete TrackBinding, which the header only
// declares.
Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::Bind(Fields& fields) {
    std::vector<std::shared_ptr<const ClipSet>> shared;
    std::string spriteFolder;
    fields("clips", shared);
    fields("sprites", spriteFolder);
    fields("play", m_FirstState);
    fields("speed", m_Speed);
    fields("real-time", m_UsesRealTime);
    for (const auto& clips : shared) {
        m_Clips.Add(*clips);
    }
    // Read after the shared sets, so a clip written in the element replaces a shared one of the
    // same name.
    m_Clips.Read(fields.Element());
    // States are checked once all clips are known, so a clip may name one that comes later.
    CheckState(m_FirstState, fields);
    for (const auto& clip : m_Clips.All()) {
        BindTracks(*clip, fields);
        CheckState(clip->next, fields);
        for (const Clip::Transition& transition : clip->transitions) {
            CheckState(transition.to, fields);
        }
    }
}

void Animator::CheckState(const std::string& state, const Fields& fields) const {
    if (!state.empty() && !HasState(state)) {
        fields.Element().Fail(fmt::format("there is no clip \"{}\"", state));
    }
}

void Animator::BindTracks(const Clip& clip, const Fields& fields) {
    // Makes an entry for a clip without tracks too; Enter and Show look it up with at(), which
    // throws if it is missing.
    std::vector<TrackBinding*>& targets = m_Targets[&clip];
    for (const Track& track : clip.tracks) {
        SceneObject& object = fields.Resolve(track.target);
        // Tracks that drive the same channel of the same object share one binding, also across
        // clips. Enter compares these pointers to find what the new clip leaves alone.
        const auto known = std::ranges::find_if(
            m_Bindings, [&](const auto& binding) { return binding->Drives(object, track.channel); });
        targets.push_back(known != m_Bindings.end()
                              ? known->get()
                              : m_Bindings.emplace_back(std::make_unique<TrackBinding>(object, track)).get());
    }
}

void Animator::OnEnable() {
    if (m_StartsOver && !m_FirstState.empty()) {
        Play(m_FirstState);
    }
}

void Animator::OnDisable() {
    // Disabling the component alone keeps the state and its time. Flags outlast both cases;
    // waiting triggers are dropped with the object.
    m_StartsOver = !Object().IsActiveInHierarchy();
    if (m_StartsOver) {
        m_Triggers.clear();
    }
}

void Animator::Play(std::string_view state) {
    if (const Clip* clip = m_Clips.Find(state)) {
        Enter(*clip);
    } else {
        Log::Error("The animator of {} has no state \"{}\".", Object().Path(), state);
    }
}

void Animator::PlayIfOther(std::string_view state) {
    if (State() != state) {
        Play(state);
    }
    // Enter clears this too, but does not run if the state is already the present one. OnEnable
    // would then go back to the first state.
    m_StartsOver = false;
}

std::string_view Animator::State() const {
    return m_State ? std::string_view(m_State->name) : std::string_view();
}

bool Animator::IsFinished() const {
    return m_IsHolding;
}

void Animator::SetTrigger(std::string_view trigger) {
    m_Triggers.emplace(trigger);
}

void Animator::ResetTrigger(std::string_view trigger) {
    m_Triggers.erase(std::string(trigger));
}

void Animator::SetBool(std::string_view flag, bool value) {
    if (value) {
        m_SetFlags.emplace(flag);
    } else {
        m_SetFlags.erase(std::string(flag));
    }
}

void Animator::On(std::string call, Owner owner, std::function<void()> action) {
    onEvent.Connect(std::move(owner), [wanted = std::move(call), action = std::move(action)](
                                          const std::string& name, const std::string& /*argument*/) {
        if (name == wanted) {
            action();
        }
    });
}

void Animator::Enter(const Clip& clip) {
    const Clip* previous = std::exchange(m_State, &clip);
    m_Time = 0;
    m_NextEvent = 0;
    m_StartsOver = false;
    m_IsHolding = false;
    // Tells RaiseEvents of a restart of the same clip, which leaves m_State unchanged.
    ++m_Entries;
    if (previous) {
        const std::vector<TrackBinding*>& stillDriven = m_Targets.at(&clip);
        for (TrackBinding* binding : m_Targets.at(previous)) {
            if (std::ranges::find(stillDriven, binding) == stillDriven.end()) {
                binding->Restore();
            }
        }
    }
    Show();
}

void Animator::Show() const {
    const Clip& clip = *m_State;
    const std::vector<TrackBinding*>& targets = m_Targets.at(&clip);
    // Activating an object runs hooks, which may start another state.
    for (std::size_t i = 0; i < targets.size() && m_State == &clip; ++i) {
        // A frame may overshoot the end: with length 1, a time of 1.02 is sampled at 1.
        targets[i]->Show(clip.tracks[i].Sample(std::min(m_Time, clip.length)));
    }
}

void Animator::Update() {
    if (!m_State) {
        return;
    }
    // Runs for a holding clip as well, which is how a finished state is left.
    TakeTransition();
    if (!m_IsHolding) {
        Advance((m_UsesRealTime ? Time::RealDelta() : Time::Delta()) * m_Speed);
    }
}

void Animator::TakeTransition() {
    for (const Clip::Transition& transition : m_State->transitions) {
        // A trigger is used up by its transition, while a flag is only compared. The first due
        // transition wins, and triggers for later ones keep waiting.
        const bool isDue = transition.flag.empty() ? m_Triggers.erase(transition.trigger) > 0
                                                   : m_SetFlags.contains(transition.flag) == transition.value;
        if (isDue) {
            Play(transition.to);
            return;
        }
    }
}

void Animator::Advance(float seconds) {
    const Clip& clip = *m_State;
    m_Time += seconds;
    Show();
    if (m_State != &clip || !RaiseEvents() || m_Time < clip.length) {
        return;
    }
    if (!clip.next.empty()) {
        Play(clip.next);
    } else if (clip.loops && clip.length > 0) {
        // With length 1, a time of 1.2 goes on at 0.2. Events up to there are raised by the next
        // Advance. A length of 0 is kept out, as fmod would give no number.
        m_Time = std::fmod(m_Time, clip.length);
        m_NextEvent = 0;
        Show();
    } else {
        m_Time = clip.length;
        m_IsHolding = true;
    }
}

// False when a listener has started another state or stopped the animator.
bool Animator::RaiseEvents() {
    const unsigned entries = m_Entries;
    const std::vector<Clip::Event>& events = m_State->events;
    while (m_NextEvent < events.size() && events[m_NextEvent].time <= m_Time) {
        // Counted on before the call, since a listener may enter a state, which sets m_NextEvent
        // to 0.
        const Clip::Event& event = events[m_NextEvent++];
        onEvent.Emit(event.call, event.argument);
        if (entries != m_Entries || !IsActiveAndEnabled()) {
            return false;
        }
    }
    return true;
}

}  // namespace kelvario
