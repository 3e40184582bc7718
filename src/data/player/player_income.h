#pragma once

namespace kelvario {

// Income per second, the tick that credits it once a second, and the battery that limits holding the screen.
class PlayerIncome {
public:
    // The formulas; each call walks the map's items.
    double CurrentIdleMoney() const;
    double CurrentTapMoney() const;
    double DoubleIdle() const;
    double DoubleTap() const;
    // The last results of the formulas, for analytics.
    double CurrentIdleMoneyLog() const;
    double CurrentTapMoneyLog() const;

    // So many seconds of idle income; the "reward" is also credited.
    double GetInstantCount(int seconds) const;
    double GetInstantReward(int seconds);

    // The rate in force, which the tick credits.
    double CurrentIdleMoneyCache() const { return m_CurrentIdleMoneyCache; }
    void RefreshCacheValue();
    void ChangeIdleMoneyCache(bool isTouching);
    bool InTouching() const { return m_InTouching; }

    void UseDoubleIdleTime(bool isStart);
    void UseDoubleTapTime(bool isStart);

    void StartCalculatingIncome();
    void StopCalculatingIncome();
    bool IsCalculatingIncome() const { return m_StartCalculatingIncome; }
    // The next step credits what has been earned so far.
    void RefreshMoneyImmediately() { m_RefreshMoneyImmediately = true; }

    // 0 is empty, 1 is full.
    float CurrentBatteryProgress() const { return m_CurrentBatteryProgress; }
    void SetCurrentBatteryProgress(float progress) { m_CurrentBatteryProgress = progress; }
    void RefillBattery();
    float GetChargeProgress(float deltaTime) const;
    float GetBatteryConsumeProgress(float deltaTime) const;

    bool IsUsingAlpaca() const;
    void SetIsUsingAlpaca(bool value);
    bool IsAlpacaPopup() const;
    void SetIsAlpacaPopup(bool value);
    bool IsAlpacaUnlocked() const;
    void SetIsAlpacaUnlocked(bool value);

    // A debug switch: each second's money is dropped instead of credited.
    bool IsPause = false;

protected:
    void InitDoubleIncomeFlags();
    void InitBattery();
    void RestartIncomeOnNewMap();
    void TickIncome(float deltaTime);
    // The tick has been started at least once.
    bool HasInit() const { return m_HasInit; }

private:
    static constexpr float kCreditPeriod = 1;

    void SetRate(double rate);
    void TickBattery(float deltaTime);
    void TickForcedRecharge(float deltaTime);
    void TickHold(float deltaTime);
    void RunOutOfBattery();
    void EndHold();

    double m_CurrentIdleMoneyCache = 0;
    double m_OneSecondEarnMoneyCache = 0;
    mutable double m_CurrentIdleMoneyLog = 0;
    mutable double m_CurrentTapMoneyLog = 0;
    float m_AddIdleMoneyRemainTime = kCreditPeriod;
    float m_AddIdleFanRemainTime = kCreditPeriod;
    bool m_RefreshMoneyImmediately = false;
    bool m_StartCalculatingIncome = false;
    bool m_HasInit = false;
    bool m_InTouching = false;
    bool m_IdleDoubleTime = false;
    bool m_TapDoubleTime = false;

    float m_CurrentBatteryProgress = 0;
    float m_BatteryUseTime = 0;
    float m_BatteryChargeTime = 0;
    float m_ChargeBatteryRemainTime = 0;   // the wait before recharging begins
    float m_ChargeBatteryCanUseTime = 0;   // the forced recharge after running empty
    float m_ChargeBatteryRealUseTime = 0;  // held so far in the current second
};

}  // namespace kelvario
