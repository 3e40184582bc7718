/*
 * Forwards to the static factories of Timer, taking the owner as the first argument where Timer
 * takes it last. Nothing is stored here: a caller gets the same shared pointer that Timer returns.
 * The arguments are passed on by position, so a change to a parameter list of Timer has to be
 * followed here.
 */
#include "util/time/timer.h"

namespace kelvario::TimerExtensions {

std::shared_ptr<DelayTimer> DelayAction(Owner owner, float duration, Action onComplete, UpdateAction onUpdate,
                                        bool useRealTime) {
    return Timer::DelayAction(duration, onComplete, onUpdate, useRealTime, owner);
}

std::shared_ptr<DelayFrameTimer> DelayFrameAction(Owner owner, int frame, Action onComplete, UpdateAction onUpdate) {
    return Timer::DelayFrameAction(frame, onComplete, onUpdate, owner);
}

// A callback as the third argument selects this overload, and Timer is then given neither a count
// nor an onFinished callback.
std::shared_ptr<LoopTimer> LoopAction(Owner owner, float interval, Action onComplete, UpdateAction onUpdate,
                                      bool useRealTime, bool executeOnStart) {
    return Timer::LoopAction(interval, onComplete, onUpdate, useRealTime, executeOnStart, owner);
}

std::shared_ptr<LoopTimer> LoopAction(Owner owner, float interval, int count, Action onComplete, UpdateAction onUpdate,
                                      Action onFinished, bool useRealTime, bool executeOnStart) {
    // onComplete and onFinished are both of type Action, so the compiler would accept them in the
    // wrong order; onUpdate has to stay between them.
    return Timer::LoopAction(interval, count, onComplete, onUpdate, onFinished, useRealTime, executeOnStart, owner);
}

std::shared_ptr<DelayTimer> PersistenceDelayAction(Owner owner, float duration, Action onComplete,
                                                   UpdateAction onUpdate, bool useRealTime) {
    return Timer::PersistenceDelayAction(duration, onComplete, onUpdate, useRealTime, owner);
}

std::shared_ptr<DelayFrameTimer> PersistenceDelayFrameAction(Owner owner, int frame, Action onComplete,
                                                             UpdateAction onUpdate) {
    return Timer::PersistenceDelayFrameAction(frame, onComplete, onUpdate, owner);
}

std::shared_ptr<LoopTimer> PersistenceLoopAction(Owner owner, float interval, Action onComplete, UpdateAction onUpdate,
                                                 bool useRealTime, bool executeOnStart) {
    return Timer::PersistenceLoopAction(interval, onComplete, onUpdate, useRealTime, executeOnStart, owner);
}

std::shared_ptr<LoopTimer> PersistenceLoopAction(Owner owner, float interval, int count, Action onComplete,
                                                 UpdateAction onUpdate, Action onFinished, bool useRealTime,
                                                 bool executeOnStart) {
    // useRealTime and executeOnStart are neighbouring bools, and swapping them would compile
    // without a word and change both the clock setting and the start.
    return Timer::PersistenceLoopAction(interval, count, onComplete, onUpdate, onFinished, useRealTime, executeOnStart,
                                        owner);
}

}  // namespace kelvario::TimerExtensions
