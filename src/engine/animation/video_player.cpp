/*
 * Drives one named clip of an animator and keeps no play state of its own: both queries compare
 * the animator's current state with the clip, so once another state takes over, the film counts as
 * not playing and its time as 0.
 */
#include "engine/animation/video_player.h"

#include "engine/animation/animator.h"
#include "engine/scene/fields.h"

namespace kelvario {

KV_REGISTER_COMPONENT(VideoPlayer);

void VideoPlayer::Bind(Fields& fields) {
    fields("film", m_Film);
    fields("clip", m_Clip);
}

void VideoPlayer::Play() {
    m_Film->Play(m_Clip);
}

bool VideoPlayer::IsPlaying() const {
    return m_Film && m_Film->State() == m_Clip && !m_Film->IsFinished();
}

double VideoPlayer::PlaybackTime() const {
    return m_Film && m_Film->State() == m_Clip ? m_Film->StateTime() : 0;
}

}  // namespace kelvario
