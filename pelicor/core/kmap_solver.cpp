#include "pelicor/core/kmap_solver.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <deque>

namespace pelicor {

int KMapPrime::literalCount(int n) const {
    int count = 0;
    for (int i = 0; i < n && i < 4; ++i)
        if (literals[static_cast<std::size_t>(i)] != kKMapAbsent) ++count;
    return count;
}

std::vector<KMapPrime> KMapSolution::cover() const {
    std::vector<KMapPrime> out;
    if (constant != KMapConstant::None) return out;
    for (const auto& p : primes)
        if (p.selected) out.push_back(p);
    return out;
}

std::array<int, 16> kmapRowValues(const std::string& values, int n) {
    std::array<int, 16> out{};
    const int rows = 1 << std::clamp(n, 2, 4);
    for (int r = 0; r < 16; ++r) {
        const char c = r < static_cast<int>(values.size()) ? values[static_cast<std::size_t>(r)] : 'X';
        out[static_cast<std::size_t>(r)] = r >= rows ? 0 : c == '0' ? 0 : c == '1' ? 1 : kKMapAbsent;
    }
    return out;
}

bool kmapPrimeCovers(const KMapPrime& prime, int row, int n) {
    n = std::clamp(n, 0, 4);  // a prime holds four literals
    for (int i = 0; i < n; ++i) {
        const int literal = prime.literals[static_cast<std::size_t>(i)];
        const int bit = (row >> (n - 1 - i)) & 1;
        if (literal != kKMapAbsent && literal != bit) return false;
    }
    return true;
}

namespace {

struct Entry {
    std::array<int, 4> literals{kKMapAbsent, kKMapAbsent, kKMapAbsent, kKMapAbsent};
    bool combined = false;
};

using Table = std::vector<std::vector<Entry>>;  // groups of entries, no empty group

void dropEmptyGroups(Table& table) {
    table.erase(std::remove_if(table.begin(), table.end(), [](const auto& g) { return g.empty(); }),
                table.end());
}

std::vector<KMapPrime> primeImplicants(const std::array<int, 16>& value, int n) {
    const int rows = 1 << n;
    Table current(static_cast<std::size_t>(n + 1));
    for (int r = 0; r < rows; ++r) {
        if (value[static_cast<std::size_t>(r)] == 0) continue;
        Entry e;
        int ones = 0;
        for (int i = 0; i < n; ++i) {
            const int bit = (r >> (n - 1 - i)) & 1;
            e.literals[static_cast<std::size_t>(i)] = bit;
            ones += bit;
        }
        current[static_cast<std::size_t>(ones)].push_back(e);
    }
    dropEmptyGroups(current);

    std::vector<KMapPrime> primes;
    const auto appendUncombined = [&](const Table& table) {
        for (const auto& group : table)
            for (const auto& e : group)
                if (!e.combined) {
                    KMapPrime p;
                    p.literals = e.literals;
                    primes.push_back(p);
                }
    };
    for (int pass = 0; pass < 99 && current.size() >= 2; ++pass) {
        Table next(current.size());
        for (std::size_t f = 0; f + 1 < current.size(); ++f) {
            for (auto& a : current[f]) {
                for (auto& b : current[f + 1]) {
                    int differ = 0;
                    int at = 0;
                    for (int i = 0; i < n; ++i)
                        if (a.literals[static_cast<std::size_t>(i)] !=
                            b.literals[static_cast<std::size_t>(i)]) {
                            ++differ;
                            at = i;
                        }
                    if (differ != 1) continue;
                    a.combined = true;
                    b.combined = true;
                    Entry merged;
                    merged.literals = a.literals;
                    merged.literals[static_cast<std::size_t>(at)] = kKMapAbsent;
                    auto& group = next[f];
                    const bool known = std::any_of(group.begin(), group.end(), [&](const Entry& e) {
                        return e.literals == merged.literals;
                    });
                    if (!known) group.push_back(merged);
                }
            }
        }
        appendUncombined(current);
        dropEmptyGroups(next);
        current = std::move(next);
    }
    appendUncombined(current);
    return primes;
}

// The coverage state the greedy completion works on: bit p of rows[r] is set while prime p covers
// required row r and the row is still uncovered; bit p of selected marks a chosen prime. Kept as
// bit masks so that the snapshots of the alternative queue are cheap (a function of at most four
// variables has at most 13 prime implicants).
struct CoverState {
    std::vector<std::uint32_t> rows;
    std::uint32_t selected = 0;
};

struct Alternative {
    std::size_t prime = 0;
    CoverState snapshot;
};

void take(CoverState& s, std::size_t prime) {
    const std::uint32_t bit = 1u << prime;
    s.selected |= bit;
    for (auto& row : s.rows)
        if (row & bit) row = 0;
}

int uncoveredBy(const CoverState& s, std::size_t prime) {
    const std::uint32_t bit = 1u << prime;
    int count = 0;
    for (const auto row : s.rows)
        if (row & bit) ++count;
    return count;
}

void completeGreedily(CoverState& s, std::size_t primes, std::deque<Alternative>& queue) {
    for (;;) {
        int best = 0;
        std::vector<int> counts(primes);
        for (std::size_t p = 0; p < primes; ++p) {
            counts[p] = uncoveredBy(s, p);
            best = std::max(best, counts[p]);
        }
        if (best == 0) return;
        const CoverState before = s;
        bool first = true;
        std::size_t chosen = 0;
        for (std::size_t p = 0; p < primes; ++p) {
            if (counts[p] != best) continue;
            if (first) {
                chosen = p;
                first = false;
            } else {
                queue.push_back({p, before});
            }
        }
        take(s, chosen);
    }
}

}  // namespace

KMapSolution solveKMap(const std::string& values, int n) {
    n = std::clamp(n, 2, 4);
    KMapSolution solution;
    solution.n = n;
    const std::array<int, 16> value = kmapRowValues(values, n);
    solution.primes = primeImplicants(value, n);

    std::vector<int> required;
    for (int r = 0; r < (1 << n); ++r)
        if (value[static_cast<std::size_t>(r)] == 1) required.push_back(r);
    if (required.empty() || solution.primes.empty()) {
        solution.constant = KMapConstant::Zero;
        return solution;
    }

    const std::size_t primeCount = solution.primes.size();
    CoverState state;
    for (int r : required) {
        std::uint32_t row = 0;
        for (std::size_t p = 0; p < primeCount; ++p)
            if (kmapPrimeCovers(solution.primes[p], r, n)) row |= 1u << p;
        state.rows.push_back(row);
    }

    // Essential primes: a required row still covered by exactly one prime selects it.
    for (std::size_t r = 0; r < state.rows.size(); ++r) {
        const std::uint32_t row = state.rows[r];
        if (std::popcount(row) != 1) continue;
        take(state, static_cast<std::size_t>(std::countr_zero(row)));
    }

    const auto counts = [&](const CoverState& s) {
        int terms = 0;
        int literals = 0;
        for (std::size_t p = 0; p < primeCount; ++p)
            if (s.selected & (1u << p)) {
                ++terms;
                literals += solution.primes[p].literalCount(n);
            }
        return std::pair{terms, literals};
    };

    std::deque<Alternative> queue;
    completeGreedily(state, primeCount, queue);
    std::uint32_t bestSelected = state.selected;
    auto [bestTerms, bestLiterals] = counts(state);
    while (!queue.empty()) {
        Alternative alt = std::move(queue.front());
        queue.pop_front();
        CoverState s = std::move(alt.snapshot);
        take(s, alt.prime);
        completeGreedily(s, primeCount, queue);
        const auto [terms, literals] = counts(s);
        if (terms < bestTerms || (terms == bestTerms && literals < bestLiterals)) {
            bestSelected = s.selected;
            bestTerms = terms;
            bestLiterals = literals;
        }
    }

    for (std::size_t p = 0; p < primeCount; ++p) solution.primes[p].selected = (bestSelected >> p) & 1u;
    solution.terms = bestTerms;
    solution.literals = bestLiterals;
    if (primeCount == 1 && solution.primes[0].literalCount(n) == 0) solution.constant = KMapConstant::One;
    return solution;
}

}  // namespace pelicor
