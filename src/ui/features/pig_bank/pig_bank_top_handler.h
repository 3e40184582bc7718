#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "util/event_subscriber.h"

namespace kelvario {

class ParticleEffect;
class Text;
struct PigBankBullionChangedEventArgs;

// The pig that pops up under the top bar whenever an upgrade puts bullion into the savings bank, counts up to the new
// amount and goes again. Savings that arrive while it comes or goes only show in the icon; while it counts, it counts
// on to the new amount.
class PigBankTopHandler final : public Component {
public:
    enum class TypeOfAnimState { None = 0, Start = 1, NumChange = 2, End = 3 };

    TypeOfAnimState CurState() const { return curState; }

    void Bind(Fields& fields) override;

private:
    void OnStart() override;
    void OnBullionChanged(const PigBankBullionChangedEventArgs& event);
    void StartStep();
    void NumberStep();
    void EndStep();
    void ShowCount(int count);

    Handle<SceneObject> _tsfPig;
    Handle<Text> _txtCount;
    Handle<SceneObject> _tsfBubble;
    Handle<ParticleEffect> _psChange;

    TypeOfAnimState curState = TypeOfAnimState::None;
    TweenSlot m_Sequence;
    TweenSlot _sqNumber;
    EventSubscriber m_Events;
};

}  // namespace kelvario
