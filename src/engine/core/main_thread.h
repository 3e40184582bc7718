#pragma once

#include <functional>

#include "engine/core/handle.h"

// Hands work to the main thread, which runs it at the start of its next frame, in the order it was posted.
namespace kelvario::MainThread {

void Post(std::function<void()> action);

// The work is dropped when its owner has ended by then.
void Post(Owner owner, std::function<void()> action);

// Runs what was posted before this call. For the engine.
void Drain();

}  // namespace kelvario::MainThread
