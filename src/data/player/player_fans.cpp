/*
 * Keeps the fan count in a cache over the saved value, filled on the first read and written
 * through on each accepted change. The fan rate and the next threshold are worked out together and
 * stay as they are until SetFansAdditionCache runs again.
 */
#include "data/player/player_fans.h"

#include <algorithm>

#include "data/modules/data_unlock_fans_reward.h"
#include "data/player/player_support.h"
#include "util/text/double_extension.h"

namespace kelvario {

double PlayerFans::CurrentFansCount() const {
    if (!m_CurrentFansCount) {
        m_CurrentFansCount = LoadAmount(Keys::UserCurrentFansCount());
    }
    return *m_CurrentFansCount;
}

void PlayerFans::SetCurrentFansCount(double fans) {
    // NaN or infinity would spoil every later sum, so the old count stands.
    if (!std::isfinite(fans)) {
        return;
    }
    // Taken before the cache is overwritten: going from 100 to 120 sends 20.
    const double change = fans - CurrentFansCount();
    m_CurrentFansCount = fans;
    Settings().SetDouble(Keys::UserCurrentFansCount(), fans);
    if (Player().IsCalculatingIncome()) {
        Events().FireNow(&Player(), UserFansChangedEventArgs::Create(change));
    }
}

std::string PlayerFans::CurrentFansCountText() const {
    return DoubleExtension::MinifyFormat(std::floor(CurrentFansCount()));
}

void PlayerFans::SetFansAdditionCache() {
    m_RealFanStage = {};
    m_CurrentFansAddCache = DataOf<DataUnlockFansReward>().GetFansAddPerSecond(m_RealFanStage, 0);
}

int PlayerFans::FansRewardStage() const {
    return std::max(0, Settings().GetInt(Keys::UserFansRewardStage(), 0));
}

void PlayerFans::SetFansRewardStage(int stage) {
    Settings().SetInt(Keys::UserFansRewardStage(), stage);
    Settings().Save();
    Events().Fire(&Player(), UserFansChangedEventArgs::Create(0.0));
}

}  // namespace kelvario
