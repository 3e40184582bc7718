/*
 * Wires the buttons of the two pages that lead out of the event world and reports each opening and
 * click to analytics. Buttons are connected in OnInit, after the base class has run, and openings
 * are reported from OnOpen. Going home means calling ChangeToNormal on the player.
 */
#include "events/views/pages/event_edge_views.h"

#include "data/player/user_game_data_component.h"
#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "services/analytics/behavior_tracker_util.h"

namespace kelvario {

KV_REGISTER_COMPONENT(EventExitView);
KV_REGISTER_COMPONENT(EventEndView);

void EventExitView::Bind(Fields& fields) {
    GameFormEx::Bind(fields);
    KV_FIELD(fields, _btnExit);
    KV_FIELD(fields, _btnStay);
    KV_FIELD(fields, _btnLeave);
}

void EventExitView::OnInit(const std::any& userData) {
    GameFormEx::OnInit(userData);
    _btnExit->onClick.Connect(this, [this] {
        BehaviorTrackerUtil::TrackClickLeaveEventPage("close");
        Close();
    });
    // Does the same as the exit button; only the reported action tells them apart.
    _btnStay->onClick.Connect(this, [this] {
        BehaviorTrackerUtil::TrackClickLeaveEventPage("stay");
        Close();
    });
    _btnLeave->onClick.Connect(this, [] {
        BehaviorTrackerUtil::TrackClickLeaveEventPage("leave");
        // The map change closes this page.
        Player().ChangeToNormal();
    });
}

void EventExitView::OnOpen(const std::any& userData) {
    GameFormEx::OnOpen(userData);
    BehaviorTrackerUtil::TrackShowLeaveEventPage();
}

void EventEndView::Bind(Fields& fields) {
    GameFormEx::Bind(fields);
    KV_FIELD(fields, _btnExit);
    KV_FIELD(fields, _btnLeave);
}

void EventEndView::OnInit(const std::any& userData) {
    GameFormEx::OnInit(userData);
    _btnExit->onClick.Connect(this, [this] { GoHome("close"); });
    _btnLeave->onClick.Connect(this, [this] { GoHome("leave"); });
}

void EventEndView::OnOpen(const std::any& userData) {
    GameFormEx::OnOpen(userData);
    BehaviorTrackerUtil::TrackShowEventEndedPage();
}

// Both buttons come here and differ only in the reported action. Unlike the exit page's leave
// button, it closes the page itself before changing the map.
void EventEndView::GoHome(std::string_view action) {
    BehaviorTrackerUtil::TrackClickEventEndedPage(action);
    Close();
    Player().ChangeToNormal();
}

}  // namespace kelvario
