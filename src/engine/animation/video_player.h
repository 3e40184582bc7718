#pragma once

#include <string>

#include "engine/scene/component.h"

namespace kelvario {

class Animator;

// Plays a film, which is one clip of an animator, and says how far it has come.
//
//     <VideoPlayer film="Stage" clip="Intro"/>
class VideoPlayer final : public Component {
public:
    // From the start.
    void Play();
    bool IsPlaying() const;
    // In seconds; it stays at the film's length when that is over.
    double PlaybackTime() const;

    void Bind(Fields& fields) override;

private:
    Handle<Animator> m_Film;
    std::string m_Clip;
};

}  // namespace kelvario
