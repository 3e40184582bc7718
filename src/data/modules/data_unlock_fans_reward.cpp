/*
 * Works out fan milestones and the rewards for reaching them. Most lookups go through StageAt,
 * which appends rows to the loaded table until the wanted index exists, so a mere question can
 * make the table grow. The stage reached by fans and the number of claimed rewards are separate
 * counters of the player.
 */
#include "data/modules/data_unlock_fans_reward.h"

#include <algorithm>
#include <limits>

#include "data/player/player_support.h"

namespace kelvario {

RowPtr<DRUnlockFansReward> DataUnlockFansReward::StageAt(std::int64_t index) {
    while (!Rows().empty() && index >= std::ssize(Rows())) {
        DRUnlockFansReward next = *Rows().back();
        // The rest of the new row, such as its times, is carried over from the last one.
        next.Id = SaturatingSum(next.Id, 1);
        next.FansNumber = CalculateNextFansNumber(next);
        // Ends the growth once the numbers stop rising, overflow, or the id is already taken.
        // Without this the loop could add rows for ever.
        if (!std::isfinite(next.FansNumber) || next.FansNumber <= Rows().back()->FansNumber || FindRow(next.Id)) {
            return nullptr;
        }
        Table()->AddDataRow(next);
    }
    return index >= 0 && index < std::ssize(Rows()) ? Rows()[static_cast<std::size_t>(index)] : nullptr;
}

double DataUnlockFansReward::GetFansAddPerSecond(Vector2Double& curStage, double fansCount) {
    const double fans = fansCount == 0 ? Player().CurrentFansCount() : fansCount;
    double passed = 0;
    int index = Numbers::ToInt(curStage.x);
    RowPtr<DRUnlockFansReward> stage = StageAt(index);
    while (stage && fans >= stage->FansNumber) {
        passed = stage->FansNumber;
        stage = StageAt(++index);
    }
    // x becomes the index of the first threshold not yet reached, and y the threshold itself.
    curStage = {static_cast<double>(index), stage ? stage->FansNumber : kOutOfReach};
    return stage && stage->NeedTime > 0 ? (stage->FansNumber - passed) / static_cast<double>(stage->NeedTime) : 0;
}

// The steps look round at any size: 1M, 2M ... 10M, 15M ... 100M, 110M ... 1B, 2B.
double DataUnlockFansReward::CalculateNextFansNumber(const DRUnlockFansReward& lastDataRow) {
    constexpr std::array kTenthsOfMagnitude{10.0, 5.0, 1.0};
    // Zero and negative numbers have no logarithm. Returned unchanged, they make StageAt stop.
    if (lastDataRow.FansNumber <= 0) {
        return lastDataRow.FansNumber;
    }
    const int digits = std::max(0, Numbers::ToInt(std::log10(lastDataRow.FansNumber)));
    // The step repeats every three digits. 5M has digits 6 and adds 10 tenths of 1M, giving 6M;
    // 10M has digits 7 and adds 5 tenths of 10M, giving 15M; 100M has digits 8 and adds one tenth,
    // giving 110M.
    const double tenths = kTenthsOfMagnitude[static_cast<std::size_t>(digits) % kTenthsOfMagnitude.size()];
    return lastDataRow.FansNumber + tenths * std::pow(10.0, digits - 1);
}

double DataUnlockFansReward::CalculateFansNumber(int stage) {
    const auto row = StageAt(Numbers::ToInt<std::int64_t>(Player().RealFanStage().x + stage - 1));
    return row ? row->FansNumber : kOutOfReach;
}

Vector2Double DataUnlockFansReward::GetCurrentFansProgress(int& rewardTime) {
    const int claimed = Player().FansRewardStage();
    // The count of claimed rewards is also the index of the next one. With none claimed, the index
    // before it is -1, which gives null, and the bar starts at 0.
    const auto next = StageAt(claimed);
    const auto last = StageAt(claimed - 1);
    rewardTime = next ? Numbers::ToInt(next->RewardsTime) : 0;
    return {last ? last->FansNumber : 0, next ? next->FansNumber : kOutOfReach};
}

double DataUnlockFansReward::ClaimFansReward(int time) {
    const int stage = SaturatingSum(Player().FansRewardStage(), 1);
    Player().SetFansRewardStage(stage);
    const double amount = Player().GetInstantReward(time);
    // The stage has been saved as claimed, so its money has to be saved with it.
    Settings().Save();
    Events().FireNow(this, UserClaimFansRewardEventArgs::Create());
    BehaviorTrackerUtil::TrackClaimFansRewardEvent(stage, amount);
    return amount;
}

int DataUnlockFansReward::GetCurrentStageReward() const {
    // Being const, this cannot extend the table, so past its last row the answer is 0.
    const auto row = std::ranges::find_if(
        Rows(), [claimed = Player().FansRewardStage()](const auto& stage) { return stage->Id > claimed; });
    return row == Rows().end() ? 0 : Numbers::ToInt((*row)->RewardsTime);
}

}  // namespace kelvario
