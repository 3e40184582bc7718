#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

namespace kelvario {

// Chooses what the blogger does next: gestures and pauses in turn, at random, and no gesture again too soon. The names
// of her clips say what each is: "ds" or "ss" for the set, then "dj" for a pause, "pt" for a gesture, "ts" for a
// special.
class GestureRotation {
public:
    GestureRotation() = default;
    explicit GestureRotation(const std::vector<std::string>& clipNames);

    // A gesture, a pause, another gesture if one has rested enough, and another pause.
    std::vector<std::string> NextCycle();
    // The clip that ends the present cycle.
    const std::string& LastAnimationName() const { return _lastAnimationName; }
    // Empty if she has none.
    std::string PickSpecial() const;

private:
    using Names = std::vector<std::string>;
    using NameSets = std::array<Names, 2>;

    std::string TakeGesture(Names& candidates);

    NameSets _idleNames;
    NameSets _normalNames;
    NameSets _specialNames;
    std::map<std::string, int> _lastAnimation;  // for how many more cycles each gesture rests
    std::string _lastAnimationName;
};

}  // namespace kelvario
