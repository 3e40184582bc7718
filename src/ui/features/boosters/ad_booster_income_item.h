#pragma once

#include <functional>

#include "data/remote/remote_config.h"
#include "engine/tween/tween.h"
#include "ui/widgets/listening_widget.h"

namespace kelvario {

class Animator;
class Button;
class Image;
class IncomeBubble;
class ParticleEffect;
class Skeleton;
class Text;

// One double-income icon on the main screen: asleep while its booster is off, glowing with the time left while it
// runs. A click opens the booster's page.
class AdBoosterIncomeItem final : public ListeningWidget {
public:
    void Init(const AdBoosterDoubleIncomeRemoteModel& model);
    EnumAdBooster Type() const { return _model.adBoosterType; }
    // The idle booster's bubble for the idle icon, the tap booster's for the other.
    void ShowBubble(std::function<void()> onComplete);
    // The flash and sweep that greet a booster which has just been switched on.
    void PlayActivation();

    void Bind(Fields& fields) override;

private:
    void Listen(EventSubscriber& events) override;
    void OnStart() override;

    void SetUi();
    bool IsRunning() const;

    Handle<Button> clickBtn;
    Handle<Image> stateImg;
    Handle<Text> timeTxt;
    Handle<SceneObject> timeTra;
    Handle<SceneObject> replaceStateObj;
    Handle<Image> replaceImg;
    Handle<Image> replaceHighLightImg;
    Handle<SceneObject> flowLightRtf;
    Handle<ParticleEffect> particle;
    Handle<Animator> animator;
    Handle<Skeleton> skeletonView;
    Handle<IncomeBubble> _incomeBubble;

    AdBoosterDoubleIncomeRemoteModel _model;
    TweenSlot m_Activation;
};

}  // namespace kelvario
