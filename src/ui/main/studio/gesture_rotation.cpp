/*
 * Sorts clip names by prefix and deals them out at random in short cycles. NextCycle draws from
 * the first set of gestures and pauses, and keeps a count of resting cycles for each gesture it
 * has dealt. It also remembers the cycle's last clip, by which the caller can tell when to ask for
 * more.
 */
#include "ui/main/studio/gesture_rotation.h"

#include <algorithm>
#include <iterator>

#include "engine/core/random.h"

namespace kelvario {
namespace {

constexpr int kRestCycles = 2;
// Dancing is the most striking gesture, so it rests longer.
constexpr std::string_view kDance = "dajiepai";
constexpr int kDanceRestCycles = 4;

std::vector<std::string> StartingWith(const std::vector<std::string>& names, std::string_view prefix) {
    std::vector<std::string> matching;
    std::ranges::copy_if(names, std::back_inserter(matching), [&](auto& name) { return name.starts_with(prefix); });
    return matching;
}

// Needs at least one name, which both callers check. The name is removed from the list, so one
// cycle does not draw it twice.
std::string TakeAny(std::vector<std::string>& names) {
    std::string name = Random::Pick(names);
    std::erase(names, name);
    return name;
}

}  // namespace

GestureRotation::GestureRotation(const std::vector<std::string>& clipNames)
    : _idleNames{StartingWith(clipNames, "ds_dj"), StartingWith(clipNames, "ss_dj")},
      _normalNames{StartingWith(clipNames, "ds_pt"), StartingWith(clipNames, "ss_pt")},
      _specialNames{StartingWith(clipNames, "ds_ts"), StartingWith(clipNames, "ss_ts")} {}

std::vector<std::string> GestureRotation::NextCycle() {
    Names candidates = _normalNames.front();
    // Filtering comes before the counts go down, so a rest of 2 means two full cycles without the
    // gesture: dealt in cycle 1, it is held back in 2 and 3 and free again in 4. A dance dealt in
    // cycle 1 returns in 6 at the earliest.
    std::erase_if(candidates, [&](const std::string& name) { return _lastAnimation[name] > 0; });
    for (auto& [name, rest] : _lastAnimation) {
        rest = std::max(rest - 1, 0);
    }

    Names pauses = _idleNames.front();
    Names cycle;
    for (int half = 0; half < 2; ++half) {
        if (!candidates.empty()) {
            cycle.push_back(TakeGesture(candidates));
        }
        if (!pauses.empty()) {
            // With two or more pauses the halves get different ones; a single pause serves for
            // both.
            cycle.push_back(_idleNames.front().size() > 1 ? TakeAny(pauses) : pauses.front());
        }
    }
    _lastAnimationName = cycle.empty() ? std::string() : cycle.back();
    return cycle;
}

std::string GestureRotation::TakeGesture(Names& candidates) {
    std::string name = TakeAny(candidates);
    _lastAnimation[name] = name.find(kDance) != std::string::npos ? kDanceRestCycles : kRestCycles;
    return name;
}

std::string GestureRotation::PickSpecial() const {
    const Names& names = Random::Pick(_specialNames);
    return names.empty() ? std::string() : Random::Pick(names);
}

}  // namespace kelvario
