/*
 * Drives one spinner from two sources: a loading event that says show takes over, and otherwise
 * Update polls each frame whether an ad is ready.
 */
#include "ui/features/boosters/ad_loading.h"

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

void AdLoading::Listen(EventSubscriber& events) {
    // A state left from earlier listening would keep Update from polling.
    _readyToWatch = false;
    ShowWhileNoAd();
    events.Subscribe<ShowLoadingEventArgs>(this, [this](const ShowLoadingEventArgs& loading) {
        _readyToWatch = loading.Show;
        obj->SetActive(loading.Show);
    });
}

void AdLoading::Update() {
    if (!_readyToWatch) {
        ShowWhileNoAd();
    }
}

void AdLoading::ShowWhileNoAd() {
    obj->SetActive(!GameComponentCenter::AdsShow->IsAdReady());
}

}  // namespace kelvario
