/*
 * Runs a savings bank that grows with repeated calls to SavePigBankBullion and pays out when it is
 * bought. Its numbers come from a plan that is copied from the remote config into the settings and
 * kept until a purchase, so a remote change does not shift the limits while the player is saving.
 * The saved amount decides the state, and a move into a buyable state raises the flag that
 * TakePopupReason turns into a popup. Without a plan, the amounts read as 0 and saving does
 * nothing.
 */
#include "data/player/player_pig_bank.h"

#include <algorithm>

#include "data/player/player_support.h"
#include "data/remote/remote_config_cache.h"
#include "engine/platform/json.h"
#include "ui/ui_extension.h"
#include "util/time/time_utils.h"

namespace kelvario {

namespace {

constexpr int kUpgradesBeforeUnlock = 14;

}  // namespace

bool PlayerPigBank::IsPigBankUnlock() const {
    const auto config = RemoteConfigCache::Instance().Config();
    const std::optional<PigBankRemoteModel>& plan = config->game_config.pig_bank_model;
    // On the first map the count must exceed 14, so the 15th upgrade unlocks it; from the second
    // map on, the upgrades no longer matter.
    return plan && !plan->force_close &&
           (Player().CurrentMapId() > 1 || Player().CurrentUpgradeCount() > kUpgradesBeforeUnlock);
}

void PlayerPigBank::InitPigBank() {
    if (!IsPigBankUnlock()) {
        return;
    }
    const auto stored = Settings().GetObject(Keys::UserPigBankConfig, PigBankRemoteModel());
    // An empty sku means that no plan has been stored yet. Otherwise the stored plan wins over the
    // remote one.
    if (stored.sku.empty()) {
        PinRemotePlan();
    } else {
        m_PigBankModel = stored;
    }
}

void PlayerPigBank::PinRemotePlan() {
    m_PigBankModel = RemoteConfigCache::Instance().Config()->game_config.pig_bank_model;
    if (m_PigBankModel) {
        Settings().SetObject(Keys::UserPigBankConfig, *m_PigBankModel);
        BehaviorTrackerUtil::TrackRefreshPigBank();
    }
}

int PlayerPigBank::PigBankOneTimeAdd() const {
    return PigBankModel() ? m_PigBankModel->upgrade_reward : 0;
}

int PlayerPigBank::PigBankBullionLimit() const {
    return PigBankModel() ? m_PigBankModel->buy_full : 0;
}

int PlayerPigBank::PigBankBullionCanBuy() const {
    return PigBankModel() ? m_PigBankModel->buy_available : 0;
}

int PlayerPigBank::PigBankTimesLimit() const {
    return PigBankModel() ? m_PigBankModel->upgrade_times : 0;
}

StateOfPigBank PlayerPigBank::PigBankState() const {
    if (!PigBankModel()) {
        return StateOfPigBank::CannotBuy;
    }
    const int saved = PigBankSavedBullion();
    // Full is tested first, as a full bank also passes the lower threshold. With 100 to buy and
    // 200 as the limit, 99 cannot be bought, 100 can, and 200 is full.
    if (saved >= m_PigBankModel->buy_full) {
        return StateOfPigBank::Full;
    }
    return saved >= m_PigBankModel->buy_available ? StateOfPigBank::CanBuy : StateOfPigBank::CannotBuy;
}

int PlayerPigBank::PigBankSavedBullion() const {
    return std::max(0, Settings().GetInt(Keys::UserPigBankMoney, 0));
}

void PlayerPigBank::SetPigBankSavedBullion(int bullion) {
    if (!PigBankModel()) {
        return;
    }
    const int capped = std::min(bullion, m_PigBankModel->buy_full);
    // An unchanged amount, such as an addition to a full bank, writes nothing and sends no event.
    if (capped == PigBankSavedBullion()) {
        return;
    }
    // The state is derived from the saved amount, so it has to be read before the write below.
    const StateOfPigBank before = PigBankState();
    Settings().SetInt(Keys::UserPigBankMoney, capped);
    Events().Fire(&Player(), PigBankBullionChangedEventArgs::Create());
    // Only a change of state counts: further savings within the same state raise no popup, nor
    // does emptying the bank.
    if (const StateOfPigBank now = PigBankState(); now != before && now != StateOfPigBank::CannotBuy) {
        m_PigBankAutoPopup = true;
    }
}

int PlayerPigBank::PigBankSaveTimes() const {
    return Settings().GetInt(Keys::UserPigBankSaveTimes, 0);
}

void PlayerPigBank::SetPigBankSaveTimes(int times) {
    Settings().SetInt(Keys::UserPigBankSaveTimes, times);
}

int PlayerPigBank::PigBankPurchaseTimes() const {
    return Settings().GetInt(Keys::UserPigBankPurchaseTimes, 0);
}

void PlayerPigBank::SetPigBankPurchaseTimes(int times) {
    Settings().SetInt(Keys::UserPigBankPurchaseTimes, times);
}

void PlayerPigBank::SavePigBankBullion() {
    if (!IsPigBankUnlock() || !PigBankModel()) {
        return;
    }
    AddToSaved(Keys::UserPigBankSaveTimes, 1);
    // The bank pays in once per round of calls: with a limit of 5 and 20 per round, the fifth call
    // adds 20 and the count starts over. While the bank is full the calls are still counted, but
    // add nothing.
    if (PigBankSaveTimes() < PigBankTimesLimit() || PigBankState() == StateOfPigBank::Full) {
        return;
    }
    SetPigBankSavedBullion(SaturatingSum(PigBankSavedBullion(), PigBankOneTimeAdd()));
    SetPigBankSaveTimes(0);
    BehaviorTrackerUtil::TrackSavePigBankBullion(PigBankSavedBullion());
}

std::optional<std::string> PlayerPigBank::TakePopupReason() {
    if (!IsPigBankUnlock() || !PigBankModel()) {
        return std::nullopt;
    }
    // Asking uses this reason up, so it is given once and comes before the others.
    if (Settings().GetBool(Keys::UserPigBankFirstUnlock, true)) {
        Settings().SetBool(Keys::UserPigBankFirstUnlock, false);
        return "unlock";
    }
    if (m_PigBankAutoPopup) {
        return PigBankState() == StateOfPigBank::CanBuy ? "available" : "full";
    }
    const std::int64_t lastShown = Settings().GetLong(Keys::UserPigBankLastPopupTime, 0);
    // The reminder of a full bank is held to one per local calendar day by the time of the last
    // popup.
    if (PigBankState() == StateOfPigBank::Full &&
        !TimeUtils::isSameNaturalDay(TimeUtils::GetCurrentLocalSeconds(), lastShown)) {
        return "full_launch";
    }
    return std::nullopt;
}

bool PlayerPigBank::CheckPigBankPopup() {
    const std::optional<std::string> reason = TakePopupReason();
    if (reason) {
        UIExtension::OpenUIForm(EnumUIForm::PigBankPurchaseView, *reason);
    }
    return reason.has_value();
}

void PlayerPigBank::PurchasePigBank() {
    if (!PigBankModel()) {
        Log::Error("The savings bank has no plan, so it cannot be bought.");
        return;
    }
    // Read before the bank is emptied, because this is the amount paid out below.
    const int saved = PigBankSavedBullion();
    AddToSaved(Keys::UserPigBankPurchaseTimes, 1);
    // Emptied first, so that the save which the payment makes holds both or neither.
    SetPigBankSavedBullion(0);
    SetPigBankSaveTimes(0);
    Player().ChangeBullion(true, saved, "piggy_bank");
    // The next round of saving follows the remote plan as it stands now.
    PinRemotePlan();
}

void PlayerPigBank::DebugChangePigBankMoney(int count) {
    SetPigBankSavedBullion(SaturatingSum(PigBankSavedBullion(), count));
}

}  // namespace kelvario
