/*
 * Wires the guide scheduler at start to the event component, whose completion events lead to
 * CompleteGuide, and to a helper, while filling the guide list is left to a separate InitGuide
 * call.
 */
#include "framework/guide/guide_component.h"

#include "engine/core/log.h"
#include "framework/base/framework.h"
#include "framework/base/helper_factory.h"
#include "framework/event/event_component.h"

namespace kelvario {

void GuideComponent::OnStart() {
    EventComponent* events = Framework::GetComponent<EventComponent>();
    if (!events) {
        Log::Fatal("Event component is invalid.");
        return;
    }
    events->Subscribe<GuideCompleteEventArgs>(this, &GuideComponent::CompleteGuide);

    GuideHelperBase* helper = CreateHelper(guideHelperTypeName, customGuideHelper, "Guide Helper", Object());
    if (!helper) {
        Log::Error("Can not create Guide helper.");
        return;
    }
    // InitGuide throws until a helper is set, so it has to be called after this.
    SetGuideFormHelper(helper);
    SetCheckInterval(checkInterval);
}

}  // namespace kelvario
