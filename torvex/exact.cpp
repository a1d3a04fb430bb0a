#include "torvex/exact.h"

#include "torvex/cover_algebra.h"
#include "torvex/exact_cover.h"
#include "torvex/exact_rows.h"
#include "torvex/heuristic.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstdlib>
#include <limits>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace torvex {

namespace {

constexpr std::size_t kPrimeLimit = 600000;
// Regions the row search may open before the rows of points that candidate covers miss take over
// (those converge much faster where the regions are many).
constexpr long kRegionNodes = 100000;
constexpr std::size_t kMatrixEntryLimit = 16000000;  // with its copies in the search, ~200 MB

struct PrimeGen {
    const Space& s;
    std::size_t pairwiseLimit = kPairwiseMeets;
    std::size_t limit = kPrimeLimit;
    std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max();
    bool overflow = false;
    // Cubes the merges may produce in all before the search gives up (it then overflows).
    std::size_t workLimit = std::numeric_limits<std::size_t>::max();
    std::size_t work = 0;

    std::string key(const Word* c) const {
        return std::string(reinterpret_cast<const char*>(c),
                           static_cast<std::size_t>(s.words()) * sizeof(Word));
    }

    // The primes of the product of two covers: the primes of the meets of their cubes.
    Cover productPrimes(const Cover& a, const Cover& b) {
        int wi = s.inputWords();
        int w = s.words();
        Cover prod(w);
        std::vector<Word> meet(static_cast<std::size_t>(w));
        for (std::size_t i = 0; i < a.size(); ++i)
            for (std::size_t j = 0; j < b.size(); ++j) {
                bool empty = false, anyOutput = false;
                for (int k = 0; k < wi && !empty; ++k) {
                    Word t = a[i][k] & b[j][k];
                    meet[static_cast<std::size_t>(k)] = t;
                    empty = ((t | (t >> 1)) & s.low(k)) != s.low(k);
                }
                if (empty) continue;
                for (int k = wi; k < w; ++k) {
                    meet[static_cast<std::size_t>(k)] = a[i][k] & b[j][k];
                    anyOutput |= meet[static_cast<std::size_t>(k)] != 0;
                }
                if (!anyOutput) continue;
                prod.push(meet.data());
                if (prod.size() > 8 * limit || work + prod.size() > workLimit) {
                    overflow = true;
                    return Cover(w);
                }
            }
        work += prod.size();
        if (!removeContained(s, prod, deadline)) {
            overflow = true;
            return Cover(w);
        }
        return run(prod);
    }

