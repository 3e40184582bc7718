#pragma once

#include <any>
#include <utility>

#include "engine/core/handle.h"
#include "framework/guide/guide_manager.h"
#include "ui/enum_ui_form.h"
#include "util/event_subscriber.h"

namespace kelvario {

class SceneObject;
struct OpenUIFormSuccessEventArgs;

// A guide of one class has started. It is delivered under the id of that class.
class SingleGuideStartEvent : public GameEvent<SingleGuideStartEvent> {
public:
    static Pooled<SingleGuideStartEvent> Create(int eventId, std::any userData);

    std::any GuideData;
};

namespace GuideExtension {

template <typename Guide>
int GetGuideEventId() {
    return TypeHash(typeid(Guide));
}

}  // namespace GuideExtension

// What the guides share. Each shows one pointer at a time and listens for whatever ends it; its end takes the pointer
// away and stops the listening. A guide itself only says when it is due and what it does when it begins.
class GuideItemBase : public IGuideItem, public Tracked {
public:
    int Id() const final { return m_Id; }
    int LimitAppearCount() const final { return m_LimitAppearCount; }

    // Takes a RowPtr<DRGuideItem>.
    void Init(const std::any& guideInfo) final;
    void Execute() final;
    void OnUpdate() override {}
    void OnDelete() final { m_EventSubscriber.UnSubscribeAll(); }

protected:
    // In degrees, clockwise from up.
    enum class Pointing { Up = 0, Right = 90, Down = 180 };

    virtual void Begin() = 0;
    void OnComplete();
    bool IsRunning() const { return m_IsRunning; }

    // Each replaces the pointer shown before.
    void ShowPointer(int animationId);
    void ShowArrow(const Handle<SceneObject>& target, Pointing pointing, int layer);
    void ShowHoldHint();
    void HidePointer() { ShowPointer(0); }

    template <typename Event>
    void CompleteOn() {
        m_EventSubscriber.Subscribe<Event>(this, &GuideItemBase::OnComplete);
    }
    template <typename Event, typename Condition>
    void CompleteWhen(Condition condition) {
        m_EventSubscriber.Subscribe<Event>(this, [this, condition](const Event& event) {
            if (condition(event)) {
                OnComplete();
            }
        });
    }
    void CompleteWhenOpened(EnumUIForm form);
    static bool IsOpeningOf(const OpenUIFormSuccessEventArgs& event, EnumUIForm form);

    EventSubscriber m_EventSubscriber;

private:
    int m_Id = 0;
    int m_LimitAppearCount = 0;
    int m_GuideAnimId = 0;
    bool m_IsRunning = false;
};

}  // namespace kelvario
