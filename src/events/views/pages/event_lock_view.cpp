#include "events/views/pages/event_lock_view.h"

#include <fmt/core.h>

#include "data/constant.h"
#include "engine/render/image.h"
#include "engine/scene/fields.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "events/event_activity.h"
#include "events/views/common/event_form_data.h"
#include "services/analytics/behavior_tracker_util.h"
#include "util/loading/sprite_loader.h"

namespace kelvario {

KV_REGISTER_COMPONENT(EventLockView);

void EventLockView::Bind(Fields& fields) {
    GameFormEx::Bind(fields);
    KV_FIELD(fields, _btnExit);
    KV_FIELD(fields, _txtTitle);
    KV_FIELD(fields, _txtTip);
    KV_FIELD(fields, _imgDraw);
}

void EventLockView::OnInit(const std::any& userData) {
    GameFormEx::OnInit(userData);
    _btnExit->onClick.Connect(this, [this] { Close(); });
    // The event's name comes from the service, and is shown as it is written.
    _txtTitle->SetRichText(false);
}

void EventLockView::OnOpen(const std::any& userData) {
    GameFormEx::OnOpen(userData);
    _eventActivity = EventActivityOrClose(*this, userData);
    if (!_eventActivity) {
        return;
    }
    _txtTitle->SetText(_eventActivity->EventName());
    // The blanks leave room for the star that the page draws over them.
    _txtTip->SetText(fmt::format("Collect {0}       in Story {1} to unlock \nthe event.", EventActivity::StarLimit,
                                 EventActivity::GetUnlockLevel()));
    SpriteLoader::SetSprite(_imgDraw, Constant::Atlas::Event,
                            fmt::format("Event_Locked_{}", _eventActivity->EventId()));
    BehaviorTrackerUtil::TrackShowEventPage(_eventActivity->GetEventStatesLogName());
}

void EventLockView::OnClose(bool isShutdown, const std::any& userData) {
    GameFormEx::OnClose(isShutdown, userData);
    // A shut-down is no choice of the player's, and the tables that analytics reads are gone by then.
    if (const auto activity = std::exchange(_eventActivity, nullptr); activity && !isShutdown) {
        BehaviorTrackerUtil::TrackClickEventPage(activity->GetEventStatesLogName(), "close");
    }
}

}  // namespace kelvario
