/*
 * Runs a badge that calls out for energy while the battery is empty. Check tells whether it may
 * appear, Init starts the first bubble and the subscription, and OnUpdate repeats the bubble by a
 * countdown. A started energy drink arrives as an event and leads to Close, which drops the
 * subscription again.
 */
#include "ui/features/energy/unlimited_energy_entry.h"

#include "data/data_enums.h"
#include "data/player/user_game_data_component.h"
#include "engine/animation/animator.h"
#include "engine/core/clocks.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "game/game_events.h"
#include "services/analytics/behavior_tracker_util.h"
#include "ui/features/boosters/income_bubble.h"
#include "ui/features/energy/unlimited_energy_offer.h"
#include "ui/ui_extension.h"

namespace kelvario {
namespace {

constexpr char kIconIdle[] = "icon_shandian01";
constexpr char kIconFlash[] = "icon_shandian02";

bool IsBatteryFlat() {
    return Player().CurrentBatteryProgress() == 0;
}

}  // namespace

KV_REGISTER_COMPONENT(UnlimitedEnergyEntry);

void UnlimitedEnergyEntry::Bind(Fields& fields) {
    KV_FIELD(fields, _animIcon);
    KV_FIELD(fields, _btnAd);
    KV_FIELD(fields, _bubble);
}

void UnlimitedEnergyEntry::OnEntryStart() {
    _btnAd->onClick.Connect(this, [] { UIExtension::OpenUIForm(EnumUIForm::UnlimitedEnergyAdView); });
}

bool UnlimitedEnergyEntry::Check() {
    return UnlimitedEnergyOffer::IsOffered() && IsBatteryFlat() && !Player().IsToolInUse(EnumTools::EnergyDrink);
}

void UnlimitedEnergyEntry::Init() {
    _animCd = AnimInterval;
    // The first bubble comes at once; without this call it would wait for the full countdown of 10
    // seconds.
    PlayBubble();
    // Init may run again without a Close in between, and this test keeps the handler from being
    // subscribed twice.
    if (!m_Events.HasEvent<ToolStateChangedEventArgs>(this, &UnlimitedEnergyEntry::OnToolStateChanged)) {
        m_Events.Subscribe(this, &UnlimitedEnergyEntry::OnToolStateChanged);
    }
    BehaviorTrackerUtil::TrackShowEnergyIconEvent();
}

// While the battery charges again the countdown runs on below zero, so that the bubble comes on the first flat frame.
void UnlimitedEnergyEntry::OnUpdate() {
    _animCd -= Time::Delta();
    if (_animCd <= 0 && IsBatteryFlat()) {
        PlayBubble();
    }
}

void UnlimitedEnergyEntry::PlayBubble() {
    // The bubble gets the icon as a handle and tests it, as the badge may be gone when the
    // callback runs.
    _bubble->ShowBubble(BubbleType::Energy, [icon = _animIcon] {
        if (icon) {
            icon->Play(kIconIdle);
        }
    });
    // The flash starts after ShowBubble, so that an idle animation set during that call cannot
    // replace it.
    _animIcon->Play(kIconFlash);
    _animCd = AnimInterval;
}

void UnlimitedEnergyEntry::OnToolStateChanged(const ToolStateChangedEventArgs& tool) {
    // Other tools, and the end of a drink, leave the badge as it is.
    if (tool.ToolType == EnumTools::EnergyDrink && tool.IsActive) {
        Close();
    }
}

void UnlimitedEnergyEntry::Close() {
    // Without this a hidden badge would go on answering to drinks. The next Init subscribes
    // afresh.
    m_Events.Unsubscribe(this, &UnlimitedEnergyEntry::OnToolStateChanged);
    Object().SetActive(false);
    SetIsOn(false);
}

}  // namespace kelvario