    // The primes of g, found by splitting: on an input that takes both values in g, else (g is
    // unate in every input) on the outputs, until g is a unate cover of one output set, whose
    // primes are its largest cubes. The primes of the two halves and their meets hold every
    // prime of g; removing contained cubes leaves exactly those.
    Cover run(const Cover& g) {
        Cover out(s.words());
        if (!overflow && std::chrono::steady_clock::now() > deadline) overflow = true;
        if (overflow || g.empty()) return out;
        if (g.size() == 1) {
            out.push(g[0]);
            return out;
        }
        int wi = s.inputWords();
        int w = s.words();
        // The input with both values that appears most often, the more balanced the better.
        std::vector<int> zeros(static_cast<std::size_t>(s.inputs()), 0), ones(zeros);
        for (std::size_t i = 0; i < g.size(); ++i)
            for (int k = 0; k < wi; ++k) {
                Word low = s.low(k);
                Word zero = g[i][k] & ~(g[i][k] >> 1) & low;
                Word one = (g[i][k] >> 1) & ~g[i][k] & low;
                for (; zero; zero &= zero - 1)
                    ++zeros[static_cast<std::size_t>(k * 32 + std::countr_zero(zero) / 2)];
                for (; one; one &= one - 1)
                    ++ones[static_cast<std::size_t>(k * 32 + std::countr_zero(one) / 2)];
            }
        int var = -1;
        long bestScore = 0;
        for (int v = 0; v < s.inputs(); ++v) {
            int z = zeros[static_cast<std::size_t>(v)], o = ones[static_cast<std::size_t>(v)];
            if (!z || !o) continue;
            long score = static_cast<long>(z + o) * 4096 - std::abs(z - o);
            if (score > bestScore) {
                bestScore = score;
                var = v;
            }
        }
        Cover h0(w), h1(w);
        if (var >= 0) {
            for (std::size_t i = 0; i < g.size(); ++i) {
                unsigned b = Space::inputBits(g[i], var);
                if (b & 1U) Space::setInputBits(h0.pushCopy(g[i]), var, 3);
                if (b & 2U) Space::setInputBits(h1.pushCopy(g[i]), var, 3);
            }
        } else {
            // Unate in every input: with one output set the largest cubes are the primes.
            std::vector<Word> outs(static_cast<std::size_t>(w), 0);
            bool same = true;
            for (std::size_t i = 0; i < g.size(); ++i)
                for (int k = wi; k < w; ++k) {
                    outs[static_cast<std::size_t>(k)] |= g[i][k];
                    same = same && g[i][k] == g[0][k];
                }
            out = g;
            if (!removeContained(s, out, deadline)) {
                overflow = true;
                return Cover(w);
            }
            if (same) return out;
            // Else the outputs are split in two halves, each half keeping the cubes it has.
            int total = 0;
            for (int k = wi; k < w; ++k) total += std::popcount(outs[static_cast<std::size_t>(k)]);
            std::vector<Word> first(static_cast<std::size_t>(w), 0);
            for (int k = wi, taken = 0; k < w && taken < total / 2; ++k)
                for (Word bits = outs[static_cast<std::size_t>(k)]; bits && taken < total / 2;
                     bits &= bits - 1, ++taken)
                    first[static_cast<std::size_t>(k)] |= bits & -bits;
            for (std::size_t i = 0; i < out.size(); ++i) {
                bool in0 = false, in1 = false;
                for (int k = wi; k < w; ++k) {
                    in0 |= (out[i][k] & first[static_cast<std::size_t>(k)]) != 0;
                    in1 |= (out[i][k] & ~first[static_cast<std::size_t>(k)]) != 0;
                }
                if (in0) {
                    Word* c = h0.pushCopy(out[i]);
                    for (int k = wi; k < w; ++k) c[k] &= first[static_cast<std::size_t>(k)];
                }
                if (in1) {
                    Word* c = h1.pushCopy(out[i]);
                    for (int k = wi; k < w; ++k) c[k] &= ~first[static_cast<std::size_t>(k)];
                }
            }
            out.clear();
        }
        Cover p0 = run(h0);
        Cover p1 = run(h1);
        if (overflow) return out;
        // A half's prime stays a prime (with its half's literal, or alone in its outputs) unless the
        // other half has one containing its input part; then it equals one of the meets. The meets
        // (inputs in both; the outputs both have, or either has) are the other primes, once those
        // inside another meet are dropped.
        std::vector<char> inside0(p0.size(), 0), inside1(p1.size(), 0);
        Cover meets(w);
        std::vector<Word> meet(static_cast<std::size_t>(w));
        bool viaProduct = var >= 0 && p0.size() * p1.size() > pairwiseLimit;
        if (viaProduct) {
            // Too many pairs: the primes free in `var` are the primes of the two halves' product,
            // whose cover (the meets of the halves' cubes) is far shorter than the primes' meets.
            meets = productPrimes(h0, h1);
            if (overflow) return Cover(w);
            std::unordered_set<std::string> inProduct;
            for (std::size_t i = 0; i < meets.size(); ++i) inProduct.insert(key(meets[i]));
            for (std::size_t i = 0; i < p0.size(); ++i) inside0[i] = inProduct.count(key(p0[i])) != 0;
            for (std::size_t j = 0; j < p1.size(); ++j) inside1[j] = inProduct.count(key(p1[j])) != 0;
        }
        for (std::size_t i = 0; i < p0.size() && !viaProduct; ++i)
            for (std::size_t j = 0; j < p1.size(); ++j) {
                bool empty = false, same0 = true, same1 = true;
                for (int k = 0; k < wi && !empty; ++k) {
                    Word t = p0[i][k] & p1[j][k];
                    meet[static_cast<std::size_t>(k)] = t;
                    empty = ((t | (t >> 1)) & s.low(k)) != s.low(k);
                    same0 = same0 && t == p0[i][k];
                    same1 = same1 && t == p1[j][k];
                }
                if (empty) continue;
                bool anyOutput = false;
                for (int k = wi; k < w; ++k) {
                    Word t = var >= 0 ? p0[i][k] & p1[j][k] : p0[i][k] | p1[j][k];
                    meet[static_cast<std::size_t>(k)] = t;
                    anyOutput |= t != 0;
                    if (var >= 0) {
                        same0 = same0 && t == p0[i][k];
                        same1 = same1 && t == p1[j][k];
                    }
                }
                if (!anyOutput) continue;
                if (same0) inside0[i] = 1;
                if (same1) inside1[j] = 1;
                meets.push(meet.data());
                if (meets.size() > 8 * limit || work + meets.size() > workLimit) {
                    overflow = true;
                    return Cover(w);
                }
            }
        work += meets.size();
        if (!removeContained(s, meets, deadline)) {
            overflow = true;
            return Cover(w);
        }
        out.reserve(p0.size() + p1.size() + meets.size());
        for (std::size_t i = 0; i < p0.size(); ++i)
            if (!inside0[i]) {
                Word* c = out.pushCopy(p0[i]);
                if (var >= 0) Space::setInputBits(c, var, 1);
            }
        for (std::size_t j = 0; j < p1.size(); ++j)
            if (!inside1[j]) {
                Word* c = out.pushCopy(p1[j]);
                if (var >= 0) Space::setInputBits(c, var, 2);
            }
        out.append(meets);
        if (out.size() > limit) overflow = true;
        return out;
    }
};

}  // namespace

