/*
 * Keeps the player's balances in the settings and fires an event at once when one of them is set.
 * Money is the only balance this class also holds in memory: it is loaded at the first read and
 * kept until ForgetMoney drops it, while bullion and coins are read from the settings each time.
 * ChangeMoney and ChangeBullion turn a direction and an amount into a new total, hand it to the
 * setter and then add the amount to the log's sums.
 */
#include "data/player/player_wallet.h"

#include "data/player/player_support.h"
#include "game/screen_links.h"
#include "game/user_log_data_component.h"
#include "util/text/double_extension.h"

namespace kelvario {

double PlayerWallet::CurrentMoney() const {
    if (!m_CurrentMoney) {
        m_CurrentMoney = LoadAmount(Keys::UserCurrentMoney());
    }
    return *m_CurrentMoney;
}

void PlayerWallet::SetCurrentMoney(double money) {
    // NaN or an infinite amount passed to ChangeMoney also ends here, and the old balance stays.
    if (!std::isfinite(money)) {
        Log::Error("The money cannot become {}.", money);
        return;
    }
    // This must be worked out before the cached balance is overwritten: going from 100 to 70 sends
    // -30.
    const double change = money - CurrentMoney();
    m_CurrentMoney = money;
    Settings().SetDouble(Keys::UserCurrentMoney(), money);
    Screens().CanUpgrade = false;
    Events().FireNow(&Player(), UserMoneyChangedEventArgs::Create(change));
}

void PlayerWallet::ChangeMoney(bool add, double amount) {
    SetCurrentMoney(CurrentMoney() + (add ? amount : -amount));
    // The setter refused an amount that is not finite, so the sum must not take it either.
    if (add && std::isfinite(amount)) {
        GameComponentCenter::Log->SumCashLife.Add(amount);
    }
}

std::string PlayerWallet::CurrentMoneyText() const {
    return DoubleExtension::MinifyFormat(CurrentMoney());
}

double PlayerWallet::CurrentBullion() const {
    return LoadAmount(Keys::UserCurrentBullion);
}

void PlayerWallet::SetCurrentBullion(double bullion) {
    const double change = bullion - CurrentBullion();
    Settings().SetDouble(Keys::UserCurrentBullion, bullion);
    Settings().Save();
    Events().FireNow(&Player(), UserBullionChangedEventArgs::Create(change));
}

void PlayerWallet::ChangeBullion(bool add, double amount, const std::string& reason) {
    SetCurrentBullion(CurrentBullion() + (add ? amount : -amount));
    if (add) {
        GameComponentCenter::Log->GoldsIncreaseLife.Add(amount);
        BehaviorTrackerUtil::TrackGetGoldsEvent(amount, reason);
    } else {
        GameComponentCenter::Log->GoldsDecreaseLife.Add(amount);
        BehaviorTrackerUtil::TrackReduceGoldsEvent(amount, reason);
    }
}

std::string PlayerWallet::CurrentBullionText() const {
    return DoubleExtension::MinifyFormat(CurrentBullion());
}

int PlayerWallet::CurrentCoin() const {
    return Settings().GetInt(Keys::UserCoin, 0);
}

void PlayerWallet::SetCurrentCoin(int coins) {
    // The old count has to be read before the new one is stored. Going from 3 to 5 raises the
    // flag, and going from 5 to 3 leaves it as it was.
    if (coins > CurrentCoin()) {
        Settings().SetBool(Keys::UserHasNewCoin, true);
    }
    Settings().SetInt(Keys::UserCoin, coins);
    Events().FireNow(&Player(), UserCoinChangedEventArgs::Create());
}

}  // namespace kelvario
