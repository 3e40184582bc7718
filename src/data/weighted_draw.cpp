/*
 * Subtracts the weights in turn from a random share of their sum until it falls below 0: weights
 * 2, 0, 3 and a mark of 2.5 give index 2.
 */
#include "data/weighted_draw.h"

#include <algorithm>

#include "engine/core/random.h"

namespace kelvario {

std::optional<std::size_t> DrawWeighted(std::span<const int> weights) {
    double total = 0;
    for (const int weight : weights) {
        total += std::max(weight, 0);
    }
    double mark = Random::Value() * total;
    for (std::size_t index = 0; index < weights.size(); ++index) {
        mark -= std::max(weights[index], 0);
        if (mark < 0) {
            return index;
        }
    }
    return std::nullopt;
}

}  // namespace kelvario