Cover allPrimes(const Space& s, const Cover& onAndDc, std::size_t pairwiseLimit) {
    PrimeGen gen{s};
    gen.pairwiseLimit = pairwiseLimit;
    Cover g = onAndDc;
    removeContained(s, g);
    Cover p = gen.run(g);
    if (gen.overflow) return Cover(s.words());
    return p;
}

namespace {

// Calls fn(x) for each input point x (bit i = value of input i) of cube c.
template <class Fn>
void forCubePoints(const Space& s, const Word* c, Fn&& fn) {
    std::size_t fixed = 0, freeMask = 0;
    for (int i = 0; i < s.inputs(); ++i) {
        unsigned b = Space::inputBits(c, i);
        if (b == 3)
            freeMask |= std::size_t{1} << i;
        else if (b == 2)
            fixed |= std::size_t{1} << i;
    }
    std::size_t sub = 0;
    do {
        fn(fixed | sub);
        sub = (sub - freeMask) & freeMask;
    } while (sub != 0);
}

// Problems whose every input cube can be listed (3^n of them, each with its output set).
bool fewEnoughCubes(const Space& s) {
    if (s.inputs() > 14) return false;
    std::size_t cubes = 1;
    for (int i = 0; i < s.inputs(); ++i) cubes *= 3;
    return cubes * static_cast<std::size_t>(s.words() - s.inputWords()) <= (std::size_t{1} << 23);
}

// All multi-output primes, found by listing every input cube: cube number sum d_i 3^i (digit 0:
// input i is 0, 1: it is 1, 2: free) gets the outputs whose ON and don't-care points hold all of
// its points, from the cubes with one free input less. A cube with outputs is prime when raising
// any one of its literals loses some of them.
Cover cubeTablePrimes(const Problem& p) {
    const Space& s = p.space;
    int n = s.inputs();
    auto ow = static_cast<std::size_t>(s.words() - s.inputWords());
    std::vector<std::size_t> power(static_cast<std::size_t>(n) + 1, 1);
    for (int i = 0; i < n; ++i)
        power[static_cast<std::size_t>(i) + 1] = power[static_cast<std::size_t>(i)] * 3;
    std::size_t total = power[static_cast<std::size_t>(n)];
    std::vector<Word> outs(total * ow, 0);
    auto pointCube = [&](std::size_t x) {
        std::size_t k = 0;
        for (int i = 0; i < n; ++i)
            if ((x >> i) & 1U) k += power[static_cast<std::size_t>(i)];
        return k;
    };
    auto mark = [&](const Cover& f) {
        for (std::size_t t = 0; t < f.size(); ++t)
            forCubePoints(s, f[t], [&](std::size_t x) {
                Word* o = &outs[pointCube(x) * ow];
                for (std::size_t k = 0; k < ow; ++k)
                    o[k] |= f[t][static_cast<std::size_t>(s.inputWords()) + k];
            });
    };
    mark(p.on);
    mark(p.dontCare);
    std::vector<int> digit(static_cast<std::size_t>(n), 0);
    for (std::size_t k = 0; k < total; ++k) {
        if (k > 0) {
            // Count in base 3.
            for (std::size_t i = 0; ++digit[i] == 3; ++i) digit[i] = 0;
        }
        int freeInput = -1;
        for (int i = 0; i < n && freeInput < 0; ++i)
            if (digit[static_cast<std::size_t>(i)] == 2) freeInput = i;
        if (freeInput < 0) continue;
        std::size_t at0 = k - 2 * power[static_cast<std::size_t>(freeInput)];
        std::size_t at1 = k - power[static_cast<std::size_t>(freeInput)];
        for (std::size_t w = 0; w < ow; ++w) outs[k * ow + w] = outs[at0 * ow + w] & outs[at1 * ow + w];
    }
    Cover primes(s.words());
    std::vector<Word> cube(static_cast<std::size_t>(s.words()), 0);
    std::fill(digit.begin(), digit.end(), 0);
    for (std::size_t k = 0; k < total; ++k) {
        if (k > 0)
            for (std::size_t i = 0; ++digit[i] == 3; ++i) digit[i] = 0;
        const Word* o = &outs[k * ow];
        bool any = false;
        for (std::size_t w = 0; w < ow && !any; ++w) any = o[w] != 0;
        if (!any) continue;
        bool prime = true;
        for (int i = 0; i < n && prime; ++i) {
            int d = digit[static_cast<std::size_t>(i)];
            if (d == 2) continue;
            const Word* up =
                &outs[(k + static_cast<std::size_t>(2 - d) * power[static_cast<std::size_t>(i)]) * ow];
            bool keepsAll = true;
            for (std::size_t w = 0; w < ow && keepsAll; ++w) keepsAll = (o[w] & ~up[w]) == 0;
            if (keepsAll) prime = false;
        }
        if (!prime) continue;
        for (int i = 0; i < n; ++i) {
            int d = digit[static_cast<std::size_t>(i)];
            Space::setInputBits(cube.data(), i, d == 0 ? 1U : d == 1 ? 2U : 3U);
        }
        for (std::size_t w = 0; w < ow; ++w) cube[static_cast<std::size_t>(s.inputWords()) + w] = o[w];
        primes.push(cube.data());
    }
    return primes;
}

// The covering matrix of a problem small enough to list its points: one row per required
// (ON point, output) pair, listing the primes that hold it; a prime's tie value is its literals.
// False when the matrix would hold more than maxEntries entries (by default, more than fit in
// memory comfortably).
bool coveringMatrix(const Problem& p, const Cover& primes, CoverMatrix& matrix, const Cover* fixed = nullptr,
                    std::size_t maxEntries = kMatrixEntryLimit) {
    const Space& s = p.space;
    int n = s.inputs();
    int m = s.outputs();
    std::size_t perOutput = std::size_t{1} << n;
    if (maxEntries < kMatrixEntryLimit) {
        // The pairs the primes hold bound the entries: far over the limit, nothing is built.
        std::size_t pairs = 0;
        for (std::size_t c = 0; c < primes.size(); ++c) {
            int free = 0;
            for (int v = 0; v < n; ++v) free += Space::inputBits(primes[c], v) == 3 ? 1 : 0;
            std::size_t outs = 0;
            for (int j = 0; j < m; ++j) outs += s.hasOutput(primes[c], j) ? 1 : 0;
            pairs += (std::size_t{1} << free) * outs;
        }
        if (pairs > 2 * maxEntries) return false;
    }
    auto forPairs = [&](const Word* c, auto&& fn) {
        std::vector<int> outs;
        for (int j = 0; j < m; ++j)
            if (s.hasOutput(c, j)) outs.push_back(j);
        forCubePoints(s, c, [&](std::size_t x) {
            for (int j : outs) fn(static_cast<std::size_t>(j) * perOutput + x);
        });
    };
    std::vector<char> need(perOutput * static_cast<std::size_t>(m), 0);
    for (std::size_t t = 0; t < p.on.size(); ++t) forPairs(p.on[t], [&](std::size_t i) { need[i] = 1; });
    for (std::size_t t = 0; t < p.dontCare.size(); ++t)
        forPairs(p.dontCare[t], [&](std::size_t i) { need[i] = 0; });
    if (fixed)
        for (std::size_t t = 0; t < fixed->size(); ++t)
            forPairs((*fixed)[t], [&](std::size_t i) { need[i] = 0; });
    std::vector<int> rowOf(need.size(), -1);
    for (std::size_t i = 0; i < need.size(); ++i) {
        if (!need[i]) continue;
        rowOf[i] = static_cast<int>(matrix.rows.size());
        matrix.rows.emplace_back();
    }
    matrix.columns = primes.size();
    matrix.tie.resize(primes.size());
    std::size_t entries = 0;
    for (std::size_t c = 0; c < primes.size(); ++c) {
        matrix.tie[c] = s.literals(primes[c]);
        forPairs(primes[c], [&](std::size_t i) {
            if (rowOf[i] < 0) return;
            matrix.rows[static_cast<std::size_t>(rowOf[i])].push_back(static_cast<int>(c));
            ++entries;
        });
        if (entries > maxEntries) return false;
    }
    return true;
}

// Every prime of the problem: from the table of all input cubes where it is small enough, else
// by the recursive generator, which gives up (false) past `limit` primes or the deadline.
bool listPrimes(const Problem& p, std::size_t limit, std::chrono::steady_clock::time_point deadline,
                Cover& primes) {
    const Space& s = p.space;
    Cover all = p.on;
    all.append(p.dontCare);
    removeContained(s, all);
    PrimeGen gen{s};
    gen.limit = limit;
    gen.deadline = deadline;
    if (fewEnoughCubes(s)) {
        // The table costs the same whatever the function; the generator, where it stops soon, far
        // less: it is tried first, within a small part of the table's work.
        std::size_t cubes = 1;
        for (int i = 0; i < s.inputs(); ++i) cubes *= 3;
        gen.workLimit = cubes / 64;
        primes = gen.run(all);
        if (!gen.overflow) return true;
        primes = cubeTablePrimes(p);
        return true;
    }
    primes = gen.run(all);
    return !gen.overflow;
}

bool coversEveryRow(const CoverMatrix& m, const std::vector<int>& columns) {
    std::vector<char> taken(m.columns, 0);
    for (int c : columns) taken[static_cast<std::size_t>(c)] = 1;
    for (const auto& row : m.rows)
        if (std::none_of(row.begin(), row.end(), [&](int c) { return taken[static_cast<std::size_t>(c)]; }))
            return false;
    return true;
}

}  // namespace

