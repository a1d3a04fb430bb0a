#include "common/model/random_source.h"

#include <chrono>

namespace corvessa {

RandomSource::RandomSource()
    : engine_(
          static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count())) {}

int RandomSource::below(int n) {
    if (n <= 0) return 0;
    return std::uniform_int_distribution<int>(0, n - 1)(engine_);
}

double RandomSource::unit() {
    return std::uniform_real_distribution<double>(0.0, 1.0)(engine_);
}

}  // namespace corvessa
