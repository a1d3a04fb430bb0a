/*
 * Computes orders of a cover's cube indices: by part weight, by size and then distance from the
 * largest cube, or a seeded shuffle of the weight order. Each result is a permutation of 0 to
 * size() - 1, and stable sorts keep lower indices first among ties.
 */
#include "torvex/cube_order.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

namespace torvex {

namespace {

// Counts every set bit, so a "-" input adds two and each output adds one.
int cubeSize(const Space& s, const Word* c) {
    int p = 0;
    for (int k = 0; k < s.words(); ++k) p += std::popcount(c[k]);
    return p;
}

// Indices of the cubes, largest first.
std::vector<std::size_t> largestFirst(const Space& s, const Cover& f) {
    std::vector<std::size_t> order(f.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::vector<int> size(f.size());
    for (std::size_t i = 0; i < f.size(); ++i) size[i] = cubeSize(s, f[i]);
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return size[a] > size[b]; });
    return order;
}

// Each cube's weight: over its parts, how many cubes of f share the part. Light cubes are unusual
// ones that other cubes are unlikely to cover.
std::vector<long> partWeights(const Space& s, const Cover& f) {
    // One counter per bit position of a cube. Example: if three cubes allow value 1 at some input,
    // that column is 3, and each of those cubes gains 3 from it.
    std::vector<long> column(static_cast<std::size_t>(s.words()) * 64, 0);
    for (std::size_t i = 0; i < f.size(); ++i)
        for (int k = 0; k < s.words(); ++k) {
            Word x = f[i][k];
            while (x) {
                ++column[static_cast<std::size_t>(k * 64 + std::countr_zero(x))];
                x &= x - 1;
            }
        }
    std::vector<long> weight(f.size(), 0);
    for (std::size_t i = 0; i < f.size(); ++i)
        for (int k = 0; k < s.words(); ++k) {
            Word x = f[i][k];
            while (x) {
                weight[i] += column[static_cast<std::size_t>(k * 64 + std::countr_zero(x))];
                x &= x - 1;
            }
        }
    return weight;
}

}  // namespace

std::vector<std::size_t> byWeight(const Space& s, const Cover& f, bool heaviestFirst) {
    std::vector<long> weight = partWeights(s, f);
    std::vector<std::size_t> order(f.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return heaviestFirst ? weight[a] > weight[b] : weight[a] < weight[b];
    });
    return order;
}

// The largest cube first, then the others by their distance from it, nearest first.
std::vector<std::size_t> aroundLargest(const Space& s, const Cover& f) {
    std::vector<std::size_t> order = largestFirst(s, f);
    // With two cubes or fewer, there is nothing to reorder after the first.
    if (order.size() < 3) return order;
    const Word* first = f[order[0]];
    std::vector<int> dist(f.size());
    for (std::size_t i = 0; i < f.size(); ++i) dist[i] = s.distance(first, f[i]);
    // The sort starts after the largest cube, so it stays first even when other cubes also lie at
    // distance 0 from it.
    std::stable_sort(order.begin() + 1, order.end(),
                     [&](std::size_t a, std::size_t b) { return dist[a] < dist[b]; });
    return order;
}

std::vector<std::size_t> reduceOrder(const Space& s, const Cover& f, int mode) {
    if (mode == 0) return byWeight(s, f, true);
    if (mode == 1) return aroundLargest(s, f);
    std::vector<std::size_t> order = byWeight(s, f, true);
    // Modes 2 and up seed a xorshift generator from mode, so each mode gives its own fixed shuffle
    // of the heaviest-first order.
    std::uint64_t x = 0x9E3779B97F4A7C15ULL * static_cast<std::uint64_t>(mode);
    for (std::size_t i = order.size(); i > 1; --i) {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        // Swaps position i - 1 with a position below i, working from the back to the front.
        std::swap(order[i - 1], order[x % i]);
    }
    return order;
}

}  // namespace torvex