namespace {

// A cover with fewer cubes than f: `fixed` (cubes of f every cover needs) and the fewest columns
// covering what they leave, when the search finds such a cover before the deadline (and within
// maxWork, when that is not negative); else f.
Cover searchCover(const Problem& p, const Cover& columns, const Cover& f, const Cover& fixed,
                  std::chrono::steady_clock::time_point deadline, long maxWork = -1) {
    if (fixed.size() >= f.size()) return f;
    CoverMatrix matrix;
    // A search limited in work is not started on a matrix of more than a 64th of its budget in
    // entries: its reductions alone would spend much of it (ex5, prom1: nothing gained).
    std::size_t maxEntries = maxWork >= 0 ? static_cast<std::size_t>(maxWork) / 64 : kMatrixEntryLimit;
    if (!coveringMatrix(p, columns, matrix, &fixed, maxEntries)) return f;
    SearchLimits limits;
    limits.deadline = deadline;
    limits.maxWork = maxWork;
    // Short subgradient runs below the root: within a budget of work, more nodes pay better.
    if (maxWork >= 0) limits.nodeSteps = 5;
    CoverSearch search = solveMinimumCover(matrix, f.size() - fixed.size(), limits);
    if (!search.found || !coversEveryRow(matrix, search.columns)) return f;
    Cover best = fixed;
    for (int c : search.columns) best.push(columns[static_cast<std::size_t>(c)]);
    return best;
}

std::chrono::steady_clock::time_point after(double seconds) {
    return std::chrono::steady_clock::now() + std::chrono::microseconds(static_cast<long>(seconds * 1e6));
}

}  // namespace

