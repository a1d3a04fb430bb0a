#pragma once
// The suite's random numbers: seeded from the clock once, like the legacy programs' start-up.

#include <cstdint>
#include <random>

namespace corvessa {

class RandomSource {
public:
    RandomSource();  // seeded from the clock
    explicit RandomSource(std::uint64_t seed) : engine_(seed) {}
    int below(int n);  // 0 <= value < n; 0 when n <= 0
    double unit();     // 0 <= value < 1

private:
    std::mt19937_64 engine_;
};

}  // namespace corvessa
