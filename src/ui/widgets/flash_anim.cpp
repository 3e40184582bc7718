#include "ui/widgets/flash_anim.h"

#include "engine/scene/fields.h"
#include "engine/tween/tweens.h"

namespace kelvario {
namespace {

constexpr float kPauseSeconds = 1.5f;

}  // namespace

KV_REGISTER_COMPONENT(FlashAnim);

void FlashAnim::Bind(Fields& fields) {
    KV_FIELD(fields, m_RTFLine);
    KV_FIELD(fields, MoveTime);
    KV_FIELD(fields, EndX);
    fields("play", m_PlaysAtStart);
}

void FlashAnim::OnStart() {
    if (m_PlaysAtStart) {
        CreateAnimation();
    }
}

void FlashAnim::CreateAnimation() {
    m_Sweep = Sequence(this)
                  .Append(Tweens::LocalMoveX(m_RTFLine, EndX, MoveTime).SetEase(Ease::Linear))
                  .AppendInterval(kPauseSeconds)
                  .SetLoops(Tween::kForever);
}

void FlashAnim::Play() {
    Object().SetActive(true);
    m_Sweep.Play();
}

void FlashAnim::Stop() {
    Object().SetActive(false);
    m_Sweep.Pause();
}

}  // namespace kelvario