Cover coverSubset(const Problem& p, const Cover& columns, const Cover& f, const Cover& fixed, double seconds,
                  long maxWork) {
    if (!smallEnoughForPoints(p.space) || columns.empty() || f.size() < 2) return f;
    return searchCover(p, columns, f, fixed, after(seconds), maxWork);
}

Cover improveByCovering(const Problem& p, const Cover& f, const Cover& fixed, std::size_t primeLimit,
                        double seconds, long maxWork) {
    const Space& s = p.space;
    if (!smallEnoughForPoints(s) || f.size() < 2 || fixed.size() >= f.size()) return f;
    auto deadline = after(seconds);
    Cover primes(s.words());
    if (!listPrimes(p, primeLimit, deadline, primes) || primes.empty() || primes.size() > primeLimit)
        return f;
    return searchCover(p, primes, f, fixed, deadline, maxWork);
}

ExactResult minimiseExact(const Problem& p) {
    const Space& s = p.space;
    auto start = std::chrono::steady_clock::now();
    ExactResult result;
    result.cover = minimiseHeuristic(p);
    if (p.on.empty()) {
        result.proven = true;
        return result;
    }
    Cover primes(s.words());
    bool listed = listPrimes(p, kPrimeLimit, start + std::chrono::seconds(20), primes);
    if (!listed || primes.empty()) return result;
    CoverMatrix matrix;
    // The rows of every region, or (past the time given) those found so far: then a cover of the
    // rows listed is checked against the function, and rows of points it misses are added until
    // one covers it. A minimum of some of the rows that covers the function is a minimum of all.
    bool whole = regionRows(s, primes, p.on, p.dontCare,
                            std::max(start + std::chrono::seconds(20),
                                     std::chrono::steady_clock::now() + std::chrono::seconds(5)),
                            kMatrixEntryLimit, kRegionNodes, matrix);
    if (!whole && smallEnoughForPoints(s)) {
        CoverMatrix points;
        if (coveringMatrix(p, primes, points)) {
            matrix = std::move(points);
            whole = true;
        }
    }
    if (!whole) {
        // To start with, the row of one care point of each ON cube, and of a point each cube of
        // the heuristic's cover holds alone: where that cover is a minimum, these rows alone often
        // prove it.
        for (auto& row : missedRows(s, primes, p.on, p.dontCare, Cover(s.words())))
            matrix.rows.push_back(std::move(row));
        for (auto& row : ownRows(s, primes, result.cover, p.dontCare)) matrix.rows.push_back(std::move(row));
    }
    auto deadline = start + std::chrono::seconds(55);
    CoverSearch search;
    for (;;) {
        search = solveMinimumCover(matrix, result.cover.size(), deadline);
        if (!search.found || whole) break;
        Cover chosen(s.words());
        for (int c : search.columns) chosen.push(primes[static_cast<std::size_t>(c)]);
        std::vector<std::vector<int>> missed = missedRows(s, primes, p.on, p.dontCare, chosen);
        if (missed.empty()) break;
        for (auto& row : missed) matrix.rows.push_back(std::move(row));
        if (std::chrono::steady_clock::now() > deadline) {
            search = CoverSearch();
            break;
        }
    }
    if (search.found && !coversEveryRow(matrix, search.columns)) return result;  // never a broken cover
    if (search.found) {
        Cover best(s.words());
        for (int c : search.columns) best.push(primes[static_cast<std::size_t>(c)]);
        result.cover = makeSparse(s, best, p.dontCare, p.off);
    }
    result.proven = search.complete;
    return result;
}

}  // namespace torvex
