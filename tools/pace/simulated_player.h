#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "data/data_enums.h"

namespace kelvario {

class Driver;

// How the player that the balance is planned for plays: holds the screen for part of the time, pays nothing, watches
// no ads, and puts the phone away between sittings.
struct PlayerHabits {
    double holdShare = 0.5;
    double pressSeconds = 6;
    double sittingMinutes = 20;
    double breakMinutes = 60;
    // Whether it goes into the live events that the service offers.
    bool joinsEvents = true;
    // Of play, over the whole run: a balance that stalls ends in an error, not in a run without end.
    double limitHours = 40;
};

// What one map took that player.
struct MapPace {
    int mapId = 0;
    double playMinutes = 0;  // with the phone in hand
    int sittings = 0;
    double longestWaitSeconds = 0;  // with nothing to buy on the map although it was not finished
    double firstUpgradeSeconds = -1;
};

// Plays the real game through the driver by taps, as that player would: presses the studio, catches donations,
// buys what the money allows from the upgrade lists, claims tasks and fans' rewards, opens chests, lets stories play,
// moves on when the map is finished, and joins each live event until its map is finished too. It reads the player's
// state only to decide and to measure, never to change it.
class SimulatedPlayer {
public:
    // The game has been launched; the player starts wherever it stands.
    SimulatedPlayer(Driver& driver, PlayerHabits habits = {});

    // Plays until the player has moved past map `lastMapId`, and returns what each map took. Throws PlayError when
    // the game cannot be played on or the limit of hours runs out.
    std::vector<MapPace> PlayThrough(int lastMapId);

    // Keeps playing on after the career, coming back for each live event, until `count` event maps are finished.
    // Throws PlayError when that does not happen within the limit of hours.
    void PlayEvents(int count);

    // Called after each map with its figures, and after each event map whether it was finished in its season or not.
    std::function<void(const MapPace&)> onMapFinished;
    std::function<void(const MapPace&, bool finished)> onEventPlayed;

private:
    void PlayOneRound();
    void Advance(double seconds);
    void SampleOneSecond();
    void NoteFirstUpgrade();
    void FinishMapIfChanged();

    void CloseWhatCovers();
    bool HandleTopForm(std::string_view form);
    void CatchDonations();
    void BuyUpgrades();
    void BuyFromList(EnumUpgradeType type);
    void ClaimTasks();
    void ClaimFans();
    void OpenChests();
    void MoveOnIfFinished();
    void TakeABreak();
    void JoinTheEvent();
    void PlayInTheEvent();
    void LeaveTheEvent(bool finished);
    void GoHome();

    bool TapOnMainView(std::string_view target);
    bool TryTap(std::string_view target);
    bool AnythingToBuy() const;
    bool AnythingLeftOnMap() const;
    int AffordableOfType(EnumUpgradeType type) const;

    Driver& m_Driver;
    PlayerHabits m_Habits;
    MapPace m_Current;
    std::vector<MapPace> m_Finished;
    double m_PlaySeconds = 0;
    double m_MapStartSeconds = 0;
    double m_SittingStartSeconds = 0;
    double m_WaitSeconds = 0;
    double m_NextChoresSeconds = 0;
    int m_UpgradesOnMap = 0;
    bool m_CareerDone = false;
    // The event map being played, and when its entry was last looked at.
    MapPace m_Event;
    double m_EventStartSeconds = 0;
    double m_NextEventLookSeconds = 0;
    std::int64_t m_NextSeasonLook = 0;
    std::vector<int> m_EventsFinished;
};

}  // namespace kelvario
