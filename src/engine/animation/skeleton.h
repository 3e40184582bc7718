#pragma once

#include <deque>

#include "engine/animation/rig.h"
#include "engine/core/signal.h"
#include "engine/render/graphic.h"

namespace kelvario {

// Shows a rig, with the origin of its drawing at the object's pivot, and plays its clips on numbered tracks; a higher
// track wins where both move a part. An unknown clip or skin is logged and changes nothing.
//
//     <Skeleton rig="Alpaca/Alpaca" play="idle1" loop="true" skin="Gold"/>      or with a <Rig> inside it
class Skeleton final : public Graphic {
public:
    // Blends from what the track showed into the clip, and drops what was queued.
    void Play(std::string_view clip, bool loop, std::size_t track = 0);
    // Plays it when the clip before it has come to its end.
    void Queue(std::string_view clip, bool loop, std::size_t track = 0);
    // Empty when the track plays nothing.
    std::string_view CurrentClip(std::size_t track = 0) const;
    std::vector<std::string> ClipNames() const;
    bool HasClip(std::string_view clip) const;

    // Makes the track's present clip add to the pose of the tracks below it.
    void SetAdditive(std::size_t track = 0);
    bool IsFrozen() const { return m_IsFrozen; }
    void SetFrozen(bool frozen) { m_IsFrozen = frozen; }

    // Null when the rig has no such skin.
    const Skin* FindSkin(std::string_view name) const;
    const Skin& GetSkin() const { return m_Skin; }
    // Every part that the skin does not dress is as at rest again.
    void SetSkin(Skin skin) { m_Skin = std::move(skin); }
    void SetSkin(std::string_view name);

    // How all the parts stand now, in the order of the rig.
    std::vector<PartPose> Pose() const;

    // The name of a clip that has come to its end; a looping one does so on every round.
    Signal<const std::string&> onComplete;
    // Every event of the clips: its call and its argument.
    Signal<const std::string&, const std::string&> onEvent;

    void FillMesh(Mesh& mesh) override;
    void Bind(Fields& fields) override;

private:
    struct Entry {
        const Clip* clip = nullptr;
        bool loops = false;
        bool isAdditive = false;
        bool hasEnded = false;
        float time = 0;
        std::size_t nextEvent = 0;
    };

    struct Lane {
        Entry current;
        Entry fading;
        float fadeLeft = 0;
        unsigned starts = 0;
        std::deque<Entry> queue;
    };

    void Update() override;

    const Clip* FindClip(std::string_view name) const;
    void Start(Lane& lane, Entry entry) const;
    void Advance(Lane& lane, float seconds);
    void Apply(const Entry& entry, std::vector<PartPose>& pose) const;

    std::shared_ptr<const Rig> m_Rig;
    Skin m_Skin;
    std::map<std::size_t, Lane> m_Lanes;
    bool m_IsFrozen = false;
    bool m_UsesRealTime = false;
};

}  // namespace kelvario
