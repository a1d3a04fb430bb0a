#pragma once
// Small K-map values and primes shared by the K-map solver's and the K-map window's tests.

#include "pelicor/core/kmap_solver.h"

#include <initializer_list>
#include <string>

namespace pelicor::testing {

// A 16-character values text with "1" at the given rows and fill elsewhere.
inline std::string rows(std::initializer_list<int> ones, char fill = '0') {
    std::string v(16, fill);
    for (int r : ones) v[static_cast<std::size_t>(r)] = '1';
    return v;
}

// A prime from its literals, the most significant variable first.
inline KMapPrime prime(std::initializer_list<int> literals) {
    KMapPrime p;
    std::size_t i = 0;
    for (int l : literals) p.literals[i++] = l;
    return p;
}

}  // namespace pelicor::testing
