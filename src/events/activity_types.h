#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace kelvario {

// The numbers of both enumerations are saved.
enum class TypeOfActivity { None = 1, Event = 2 };

enum class TypeOfActivityStates {
    None = 0,
    // Open on the server, but the player has not come far enough.
    Lock = 1,
    WarmUp = 2,
    Ongoing = 3,
    // The server's clock has confirmed the end; rewards can be claimed.
    ReadyToClose = 4,
    // The countdown has run out, and the server's clock is being asked.
    LocalTimeEnd = 5,
    // Too late to join.
    Deadline = 6,
};

// Pairs of an EnumRewardItem and a count.
using ActivityRewards = std::vector<std::pair<int, int>>;

constexpr std::string_view ToString(TypeOfActivity type) {
    return type == TypeOfActivity::Event ? "Event" : "None";
}

constexpr std::optional<TypeOfActivity> ParseActivityType(std::string_view name) {
    for (const TypeOfActivity type : {TypeOfActivity::None, TypeOfActivity::Event}) {
        if (name == ToString(type)) {
            return type;
        }
    }
    return std::nullopt;
}

}  // namespace kelvario
