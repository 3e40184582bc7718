#pragma once

namespace kelvario {
class Driver;
}

// Moves a player along the career for the tools that need a studio further on: levels are bought for nothing, and the
// next map is reached by the dial, as a player reaches it.
namespace kelvario::Career {

// The last map of the career.
constexpr int kLastMap = 13;

// Buys levels of every item of the loaded map until each shows that stage or its last.
void BuyUpToStage(int stage);
// Buys every level of the loaded map.
void FinishMap();
bool IsMapFinished();

// The studio is on top and takes a hold.
bool IsStudioUncovered(const Driver& driver);

// Closes whatever page, story or guide lies above the main view, the way a player would.
void CloseWhatCovers(Driver& driver);
// Waits until the given map is loaded and its change has played; throws PlayError if another map is.
void WaitForTheMap(Driver& driver, int map);
// Goes on from a finished map, whose studio shows it, to the next one by the dial.
void TurnTheDial(Driver& driver);
// Finishes the loaded map, launches again so that the studio shows it, and turns the dial.
void MoveToNextMap(Driver& driver);

}  // namespace kelvario::Career
