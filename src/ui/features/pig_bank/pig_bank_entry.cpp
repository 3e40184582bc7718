#include "ui/features/pig_bank/pig_bank_entry.h"

#include <array>
#include <string>

#include "data/player/user_game_data_component.h"
#include "engine/animation/animator.h"
#include "engine/scene/fields.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "game/game_events.h"
#include "services/analytics/behavior_tracker_util.h"
#include "ui/ui_extension.h"

namespace kelvario {
namespace {

// The icon's state for each StateOfPigBank.
constexpr std::array kIconStates{"icon_jinzhu00", "icon_jinzhu01", "icon_jinzhu04"};

}  // namespace

KV_REGISTER_COMPONENT(PigBankEntry);

void PigBankEntry::Bind(Fields& fields) {
    KV_FIELD(fields, _animIcon);
    KV_FIELD(fields, _btnEnter);
    KV_FIELD(fields, _txtCount);
}

void PigBankEntry::OnEntryStart() {
    EntryBase::OnEntryStart();
    _btnEnter->onClick.Connect(this,
                               [] { UIExtension::OpenUIForm(EnumUIForm::PigBankPurchaseView, std::string("icon")); });
    m_Events.Subscribe(this, &PigBankEntry::OnBullionChanged);
}

bool PigBankEntry::Check() {
    return Player().IsPigBankUnlock();
}

void PigBankEntry::Init() {
    Player().InitPigBank();
    SetUI();
    BehaviorTrackerUtil::TrackShowPigBankIcon();
}

void PigBankEntry::OnUpdate() {
    // The remote configuration can close the bank at any time.
    if (!Player().IsPigBankUnlock()) {
        Object().SetActive(false);
        SetIsOn(false);
    }
}

void PigBankEntry::OnBullionChanged(const PigBankBullionChangedEventArgs& /*event*/) {
    SetUI();
}

void PigBankEntry::SetUI() {
    _txtCount->SetText(std::to_string(Player().PigBankSavedBullion()));
    // The animator stands still while the icon is hidden and takes the state up when it shows.
    _animIcon->Play(kIconStates.at(static_cast<std::size_t>(Player().PigBankState())));
}

}  // namespace kelvario
