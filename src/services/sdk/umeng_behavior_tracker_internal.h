#pragma once

#include "services/sdk/reporting_sdks.h"

namespace kelvario {

// The adapter of the analytics SDK that knows about levels and the economy.
class UmengBehaviorTrackerInternal {
public:
    explicit UmengBehaviorTrackerInternal(IGameAnalyticsSdk& sdk) : m_Sdk(sdk) {}

    void Config(const std::string& appKey, bool logEnabled, const std::string& channelId);
    // Parameters with an empty key among them are all dropped.
    void Track(const std::string& eventName, const TextParameters& parameters);

    void SetUserLevel(int level) { m_Sdk.SetUserLevel(level); }
    void OnStartGameLevel(const std::string& level) { m_Sdk.StartLevel(level); }
    void OnFinishGameLevel(const std::string& level) { m_Sdk.FinishLevel(level); }
    void OnFailGameLevel(const std::string& level) { m_Sdk.FailLevel(level); }
    void OnGameBuy(const std::string& item, int number, double price) { m_Sdk.Buy(item, number, price); }
    void OnGameUse(const std::string& item, int number, double price) { m_Sdk.Use(item, number, price); }
    void OnGamePay(double money, double coin, int source) { m_Sdk.Pay(money, source, coin); }
    void OnGameBonus(double price, int trigger, int num = 0, const std::string& item = {});

private:
    IGameAnalyticsSdk& m_Sdk;
};

}  // namespace kelvario
