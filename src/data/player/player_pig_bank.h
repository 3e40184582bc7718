#pragma once

#include "data/remote/remote_config.h"

namespace kelvario {

// The savings bank fills with bullion as upgrades are bought, and can then be bought itself. Its plan is pinned, so it
// holds until the next purchase whatever the remote configuration says meanwhile.
class PlayerPigBank {
public:
    bool IsPigBankUnlock() const;
    // Pins the plan, if the bank is unlocked. The bank's badge calls it when it is set up: until then nothing is
    // saved, so the level that unlocks the bank does not count towards the first deposit.
    void InitPigBank();
    // The pinned plan. Without one the numbers below are 0.
    const std::optional<PigBankRemoteModel>& PigBankModel() const { return m_PigBankModel; }
    int PigBankOneTimeAdd() const;
    int PigBankBullionLimit() const;
    int PigBankBullionCanBuy() const;
    int PigBankTimesLimit() const;

    StateOfPigBank PigBankState() const;
    int PigBankSavedBullion() const;
    void SetPigBankSavedBullion(int bullion);
    int PigBankSaveTimes() const;
    void SetPigBankSaveTimes(int times);
    int PigBankPurchaseTimes() const;
    void SetPigBankPurchaseTimes(int times);

    // The state has just risen, and the offer should pop up.
    bool PigBankAutoPopup() const { return m_PigBankAutoPopup; }
    void SetPigBankAutoPopup(bool value) { m_PigBankAutoPopup = value; }

    // Counts one upgrade; every few of them make a deposit.
    void SavePigBankBullion();
    // Opens the offer if it is due, with the reason as a std::string for user data.
    bool CheckPigBankPopup();
    void PurchasePigBank();
    void DebugChangePigBankMoney(int count);

private:
    void PinRemotePlan();
    std::optional<std::string> TakePopupReason();

    std::optional<PigBankRemoteModel> m_PigBankModel;
    bool m_PigBankAutoPopup = false;
};

}  // namespace kelvario
