#pragma once

#include <cstdint>

namespace kelvario {

// What a world earns while the player is away from it. Leaving stores a time stamp. Coming back takes the absence in
// exactly once: its seconds and money join the saved, unclaimed amounts, and the stamp is cleared.
class PlayerOffline {
public:
    // What the clock read when the game last left this world; 0 without a stamp.
    std::int64_t GetBackgroundTimeStamp() const;
    // After a clock set back: a stamp ahead of the clock moves back to it, as the boosters' saved ends have, so that
    // a later look at the stamp takes the setback off no second time.
    void MoveStampBackTo(std::int64_t now);
    // Seconds since the stamp; 0 without one.
    std::int64_t GetActualOfflineTime() const;
    // The part of those that earns: nothing of a short absence, and no more than the cap.
    std::int64_t GetCurOfflineTime(bool forceRefresh = false) const;
    std::int64_t GetOfflineMaxTime() const;

    // The unclaimed amounts. `forceRefresh` first takes in an absence that is still open.
    std::int64_t GetTotalOfflineTime(bool forceRefresh = false);
    double GetOfflineRewardCount(bool forceRefresh = false);

    // Takes the absence in and, if anything is unclaimed, shows the offline page.
    bool CheckOfflineReward();
    void ClaimOfflineReward(double num);
    void ClearEventOfflineData();

protected:
    void StampPause();
    void NoteResume() { m_Presence = Presence::Playing; }
    void StampFocusLoss();
    void NoteFocusReturn();
    // The game runs on without the focus. That is playing time, so the stamp has to move along with it.
    void KeepUnfocusedStampFresh();

private:
    enum class Presence { Playing, Unfocused, Paused };

    void Stamp();
    void TakeInAbsence();
    double SimulateAbsence(std::int64_t seconds);

    Presence m_Presence = Presence::Playing;
};

}  // namespace kelvario
