#pragma once

// The sound card. Until it is opened, and on a machine without one, audio sources play silently.
namespace kelvario::Audio {

// Returns at once; the device is opened in the background. Call it after the window has been made.
void OpenDevice();
// Call it before the window goes.
void CloseDevice();
// Holds all sound while the game is minimised.
void SetSuspended(bool isSuspended);

}  // namespace kelvario::Audio
