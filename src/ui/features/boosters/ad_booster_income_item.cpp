/*
 * Shows one income booster as an icon with its state, its remaining time and an activation
 * animation. Init supplies the model and draws the icon, after which game events keep it current.
 * SetUi redraws the whole state from the booster component, while the tick event changes nothing
 * but the time text. Clicking opens the booster's form, and the bubble is lent to the handler that
 * decides when to show it.
 */
#include "ui/features/boosters/ad_booster_income_item.h"

#include "engine/animation/animator.h"
#include "engine/animation/skeleton.h"
#include "engine/render/image.h"
#include "engine/render/particle_effect.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "game/boosters/ad_booster_component.h"
#include "game/game_component_center.h"
#include "game/game_events.h"
#include "ui/features/boosters/income_bubble.h"
#include "ui/ui_extension.h"
#include "util/loading/sprite_loader.h"
#include "util/time/time_utils.h"

namespace kelvario {
namespace {

constexpr Vec2 kFlowLightStart{-61.7f, 7.6f};
constexpr Vec2 kFlowLightEnd{66.4f, -12.9f};
constexpr float kFadeOutSeconds = 1.0f / 3;
constexpr float kHighLightSeconds = 5.0f / 12;
constexpr float kTimeSwell = 1.2f;
constexpr float kTimeSwellSeconds = 0.25f;
// Equal to kFadeOutSeconds plus kHighLightSeconds, 1/3 + 5/12 = 0.75, so the highlight starts to
// fade once it is fully lit. A change to either of those has to be carried over here.
constexpr float kHighLightFadeAt = 0.75f;
constexpr float kHighLightFadeSeconds = 0.5f;
constexpr float kFlowLightSeconds = 2.0f / 3;
constexpr float kParticleAt = 1.5f;

}  // namespace

KV_REGISTER_COMPONENT(AdBoosterIncomeItem);

void AdBoosterIncomeItem::Bind(Fields& fields) {
    KV_FIELD(fields, clickBtn);
    KV_FIELD(fields, stateImg);
    KV_FIELD(fields, timeTxt);
    KV_FIELD(fields, timeTra);
    KV_FIELD(fields, replaceStateObj);
    KV_FIELD(fields, replaceImg);
    KV_FIELD(fields, replaceHighLightImg);
    KV_FIELD(fields, flowLightRtf);
    KV_FIELD(fields, particle);
    KV_FIELD(fields, _incomeBubble);
    // An icon may have an animator, a skeleton or neither, so SetUi tests both before use.
    fields.Optional("animator", animator);
    fields.Optional("skeletonView", skeletonView);
}

void AdBoosterIncomeItem::OnStart() {
    // Reads _model at the time of the click, so the form gets the model of the latest Init.
    clickBtn->onClick.Connect(this, [this] { UIExtension::OpenUIForm(EnumUIForm::AdBoosterIncomeView, _model); });
}

void AdBoosterIncomeItem::Listen(EventSubscriber& events) {
    events.Subscribe<AdBoosterRemainChangedEventArgs>(this, [this](const AdBoosterRemainChangedEventArgs& tick) {
        // The event is sent for other boosters too, and without this test their time would show on
        // this icon.
        if (tick.type == Type()) {
            timeTxt->SetText(TimeUtils::GetTimeDHMAbbrShort(static_cast<double>(tick.remainTime)));
        }
    });
    events.Subscribe<AdBoosterStateChangedEventArgs>(this, [this](const AdBoosterStateChangedEventArgs& change) {
        if (change.type == Type()) {
            SetUi();
        }
    });
    // Not filtered by type, as a change of map concerns no single booster.
    events.Subscribe<MapChangedEventArgs>(this, [this] { SetUi(); });
    events.Subscribe<AdBoosterIncomeAnimationEventArgs>(this,
                                                        [this](const AdBoosterIncomeAnimationEventArgs& animation) {
                                                            if (animation.type == Type()) {
                                                                PlayActivation();
                                                            }
                                                        });
}

void AdBoosterIncomeItem::Init(const AdBoosterDoubleIncomeRemoteModel& model) {
    // Stored before SetUi, so that drawing starts from the new model.
    _model = model;
    SetUi();
}

bool AdBoosterIncomeItem::IsRunning() const {
    return GameComponentCenter::AdBooster->IsOngoing(Type());
}

// Asks the component for the state instead of taking it from an event, so Init, a state change and
// a map change can all call it in the same way.
void AdBoosterIncomeItem::SetUi() {
    const bool isRunning = IsRunning();
    if (isRunning) {
        const auto remain = GameComponentCenter::AdBooster->RemainingSeconds(Type());
        // Fills in the time at once, so that the icon does not show an old text until the next
        // tick. While the booster is off the text is left alone, and timeTra is hidden below.
        timeTxt->SetText(TimeUtils::GetTimeDHMAbbrShort(static_cast<double>(remain)));
    }
    // The animator takes precedence if both are bound.
    if (animator) {
        animator->Play(isRunning ? "Active" : "Idle");
    } else if (skeletonView) {
        skeletonView->Play(isRunning ? "jihuo" : "weijihuo", true, 0);
    }
    SpriteLoader::SetSprite(stateImg, "AdBooster", isRunning ? "AdBooster_ItemOn" : "AdBooster_ItemOff");
    timeTra->SetActive(isRunning);
}

void AdBoosterIncomeItem::ShowBubble(std::function<void()> onComplete) {
    // Any type other than DoubleIdleIncome gets the tap bubble. The callback is passed on because
    // the handler starts its next wait from it.
    _incomeBubble->ShowBubble(Type() == EnumAdBooster::DoubleIdleIncome ? BubbleType::Idle : BubbleType::Tap,
                              std::move(onComplete));
}

void AdBoosterIncomeItem::PlayActivation() {
    // Puts back what an earlier run changed: the light ended at kFlowLightEnd and the replaced
    // image at alpha 0. This is done before the object is switched on, so that no leftover state
    // is seen.
    flowLightRtf->SetLocalPosition(kFlowLightStart);
    replaceImg->SetAlpha(1);
    replaceHighLightImg->SetAlpha(0);
    replaceStateObj->SetActive(true);
    // The appended steps follow one another: the old image fades until 0.33 s, the highlight rises
    // until 0.75 s, the time swells and shrinks until 1.25 s, and the light crosses until about
    // 1.92 s. The inserted ones run alongside at fixed times: the highlight fades from 0.75 to
    // 1.25 s, together with the swell, and the particles start at 1.5 s, while the light is
    // moving. At the end the overlay is hidden, which leaves the icon as SetUi drew it.
    m_Activation =
        Sequence(this)
            .Append(Tweens::Fade(Handle<Graphic>(replaceImg), 0, kFadeOutSeconds))
            .Append(Tweens::Fade(Handle<Graphic>(replaceHighLightImg), 1, kHighLightSeconds))
            .Append(Tweens::Scale(timeTra, kTimeSwell, kTimeSwellSeconds))
            .Append(Tweens::Scale(timeTra, 1, kTimeSwellSeconds))
            .Insert(kHighLightFadeAt, Tweens::Fade(Handle<Graphic>(replaceHighLightImg), 0, kHighLightFadeSeconds))
            .Append(Tweens::LocalMove(flowLightRtf, kFlowLightEnd, kFlowLightSeconds))
            .InsertCallback(kParticleAt, [this] { particle->Play(); })
            .OnComplete([this] { replaceStateObj->SetActive(false); });
}

}  // namespace kelvario
