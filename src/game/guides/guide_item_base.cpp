/*
 * Runs the life that all guides share: Init copies the id and limit, Execute announces the start
 * and calls Begin, and OnComplete clears up and announces the end. Between the two, m_GuideAnimId
 * remembers the pointer on show, with 0 for none.
 */
#include "game/guides/guide_item_base.h"

#include "data/rows/presentation_rows.h"
#include "engine/core/log.h"
#include "framework/animation/animation_component.h"
#include "framework/event/event_component.h"
#include "framework/ui/ui_events.h"
#include "game/effects/animation_extension.h"
#include "game/game_component_center.h"
#include "ui/game_form.h"
#include "ui/ui_extension.h"

namespace kelvario {
namespace {

// From an arrow's middle to its target, in world units.
constexpr float kArrowDistance = 1;

void Announce(const void* sender, Pooled<GameEventArgs> event) {
    if (!GameComponentCenter::Event) {
        Log::Fatal("cannot find event component.");
        return;
    }
    GameComponentCenter::Event->Fire(sender, std::move(event));
}

}  // namespace

Pooled<SingleGuideStartEvent> SingleGuideStartEvent::Create(int eventId, std::any userData) {
    auto event = GameEvent::Create();
    // The id is the hash of the guide's class, so a listener for one class does not hear the
    // others start.
    event->SetId(eventId);
    event->GuideData = std::move(userData);
    return event;
}

void GuideItemBase::Init(const std::any& guideInfo) {
    // The pointer form of any_cast yields null on a wrong type instead of throwing. The second
    // test catches a null row.
    const auto* row = std::any_cast<RowPtr<DRGuideItem>>(&guideInfo);
    if (!row || !*row) {
        Log::Error("wrong guide info.");
        return;
    }
    m_Id = (*row)->Id;
    m_LimitAppearCount = (*row)->LimitAppearCount;
}

void GuideItemBase::Execute() {
    // Set before Begin, which may complete the guide at once; set afterwards, it would mark a
    // finished guide as running.
    m_IsRunning = true;
    // typeid of the object gives the concrete class, so EventFirstGuide is announced under its own
    // id and not under that of UpgradeGuide.
    Announce(this, SingleGuideStartEvent::Create(TypeHash(typeid(*this)), std::any()));
    Begin();
}

void GuideItemBase::OnComplete() {
    m_IsRunning = false;
    HidePointer();
    Announce(this, GuideCompleteEventArgs::Create());
    // Without this, a later matching event would complete the guide a second time.
    m_EventSubscriber.UnSubscribeAll();
}

void GuideItemBase::ShowPointer(int animationId) {
    // Stores the new id and deletes the old one in one step: with 7 on show, ShowPointer(9)
    // deletes 7 and keeps 9.
    GameComponentCenter::Anim->DeleteAnimation(std::exchange(m_GuideAnimId, animationId));
}

void GuideItemBase::ShowArrow(const Handle<SceneObject>& target, Pointing pointing, int layer) {
    const auto degrees = static_cast<float>(pointing);
    ShowPointer(AnimationExtension::CreateArrowGuideAnimation(target, degrees, kArrowDistance, layer));
}

void GuideItemBase::ShowHoldHint() {
    ShowPointer(AnimationExtension::CreateHoldGuideAnimation({}, EffectLayer::kMainView));
}

void GuideItemBase::CompleteWhenOpened(EnumUIForm form) {
    CompleteWhen<OpenUIFormSuccessEventArgs>([form](const auto& event) { return IsOpeningOf(event, form); });
}

bool GuideItemBase::IsOpeningOf(const OpenUIFormSuccessEventArgs& event, EnumUIForm form) {
    // Null when the form is not open, in which case the event cannot be about it.
    const GameForm* open = UIExtension::GetUIForm(form);
    return open && event.UIForm == open->UIForm();
}

}  // namespace kelvario
