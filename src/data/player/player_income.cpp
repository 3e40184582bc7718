/*
 * Turns upgrades, tools, ad boosters and map items into a rate of money per second, and lets the
 * tick add that rate up and credit it. The formulas are evaluated when something changes and the
 * result is cached, so whoever changes a factor has to refresh the rate for it to count. Holding
 * the screen switches from the idle to the tap rate and drains the battery; running empty drops
 * back to idle through a short wait and a forced recharge. Both kinds of changes meet in the
 * cached rate, which TickIncome reads before it moves the battery on.
 */
#include "data/player/player_income.h"

#include <algorithm>

#include "data/modules/data_map.h"
#include "data/player/player_support.h"
#include "framework/config/config_component.h"

namespace kelvario {

using CollectionUtil::BuffValue;

namespace {

constexpr double kToolFactor = 3;
constexpr double kOfferFactor = 2;
constexpr int kAdFactor = 2;
// Float steps do not add up to a whole second exactly.
constexpr float kTimeTolerance = 0.0001F;
constexpr float kHoldEventPeriod = 1;
constexpr float kWaitAfterRelease = 1;
constexpr float kWaitWhenEmpty = 0.5F;
constexpr float kForcedRecharge = 0.5F;

double MapMultiple(TypeOfCollection cardKind) {
    // Without a map row the multiple starts from 0 instead of 1.
    const RowPtr<DRMap> map = DataOf<DataMap>().GetCurrentDRMap();
    return BuffValue(map ? map->Multiple : 0.0, cardKind);
}

double ToolFactor(EnumTools tool) {
    return Player().IsToolInUse(tool) ? kToolFactor : 1;
}

double OfferFactor(const WorldKey& offer) {
    return Settings().GetBool(offer(), false) ? kOfferFactor : 1;
}

}  // namespace

double PlayerIncome::CurrentIdleMoney() const {
    const int base = GameComponentCenter::Config->GetInt(Constant::DefaultConfig::MoneyPerSecondBase, 0);
    // The upgrade addition is a share on top of 1, and the other factors multiply. With a base of
    // 10, an addition of 0.5 and the tool in use, this gives 1.5 * 10 * 3 = 45 before the
    // remaining factors.
    m_CurrentIdleMoneyLog = (1 + Player().GetIdleAllUpgradeAddition()) * base * ToolFactor(EnumTools::Pizza) *
                            DoubleIdle() * MapMultiple(TypeOfCollection::IdleIncomeUp) * OfferFactor(Keys::UserAlpaca);
    return m_CurrentIdleMoneyLog;
}

double PlayerIncome::CurrentTapMoney() const {
    const int base = GameComponentCenter::Config->GetInt(Constant::DefaultConfig::TapPerSecondBase, 0);
    const double tapPart = (1 + Player().GetTapAllUpgradeAddition()) * base * ToolFactor(EnumTools::Coffee) *
                           DoubleTap() * MapMultiple(TypeOfCollection::TapIncomeUp) * OfferFactor(Keys::UserGoldenGun);
    // Tapping earns on top of idling: 45 idle and a tap part of 20 make 65. The call also renews
    // the idle log.
    m_CurrentTapMoneyLog = CurrentIdleMoney() + tapPart;
    return m_CurrentTapMoneyLog;
}

double PlayerIncome::DoubleIdle() const {
    // The ad factor itself passes through the map items' buff, so the result need not be exactly
    // 2.
    return m_IdleDoubleTime ? BuffValue(kAdFactor, TypeOfCollection::IdleAdMultipleUp) : 1;
}

double PlayerIncome::DoubleTap() const {
    return m_TapDoubleTime ? BuffValue(kAdFactor, TypeOfCollection::TapAdMultipleUp) : 1;
}

double PlayerIncome::CurrentIdleMoneyLog() const {
    // 0 stands for "not computed yet", so a rate that really is 0 is computed again on each call.
    return m_CurrentIdleMoneyLog == 0 ? CurrentIdleMoney() : m_CurrentIdleMoneyLog;
}

double PlayerIncome::CurrentTapMoneyLog() const {
    return m_CurrentTapMoneyLog == 0 ? CurrentTapMoney() : m_CurrentTapMoneyLog;
}

double PlayerIncome::GetInstantCount(int seconds) const {
    return CurrentIdleMoney() * seconds;
}

double PlayerIncome::GetInstantReward(int seconds) {
    const double amount = GetInstantCount(seconds);
    Player().ChangeMoney(true, amount);
    return amount;
}

void PlayerIncome::SetRate(double rate) {
    // Stored before the event goes out, so that listeners read the new rate.
    m_CurrentIdleMoneyCache = rate;
    Events().FireNow(&Player(), IdleMoneyChangedEventArgs::Create());
}

void PlayerIncome::RefreshCacheValue() {
    // A hold pays the tap rate only while the battery has charge left.
    SetRate(m_InTouching && m_CurrentBatteryProgress > 0 ? CurrentTapMoney() : CurrentIdleMoney());
}

void PlayerIncome::ChangeIdleMoneyCache(bool isTouching) {
    m_CurrentIdleMoneyCache = isTouching ? CurrentTapMoney() : CurrentIdleMoney();
    // Only a change of touch sets the wait; repeated calls with the same state leave it running.
    // After a release the wait makes the next battery tick end the hold and report it.
    if (isTouching != m_InTouching) {
        m_ChargeBatteryRemainTime = isTouching ? 0 : kWaitAfterRelease;
    }
    m_InTouching = isTouching;
}

void PlayerIncome::InitDoubleIncomeFlags() {
    m_IdleDoubleTime = Settings().GetBool(Keys::UserDoubleIdleTime, false);
    m_TapDoubleTime = Settings().GetBool(Keys::UserDoubleTapTime, false);
}

void PlayerIncome::UseDoubleIdleTime(bool isStart) {
    m_IdleDoubleTime = isStart;
    Settings().SetBool(Keys::UserDoubleIdleTime, isStart);
    RefreshCacheValue();
}

void PlayerIncome::UseDoubleTapTime(bool isStart) {
    m_TapDoubleTime = isStart;
    Settings().SetBool(Keys::UserDoubleTapTime, isStart);
    RefreshCacheValue();
}

bool PlayerIncome::IsUsingAlpaca() const {
    return Settings().GetBool(Keys::UserAlpaca(), false);
}

void PlayerIncome::SetIsUsingAlpaca(bool value) {
    Settings().SetBool(Keys::UserAlpaca(), value);
}

bool PlayerIncome::IsAlpacaPopup() const {
    return Settings().GetBool(Keys::UserAlpacaPopup(), false);
}

void PlayerIncome::SetIsAlpacaPopup(bool value) {
    Settings().SetBool(Keys::UserAlpacaPopup(), value);
}

bool PlayerIncome::IsAlpacaUnlocked() const {
    return Settings().GetBool(Keys::UserUnlockAlpaca, false);
}

void PlayerIncome::SetIsAlpacaUnlocked(bool value) {
    Settings().SetBool(Keys::UserUnlockAlpaca, value);
}

void PlayerIncome::StartCalculatingIncome() {
    m_HasInit = true;
    m_StartCalculatingIncome = true;
}

void PlayerIncome::StopCalculatingIncome() {
    m_StartCalculatingIncome = false;
    // Money earned since the last credit is dropped, and the next start begins a full period.
    m_OneSecondEarnMoneyCache = 0;
    m_AddIdleMoneyRemainTime = kCreditPeriod;
}

void PlayerIncome::RestartIncomeOnNewMap() {
    RefreshCacheValue();
    m_OneSecondEarnMoneyCache = 0;
    m_CurrentBatteryProgress = 1;
}

void PlayerIncome::TickIncome(float deltaTime) {
    // At a rate of 10, four steps of 0.25 seconds gather 2.5 each, and the fourth credits 10. A
    // rate that changes in between counts only from its own step on.
    m_OneSecondEarnMoneyCache += m_CurrentIdleMoneyCache * deltaTime;
    m_AddIdleMoneyRemainTime -= deltaTime;
    m_AddIdleFanRemainTime -= deltaTime;
    if (m_AddIdleMoneyRemainTime <= kTimeTolerance || m_RefreshMoneyImmediately) {
        // Emptied even while IsPause is set, so the dropped money does not turn up later.
        const double earned = std::exchange(m_OneSecondEarnMoneyCache, 0);
        m_AddIdleMoneyRemainTime = kCreditPeriod;
        m_RefreshMoneyImmediately = false;
        if (!IsPause) {
            Player().ChangeMoney(true, earned);
        }
    }
    if (m_AddIdleFanRemainTime <= kTimeTolerance) {
        m_AddIdleFanRemainTime = kCreditPeriod;
        // Fans come as one whole second's worth per period, whatever the length of the step, and
        // are not gathered like money.
        Player().SetCurrentFansCount(Player().CurrentFansCount() + Player().CurrentFansAdditionCache());
    }
    TickBattery(deltaTime);
}

void PlayerIncome::InitBattery() {
    m_CurrentBatteryProgress = 1;
    m_BatteryUseTime = GameComponentCenter::Config->GetFloat(Constant::DefaultConfig::BatteryUseTime);
    m_BatteryChargeTime = GameComponentCenter::Config->GetFloat(Constant::DefaultConfig::BatteryChargeTime);
}

void PlayerIncome::RefillBattery() {
    m_ChargeBatteryRemainTime = 0;
    m_CurrentBatteryProgress = 1;
}

float PlayerIncome::GetChargeProgress(float deltaTime) const {
    const float chargeTime = BuffValue(m_BatteryChargeTime, TypeOfCollection::BatteryCapacityUp);
    // The capacity buff stretches charging as it stretches use, and the recovery buff shortens it.
    // If the buffed charge time is 10 seconds and recovery turns 1 into 2, a full charge takes 5
    // seconds and a step of 0.5 adds 0.1.
    return deltaTime / (chargeTime / BuffValue(1, TypeOfCollection::BatteryRecoverUp));
}

float PlayerIncome::GetBatteryConsumeProgress(float deltaTime) const {
    return deltaTime / BuffValue(m_BatteryUseTime, TypeOfCollection::BatteryCapacityUp);
}

void PlayerIncome::TickBattery(float deltaTime) {
    // One branch runs per step, and the order matters: the wait comes before the forced recharge,
    // and both come before the hold, so a finger still on the screen drains nothing until they are
    // over.
    if (m_ChargeBatteryRemainTime > 0) {
        EndHold();
        m_ChargeBatteryRemainTime = std::max(0.0F, m_ChargeBatteryRemainTime - deltaTime);
    } else if (m_ChargeBatteryCanUseTime > 0) {
        TickForcedRecharge(deltaTime);
    } else if (m_InTouching) {
        TickHold(deltaTime);
    } else if (m_CurrentBatteryProgress < 1) {
        m_CurrentBatteryProgress = std::min(1.0F, m_CurrentBatteryProgress + GetChargeProgress(deltaTime));
    }
}

void PlayerIncome::TickForcedRecharge(float deltaTime) {
    m_ChargeBatteryCanUseTime = std::max(0.0F, m_ChargeBatteryCanUseTime - deltaTime);
    m_CurrentBatteryProgress += GetChargeProgress(deltaTime);
    // std::max returns exactly 0 at the end, so the comparison is reliable. A finger that stayed
    // down gets the tap rate back here without a new touch.
    if (m_ChargeBatteryCanUseTime == 0 && m_InTouching) {
        SetRate(CurrentTapMoney());
    }
}

void PlayerIncome::TickHold(float deltaTime) {
    m_ChargeBatteryRealUseTime += deltaTime;
    // Full seconds are reported as they pass and the rest by EndHold: a hold of 2.4 seconds sends
    // 1, 1 and then about 0.4 marked as the last.
    if (m_ChargeBatteryRealUseTime >= kHoldEventPeriod - kTimeTolerance) {
        m_ChargeBatteryRealUseTime = 0;
        Events().FireNow(&Player(), HoldScreenEventArgs::Create(kHoldEventPeriod, false));
    }
    // The drink spares the battery, but the hold events above still go out.
    if (Player().IsToolInUse(EnumTools::EnergyDrink)) {
        return;
    }
    m_CurrentBatteryProgress -= GetBatteryConsumeProgress(deltaTime);
    if (m_CurrentBatteryProgress <= 0) {
        RunOutOfBattery();
    }
}

void PlayerIncome::RunOutOfBattery() {
    // m_InTouching stays set, which lets the forced recharge resume the hold. Until then a
    // continued hold earns the idle rate for about a second: 0.5 of waiting and 0.5 of recharging.
    m_CurrentBatteryProgress = 0;
    m_ChargeBatteryRemainTime = kWaitWhenEmpty;
    m_ChargeBatteryCanUseTime = kForcedRecharge;
    m_CurrentIdleMoneyCache = CurrentIdleMoney();
    EndHold();
    Events().Fire(&Player(), UseOutOfBatteryEventArgs::Create());
    Events().FireNow(&Player(), IdleMoneyChangedEventArgs::Create());
    Player().AddUseOutOfBatteryCount();
    BehaviorTrackerUtil::TrackBatteryDeadEvent();
}

void PlayerIncome::EndHold() {
    // Clearing the time while reading it makes repeated calls harmless: the wait calls this in
    // every step, but only the first has anything to report.
    if (const float held = std::exchange(m_ChargeBatteryRealUseTime, 0.0F); held > 0) {
        Events().FireNow(&Player(), HoldScreenEventArgs::Create(held, true));
    }
}

}  // namespace kelvario
