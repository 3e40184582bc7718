/*
 * Switches the spinner by polling ad readiness in Update, until an event with Show set takes over;
 * one with Show cleared hands it back to the polling.
 */
#include "ui/features/fans/ad_loading.h"

#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "game/game_component_center.h"
#include "game/game_events.h"
#include "services/ads/ads_show_component.h"

namespace kelvario {

KV_REGISTER_COMPONENT(AdLoading);

void AdLoading::Bind(Fields& fields) {
    KV_FIELD(fields, obj);
}

bool AdLoading::IsAdReady() {
    // A missing ad service counts as not ready, so the spinner shows.
    return GameComponentCenter::AdsShow != nullptr && GameComponentCenter::AdsShow->IsAdReady();
}

void AdLoading::Listen(EventSubscriber& events) {
    _readyToWatch = false;
    obj->SetActive(!IsAdReady());
    events.Subscribe(this, &AdLoading::OnShowLoading);
}

void AdLoading::Update() {
    if (!_readyToWatch) {
        obj->SetActive(!IsAdReady());
    }
}

void AdLoading::OnShowLoading(const ShowLoadingEventArgs& event) {
    // Once Show is false the spinner hides, but the next Update brings it back if no ad is ready.
    _readyToWatch = event.Show;
    obj->SetActive(event.Show);
}

}  // namespace kelvario
