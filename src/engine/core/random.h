#pragma once

#include <cstdint>
#include <iterator>

// The game's only source of chance, so that equal seeds give equal runs. Main thread only.
namespace kelvario::Random {

// Without a seed every run differs.
void Seed(std::uint64_t seed);

std::uint64_t Bits();

// From 0 up to, but not including, 1.
double Value();

// From `min` up to, but not including, `max`; `min` when there is nothing between them.
int Range(int min, int max);
float Range(float min, float max);
double Range(double min, double max);

// One element of a list that is not empty.
template <class List>
decltype(auto) Pick(List&& list) {
    return *std::next(std::begin(list), Range(0, static_cast<int>(std::size(list))));
}

}  // namespace kelvario::Random
