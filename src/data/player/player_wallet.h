#pragma once

#include <optional>
#include <string>

namespace kelvario {

// The three currencies: money (one balance for each world), bullion and furniture coins. Nothing here checks that the
// player can afford a payment; callers do.
class PlayerWallet {
public:
    double CurrentMoney() const;
    void SetCurrentMoney(double money);
    void ChangeMoney(bool add, double amount);
    std::string CurrentMoneyText() const;

    double CurrentBullion() const;
    void SetCurrentBullion(double bullion);
    void ChangeBullion(bool add, double amount, const std::string& reason);
    std::string CurrentBullionText() const;

    int CurrentCoin() const;
    void SetCurrentCoin(int coins);

protected:
    // The next read takes the money of the world that is active then.
    void ForgetMoney() { m_CurrentMoney.reset(); }

private:
    mutable std::optional<double> m_CurrentMoney;
};

}  // namespace kelvario
