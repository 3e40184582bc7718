/*
 * Declares a widget driven from three sides: pointer calls through the two handler interfaces,
 * game events through Listen, and a repeated LateUpdate. These calls share one object's id, flags
 * and tween slots, so what one of them leaves there is what the next one finds. A form closing and
 * a flight ending reach private methods as typed event arguments. Scene parts are held as handles
 * that Bind takes the fields for.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/pointer.h"
#include "ui/widgets/listening_widget.h"

namespace kelvario {

// Forward declarations are enough here, as a shared_ptr may name an incomplete type; code that
// looks inside these types needs their full headers.
class Button;
class DelayTimer;
class Image;
class ObjectTemplate;
class ParticleEffect;
class Text;
struct CloseUIFormCompleteEventArgs;
struct DRTools;
class SingleAnimationCompletedEvent;

// One running tool beside the chest button: its icon and the time left. A click slides out what it does; buying more
// of it makes the time count up.
class BoosterOngoingItem final : public ListeningWidget, public PressHandler, public HoverHandler {
public:
    void Init(int id, std::int64_t remain);
    void PlayInitAnim(float delay);
    void PlayAddTimeAnimation(std::int64_t nowRemain);
    void SetText(std::int64_t remain);

    int Id() const { return _id; }
    bool IsShowingDescription() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

    void Bind(Fields& fields) override;

private:
    // Private overrides: code that holds this type can't call them directly, so they run through
    // the base class.
    void Listen(EventSubscriber& events) override;
    void OnStart() override;
    void LateUpdate() override;

    // The energy drink that an ad gave, which looks different from a bought one.
    bool IsAdEnergy() const;
    float BuffedMinutes() const;
    void OnClick();
    void ShowDes();
    void ShowDesBox(const std::string& text, float widthTerm);
    void HideDes();
    void SlideDescriptionTo(float x);
    void OnFormClosed(const CloseUIFormCompleteEventArgs& closed);
    void OnFlyEnded(const SingleAnimationCompletedEvent& ended);

    std::vector<std::shared_ptr<const ObjectTemplate>> effects;
    Handle<SceneObject> mainTra;
    Handle<SceneObject> desTra;
    Handle<SceneObject> addTimeTra;
    Handle<SceneObject> particleContentTra;
    Handle<SceneObject> mulObj;
    Handle<SceneObject> maskObj;
    Handle<SceneObject> maskAddTimeObj;
    Handle<Text> desTxt;
    Handle<Text> timeTxt;
    Handle<Text> addTimeTxt;
    Handle<Image> iconImg;
    Handle<Image> lightImg;
    Handle<Button> clickBtn;
    Handle<ParticleEffect> _psStar;

    // Id() reads 0 until an id has been assigned.
    int _id = 0;
    int _addTime = 0;
    int _animId = 0;
    bool _isShowDes = false;
    bool _isPointerEnter = false;
    bool _isPlayingAddTime = false;
    bool _needShowAddEnergyAnim = false;
    std::shared_ptr<DelayTimer> _delayTimer;
    std::shared_ptr<const DRTools> _toolInfo;
    Handle<SceneObject> _particle;
    std::uint64_t m_SeenPresses = 0;
    // Each motion has a slot of its own, so one can be stopped without touching the others.
    TweenSlot m_Slide;
    TweenSlot m_DesSlide;
    TweenSlot m_Intro;
    TweenSlot _addTimeSeq;
    TweenSlot m_Bounce;
};

}  // namespace kelvario
