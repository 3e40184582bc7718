#pragma once

#include <limits>

#include "data/modules/data_base.h"
#include "data/rows/map_rows.h"
#include "data/vector2_double.h"

namespace kelvario {

// The fans milestones of the active world. Past the end of the table, further ones are made up as they are needed.
class DataUnlockFansReward final : public TableModule<DRUnlockFansReward> {
public:
    // Stands for a threshold where there is none.
    static constexpr double kOutOfReach = std::numeric_limits<double>::max();

    // Moves `curStage` on to the first threshold above `fansCount` (0 stands for the player's fans), and returns the
    // rate that fills that stage in its time.
    double GetFansAddPerSecond(Vector2Double& curStage, double fansCount);
    static double CalculateNextFansNumber(const DRUnlockFansReward& lastDataRow);
    // The threshold so many stages ahead of the player's fans; 1 is the next one.
    double CalculateFansNumber(int stage);

    // The bar of the next reward to claim runs from x to y. Where there is no such reward, y is out of reach.
    Vector2Double GetCurrentFansProgress(int& rewardTime);
    // Pays so many seconds of idle income for the next reward, and returns the money.
    double ClaimFansReward(int time);
    int GetCurrentStageReward() const;

private:
    std::string TableName() const override { return PerWorld("UnlockFansReward"); }

    // Null if the thresholds run out of numbers before that index.
    RowPtr<DRUnlockFansReward> StageAt(std::int64_t index);
};

}  // namespace kelvario
