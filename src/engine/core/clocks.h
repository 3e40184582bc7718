#pragma once

#include <cstdint>

// The time of the frames, in seconds. It stands still while the game is paused.
namespace kelvario::Time {

constexpr float kFixedDelta = 0.02f;

// The longest step of scaled time. It also bounds how many fixed steps one frame catches up on.
constexpr float kMaxDelta = 1.0f / 3.0f;

float Delta();
float RealDelta();
double Now();
double RealNow();
std::int64_t FrameCount();

float Scale();
void SetScale(float scale);

// Begins a frame and answers how many fixed steps are due in it. For the engine.
int Advance(double realDelta);

}  // namespace kelvario::Time

// The calendar's time. Any thread may read it.
namespace kelvario::WallClock {

std::int64_t UnixMilliseconds();
std::int64_t UnixSeconds();

// What to add to Unix seconds to get the local wall-clock time.
std::int64_t LocalOffsetSeconds();

// From here on the clock starts at this moment and moves only with the frames and through Advance.
void MakeVirtual(std::int64_t unixSeconds);
bool IsVirtual();

// Moves a virtual clock, also backwards.
void Advance(double seconds);

}  // namespace kelvario::WallClock
