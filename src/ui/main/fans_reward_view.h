#pragma once

#include "engine/tween/tween.h"
#include "ui/game_form_ex.h"

namespace kelvario {

class Button;
class Text;

// The reward for a fans milestone. It is opened with the reward's seconds of idle income, an int, and pays when it
// closes, whatever closes it.
class FansRewardView final : public GameFormEx {
public:
    void Bind(Fields& fields) override;

private:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

    Handle<Button> clickBtn;
    Handle<Text> rewardTxt;
    Handle<SceneObject> btnTra;

    int _rewardTime = 0;
    TweenSlot m_Pulse;
};

}  // namespace kelvario
