#include "engine/core/random.h"

#include <random>

#include "engine/core/run_state.h"

namespace kelvario::Random {
namespace {

// The standard fixes this generator's output but not that of its distributions, so the ranges are made here.
struct Generator {
    std::mt19937_64 next{(std::uint64_t{std::random_device()()} << 32U) | std::random_device()()};
};

}  // namespace

void Seed(std::uint64_t seed) {
    RunState<Generator>().next.seed(seed);
}

std::uint64_t Bits() {
    return RunState<Generator>().next();
}

double Value() {
    constexpr unsigned kBitsBeyondMantissa = 11;
    return static_cast<double>(Bits() >> kBitsBeyondMantissa) * 0x1.0p-53;
}

int Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Bits() % span));
}

float Range(float min, float max) {
    return static_cast<float>(Range(double{min}, double{max}));
}

double Range(double min, double max) {
    return min + (max - min) * Value();
}

}  // namespace kelvario::Random
