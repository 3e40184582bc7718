#pragma once

#include <map>
#include <set>

#include "engine/animation/clip.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace kelvario {

class TrackBinding;

// Plays one clip at a time on the objects around it; each clip is a state. What the last state moved and the new one
// does not goes back to how the template had it. While disabled it stands still; when its object is activated again it
// starts over with its first state.
//
//     <Animator play="idle" clips="Shared/Motions">
//       <Clip name="idle" loop="true"><Track target="Lid" rotation="0:0, .5:4, 1:0"/><On trigger="open"
//       to="open"/></Clip> <Clip name="open"><Track target="Lid" y="0:0, .3:120 OutBack"/><Event at=".3"
//       call="FlyCard"/></Clip>
//     </Animator>
class Animator final : public Component {
public:
    Animator();
    ~Animator() override;

    // From its start, also when it is playing already; the first frame shows at once. An unknown state is logged.
    void Play(std::string_view state);
    // Leaves the state running if it is the present one.
    void PlayIfOther(std::string_view state);
    bool HasState(std::string_view state) const { return m_Clips.Find(state) != nullptr; }
    // Empty before the first state.
    std::string_view State() const;
    float StateTime() const { return m_Time; }
    bool IsFinished() const;

    // A trigger waits until a state has a transition for it.
    void SetTrigger(std::string_view trigger);
    void ResetTrigger(std::string_view trigger);
    void SetBool(std::string_view flag, bool value);

    float Speed() const { return m_Speed; }
    void SetSpeed(float speed) { m_Speed = std::max(speed, 0.0f); }

    // Runs `action` at every event that calls this name.
    void On(std::string call, Owner owner, std::function<void()> action);

    // Every event of the clips: its call and its argument.
    Signal<const std::string&, const std::string&> onEvent;

    void Bind(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void BindTracks(const Clip& clip, const Fields& fields);
    void CheckState(const std::string& state, const Fields& fields) const;
    void Enter(const Clip& clip);
    void Show() const;
    void Advance(float seconds);
    bool RaiseEvents();
    void TakeTransition();

    ClipSet m_Clips;
    std::vector<std::unique_ptr<TrackBinding>> m_Bindings;
    // For each clip, the binding of each of its tracks.
    std::map<const Clip*, std::vector<TrackBinding*>> m_Targets;
    std::string m_FirstState;
    bool m_UsesRealTime = false;
    float m_Speed = 1;

    const Clip* m_State = nullptr;
    float m_Time = 0;
    std::size_t m_NextEvent = 0;
    unsigned m_Entries = 0;
    bool m_StartsOver = true;
    bool m_IsHolding = false;
    std::set<std::string, std::less<>> m_Triggers;
    std::set<std::string, std::less<>> m_SetFlags;
};

}  // namespace kelvario
