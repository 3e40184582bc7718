#pragma once

#include "data/vector2_double.h"
#include "engine/tween/tween.h"
#include "ui/widgets/listening_widget.h"

namespace kelvario {

class Button;
class ProgressAnimation;
class Text;

// The fans counter and its bar to the next milestone. Once that is reached it pulses until the reward is fetched.
class MainFansHandler final : public ListeningWidget {
public:
    void TryToShowRewardUI();
    void Bind(Fields& fields) override;

private:
    void Listen(EventSubscriber& events) override;
    void OnStart() override;

    void SetData();
    void SetUi(bool forceReset);
    void ShowBar(double fans);
    void StartPulse();
    void StopPulse();
    void PlayTipSound();
    void CountIntoNextRange();

    Handle<Button> clickBtn;
    Handle<Text> fansTxt;
    Handle<ProgressAnimation> progress;

    Vector2Double _progress;  // the last milestone and the next
    int _curRewardTime = 0;
    TweenSlot _uiTween;
    TweenSlot m_CountTween;
    int _soundTipIndex = 0;
};

}  // namespace kelvario
