#pragma once

#include "data/vector2_double.h"

#include <optional>
#include <string>

namespace kelvario {

// The fans of the active world: how many, how fast they come, and how many milestones have been claimed.
class PlayerFans {
public:
    double CurrentFansCount() const;
    void SetCurrentFansCount(double fans);
    std::string CurrentFansCountText() const;

    // Fans per second.
    double CurrentFansAdditionCache() const { return m_CurrentFansAddCache; }
    // x is the index of the next threshold, y that threshold.
    Vector2Double RealFanStage() const { return m_RealFanStage; }
    void SetFansAdditionCache();

    int FansRewardStage() const;
    void SetFansRewardStage(int stage);

protected:
    // The next read takes the fans of the world that is active then.
    void ForgetFans() { m_CurrentFansCount.reset(); }

private:
    mutable std::optional<double> m_CurrentFansCount;
    double m_CurrentFansAddCache = 0;
    Vector2Double m_RealFanStage;
};

}  // namespace kelvario
