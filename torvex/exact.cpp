#include "torvex/exact.h"

#include "torvex/cover_algebra.h"
#include "torvex/exact_cover.h"
#include "torvex/heuristic.h"

#include <algorithm>
#include <chrono>
#include <unordered_map>

namespace torvex {

namespace {

constexpr std::size_t kPrimeLimit = 60000;
constexpr std::size_t kMatrixEntryLimit = 16000000;  // with its copies in the search, ~200 MB

struct PrimeGen {
    const Space& s;
    std::size_t limit = kPrimeLimit;
    std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max();
    bool overflow = false;

    Cover run(const Cover& g) {
        Cover out(s.words());
        if (!overflow && std::chrono::steady_clock::now() > deadline) overflow = true;
        if (overflow || g.empty()) return out;
        if (g.size() == 1) {
            out.push(g[0]);
            return out;
        }
        // The input that appears most often as a literal.
        std::vector<int> count(static_cast<std::size_t>(s.inputs()), 0);
        for (std::size_t i = 0; i < g.size(); ++i)
            for (int v = 0; v < s.inputs(); ++v)
                if (Space::inputBits(g[i], v) != 3) ++count[static_cast<std::size_t>(v)];
        int var = static_cast<int>(std::max_element(count.begin(), count.end()) - count.begin());
        if (count.empty() || count[static_cast<std::size_t>(var)] == 0) {
            // No input literal left: one prime with every output any cube has.
            Word* c = out.pushCopy(s.full());
            for (int k = s.inputWords(); k < s.words(); ++k) c[k] = 0;
            for (std::size_t i = 0; i < g.size(); ++i)
                for (int k = s.inputWords(); k < s.words(); ++k) c[k] |= g[i][k];
            return out;
        }
        Cover h0(s.words()), h1(s.words());
        for (std::size_t i = 0; i < g.size(); ++i) {
            unsigned b = Space::inputBits(g[i], var);
            if (b & 1U) Space::setInputBits(h0.pushCopy(g[i]), var, 3);
            if (b & 2U) Space::setInputBits(h1.pushCopy(g[i]), var, 3);
        }
        Cover p0 = run(h0);
        Cover p1 = run(h1);
        if (overflow) return out;
        out.reserve(p0.size() + p1.size());
        for (std::size_t i = 0; i < p0.size(); ++i) Space::setInputBits(out.pushCopy(p0[i]), var, 1);
        for (std::size_t i = 0; i < p1.size(); ++i) Space::setInputBits(out.pushCopy(p1[i]), var, 2);
        std::vector<Word> meet(static_cast<std::size_t>(s.words()));
        for (std::size_t i = 0; i < p0.size(); ++i)
            for (std::size_t j = 0; j < p1.size(); ++j) {
                if (!s.intersects(p0[i], p1[j])) continue;
                for (int k = 0; k < s.words(); ++k) meet[static_cast<std::size_t>(k)] = p0[i][k] & p1[j][k];
                out.push(meet.data());
                if (out.size() > 8 * limit) {
                    overflow = true;
                    return Cover(s.words());
                }
            }
        removeContained(s, out);
        if (out.size() > limit) overflow = true;
        return out;
    }
};

// A set of columns as bits.
using Bits = std::vector<Word>;

int popcount(const Bits& b) {
    int n = 0;
    for (Word w : b) n += std::popcount(w);
    return n;
}

// Minimum unate covering by branch and bound: rows are the ON points, columns the primes.
class CoverSolver {
public:
    CoverSolver(std::vector<Bits> rows, std::size_t columns, std::vector<int> weight, long nodeLimit,
                std::chrono::steady_clock::time_point deadline)
        : rows_(std::move(rows)),
          cols_(columns),
          words_((columns + 63) / 64),
          weight_(std::move(weight)),
          nodeLimit_(nodeLimit),
          deadline_(deadline) {}

    // Returns false when the node limit cut the search short.
    bool solve(std::size_t upperBound, std::vector<int>& best) {
        bestSize_ = upperBound;
        Bits alive(words_, 0);
        for (std::size_t c = 0; c < cols_; ++c) alive[c / 64] |= Word{1} << (c % 64);
        std::vector<int> rows(rows_.size());
        for (std::size_t r = 0; r < rows_.size(); ++r) rows[r] = static_cast<int>(r);
        std::vector<int> chosen;
        search(rows, alive, chosen);
        if (!best_.empty() || found_) best = best_;
        return !cut_;
    }
    bool found() const { return found_; }

private:
    int rowCount(int r, const Bits& alive) const {
        int n = 0;
        const Bits& b = rows_[static_cast<std::size_t>(r)];
        for (std::size_t k = 0; k < words_; ++k) n += std::popcount(b[k] & alive[k]);
        return n;
    }

    void select(int col, std::vector<int>& rows) const {
        std::size_t keep = 0;
        for (int r : rows)
            if (!((rows_[static_cast<std::size_t>(r)][static_cast<std::size_t>(col) / 64] >> (col % 64)) &
                  1U))
                rows[keep++] = r;
        rows.resize(keep);
    }

    // Columns whose rows another live column also covers are dropped.
    void dropDominatedColumns(const std::vector<int>& rows, Bits& alive) const {
        std::vector<int> cols;
        for (std::size_t c = 0; c < cols_; ++c)
            if ((alive[c / 64] >> (c % 64)) & 1U) cols.push_back(static_cast<int>(c));
        if (cols.size() * rows.size() > 4000000 || cols.size() > 3000) return;
        std::size_t rw = (rows.size() + 63) / 64;
        std::vector<Bits> colRows(cols.size(), Bits(rw, 0));
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const Bits& b = rows_[static_cast<std::size_t>(rows[i])];
            for (std::size_t ci = 0; ci < cols.size(); ++ci) {
                auto c = static_cast<std::size_t>(cols[ci]);
                if ((b[c / 64] >> (c % 64)) & 1U) colRows[ci][i / 64] |= Word{1} << (i % 64);
            }
        }
        std::vector<int> size(cols.size());
        for (std::size_t ci = 0; ci < cols.size(); ++ci) size[ci] = popcount(colRows[ci]);
        std::vector<char> gone(cols.size(), 0);
        for (std::size_t a = 0; a < cols.size(); ++a) {
            if (size[a] == 0) {
                gone[a] = 1;
                continue;
            }
            for (std::size_t b = 0; b < cols.size() && !gone[a]; ++b) {
                if (a == b || gone[b] || size[b] < size[a]) continue;
                if (size[b] == size[a] && (weight_[static_cast<std::size_t>(cols[b])] >
                                               weight_[static_cast<std::size_t>(cols[a])] ||
                                           (weight_[static_cast<std::size_t>(cols[b])] ==
                                                weight_[static_cast<std::size_t>(cols[a])] &&
                                            b > a)))
                    continue;
                bool inside = true;
                for (std::size_t k = 0; k < rw && inside; ++k)
                    if (colRows[a][k] & ~colRows[b][k]) inside = false;
                if (inside) gone[a] = 1;
            }
        }
        for (std::size_t ci = 0; ci < cols.size(); ++ci)
            if (gone[ci]) alive[static_cast<std::size_t>(cols[ci]) / 64] &= ~(Word{1} << (cols[ci] % 64));
    }

    // Rows whose live columns include all of another row's are covered whenever that row is.
    bool dropImpliedRows(std::vector<int>& rows, const Bits& alive) const {
        std::vector<std::pair<int, int>> bySize;
        bySize.reserve(rows.size());
        for (int r : rows) bySize.emplace_back(rowCount(r, alive), r);
        std::sort(bySize.begin(), bySize.end());
        std::vector<int> kept;
        for (auto [size, r] : bySize) {
            const Bits& b = rows_[static_cast<std::size_t>(r)];
            bool implied = false;
            for (int q : kept) {
                const Bits& a = rows_[static_cast<std::size_t>(q)];
                bool sub = true;
                for (std::size_t k = 0; k < words_ && sub; ++k)
                    if (a[k] & alive[k] & ~b[k]) sub = false;
                if (sub) {
                    implied = true;
                    break;
                }
            }
            if (!implied) kept.push_back(r);
        }
        bool changed = kept.size() != rows.size();
        rows = std::move(kept);
        return changed;
    }

    // A lower bound: rows that pairwise share no live column each need their own column.
    std::size_t independentRows(const std::vector<int>& rows, const Bits& alive) const {
        std::vector<std::pair<int, int>> bySize;
        bySize.reserve(rows.size());
        for (int r : rows) bySize.emplace_back(rowCount(r, alive), r);
        std::sort(bySize.begin(), bySize.end());
        Bits used(words_, 0);
        std::size_t n = 0;
        for (auto [size, r] : bySize) {
            const Bits& b = rows_[static_cast<std::size_t>(r)];
            bool clash = false;
            for (std::size_t k = 0; k < words_ && !clash; ++k)
                if (b[k] & alive[k] & used[k]) clash = true;
            if (clash) continue;
            ++n;
            for (std::size_t k = 0; k < words_; ++k) used[k] |= b[k] & alive[k];
        }
        return n;
    }

    void search(std::vector<int> rows, Bits alive, std::vector<int>& chosen) {
        if (++nodes_ > nodeLimit_ || ((nodes_ & 63) == 0 && std::chrono::steady_clock::now() > deadline_)) {
            cut_ = true;
            return;
        }
        std::size_t depth = chosen.size();
        // Essential columns, repeatedly.
        for (bool again = true; again;) {
            again = false;
            for (std::size_t i = 0; i < rows.size(); ++i) {
                int n = rowCount(rows[i], alive);
                if (n == 0) {
                    chosen.resize(depth);
                    return;
                }
                if (n != 1) continue;
                const Bits& b = rows_[static_cast<std::size_t>(rows[i])];
                int col = -1;
                for (std::size_t k = 0; k < words_ && col < 0; ++k)
                    if (b[k] & alive[k]) col = static_cast<int>(k * 64) + std::countr_zero(b[k] & alive[k]);
                chosen.push_back(col);
                alive[static_cast<std::size_t>(col) / 64] &= ~(Word{1} << (col % 64));
                select(col, rows);
                again = true;
                break;
            }
            if (!again && chosen.size() < bestSize_ && !rows.empty() &&
                (nodes_ == 1 || rows.size() * static_cast<std::size_t>(popcount(alive)) <= 40000)) {
                Bits before = alive;
                dropDominatedColumns(rows, alive);
                if (before != alive) again = true;
            }
            if (!again && rows.size() <= 2000) again = dropImpliedRows(rows, alive);
        }
        if (rows.empty()) {
            if (chosen.size() < bestSize_) {
                bestSize_ = chosen.size();
                best_ = chosen;
                found_ = true;
            }
            chosen.resize(depth);
            return;
        }
        if (chosen.size() + independentRows(rows, alive) >= bestSize_) {
            chosen.resize(depth);
            return;
        }
        // Branch on the columns of the row with the fewest.
        int pick = rows[0];
        int pickCount = rowCount(pick, alive);
        for (int r : rows) {
            int n = rowCount(r, alive);
            if (n < pickCount) {
                pick = r;
                pickCount = n;
            }
        }
        std::vector<std::pair<int, int>> options;
        const Bits& b = rows_[static_cast<std::size_t>(pick)];
        for (std::size_t k = 0; k < words_; ++k) {
            Word x = b[k] & alive[k];
            while (x) {
                int col = static_cast<int>(k * 64) + std::countr_zero(x);
                int covers = 0;
                for (int r : rows)
                    if ((rows_[static_cast<std::size_t>(r)][static_cast<std::size_t>(col) / 64] >>
                         (col % 64)) &
                        1U)
                        ++covers;
                options.emplace_back(-covers, col);
                x &= x - 1;
            }
        }
        std::sort(options.begin(), options.end());
        std::size_t base = chosen.size();
        for (auto [negCovers, col] : options) {
            std::vector<int> rest = rows;
            select(col, rest);
            chosen.push_back(col);
            Bits a = alive;
            a[static_cast<std::size_t>(col) / 64] &= ~(Word{1} << (col % 64));
            search(std::move(rest), a, chosen);
            chosen.resize(base);
            alive[static_cast<std::size_t>(col) / 64] &= ~(Word{1} << (col % 64));
            if (cut_) break;
        }
        chosen.resize(depth);
    }

    std::vector<Bits> rows_;
    std::size_t cols_;
    std::size_t words_;
    std::vector<int> weight_;
    long nodeLimit_;
    std::chrono::steady_clock::time_point deadline_;
    long nodes_ = 0;
    bool cut_ = false;
    bool found_ = false;
    std::size_t bestSize_ = 0;
    std::vector<int> best_;
};

}  // namespace

Cover allPrimes(const Space& s, const Cover& onAndDc) {
    PrimeGen gen{s};
    Cover g = onAndDc;
    removeContained(s, g);
    Cover p = gen.run(g);
    if (gen.overflow) return Cover(s.words());
    return p;
}

namespace {

// The covering problem of a problem with few inputs: one row per required ON point.
bool exactCover(const Problem& p, const Cover& primes, std::size_t upperBound, long nodeLimit, double seconds,
                Cover& out, bool& proven) {
    auto deadline =
        std::chrono::steady_clock::now() + std::chrono::microseconds(static_cast<long>(seconds * 1e6));
    const Space& s = p.space;
    int n = s.inputs();
    int m = s.outputs();
    std::size_t rowsPerOutput = std::size_t{1} << n;
    // Required points: ON and not don't care.
    std::vector<char> need(rowsPerOutput * static_cast<std::size_t>(m), 0);
    auto forMinterms = [&](const Word* c, auto&& fn) {
        std::size_t fixed = 0, freeMask = 0;
        for (int i = 0; i < n; ++i) {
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
    };
    for (std::size_t t = 0; t < p.on.size(); ++t)
        forMinterms(p.on[t], [&](std::size_t r) {
            for (int j = 0; j < m; ++j)
                if (s.hasOutput(p.on[t], j)) need[static_cast<std::size_t>(j) * rowsPerOutput + r] = 1;
        });
    for (std::size_t t = 0; t < p.dontCare.size(); ++t)
        forMinterms(p.dontCare[t], [&](std::size_t r) {
            for (int j = 0; j < m; ++j)
                if (s.hasOutput(p.dontCare[t], j)) need[static_cast<std::size_t>(j) * rowsPerOutput + r] = 0;
        });
    std::vector<int> rowOf(need.size(), -1);
    std::size_t rowCount = 0;
    for (std::size_t i = 0; i < need.size(); ++i)
        if (need[i]) rowOf[i] = static_cast<int>(rowCount++);
    std::size_t cols = primes.size();
    std::size_t words = (cols + 63) / 64;
    std::vector<Bits> rows(rowCount, Bits(words, 0));
    for (std::size_t c = 0; c < cols; ++c)
        forMinterms(primes[c], [&](std::size_t r) {
            for (int j = 0; j < m; ++j) {
                if (!s.hasOutput(primes[c], j)) continue;
                int row = rowOf[static_cast<std::size_t>(j) * rowsPerOutput + r];
                if (row >= 0) rows[static_cast<std::size_t>(row)][c / 64] |= Word{1} << (c % 64);
            }
        });
    // Identical rows once; a row containing another row's columns is implied by it.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    std::vector<int> size(rows.size());
    for (std::size_t r = 0; r < rows.size(); ++r) size[r] = popcount(rows[r]);
    if (rows.size() * rows.size() * words < 300000000ULL) {
        std::vector<std::size_t> order(rows.size());
        for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
        std::sort(order.begin(), order.end(),
                  [&](std::size_t a, std::size_t b) { return size[a] < size[b]; });
        std::vector<char> keep(rows.size(), 1);
        std::vector<std::size_t> kept;
        for (std::size_t i : order) {
            bool implied = false;
            for (std::size_t j : kept) {
                bool sub = true;
                for (std::size_t k = 0; k < words && sub; ++k)
                    if (rows[j][k] & ~rows[i][k]) sub = false;
                if (sub) {
                    implied = true;
                    break;
                }
            }
            if (implied)
                keep[i] = 0;
            else
                kept.push_back(i);
        }
        std::vector<Bits> reduced;
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (keep[i]) reduced.push_back(std::move(rows[i]));
        rows = std::move(reduced);
    }
    std::vector<int> weight(cols);
    for (std::size_t c = 0; c < cols; ++c) weight[c] = s.literals(primes[c]);
    CoverSolver solver(std::move(rows), cols, std::move(weight), nodeLimit, deadline);
    std::vector<int> best;
    proven = solver.solve(upperBound, best);
    if (!solver.found()) return false;
    out = Cover(s.words());
    for (int c : best) out.push(primes[static_cast<std::size_t>(c)]);
    return true;
}

}  // namespace

Cover coverSubset(const Problem& p, const Cover& columns, const Cover& f, long nodeLimit, double seconds) {
    if (!smallEnoughForPoints(p.space) || columns.empty() || f.size() < 2) return f;
    Cover best(p.space.words());
    bool proven = false;
    if (exactCover(p, columns, f.size(), nodeLimit, seconds, best, proven)) return best;
    return f;
}

Cover improveByCovering(const Problem& p, const Cover& f, std::size_t primeLimit, long nodeLimit,
                        double seconds) {
    const Space& s = p.space;
    if (!smallEnoughForPoints(s) || f.size() < 2) return f;
    Cover all = p.on;
    all.append(p.dontCare);
    PrimeGen gen{s};
    gen.limit = primeLimit;
    gen.deadline =
        std::chrono::steady_clock::now() + std::chrono::microseconds(static_cast<long>(seconds * 1e6));
    Cover g = all;
    removeContained(s, g);
    Cover primes = gen.run(g);
    if (gen.overflow || primes.empty()) return f;
    Cover best(s.words());
    bool proven = false;
    if (exactCover(p, primes, f.size(), nodeLimit, seconds, best, proven)) return best;
    return f;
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
// False when the matrix would hold more entries than fit in memory comfortably.
bool coveringMatrix(const Problem& p, const Cover& primes, CoverMatrix& matrix) {
    const Space& s = p.space;
    int n = s.inputs();
    int m = s.outputs();
    std::size_t perOutput = std::size_t{1} << n;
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
        if (entries > kMatrixEntryLimit) return false;
    }
    return true;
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

ExactResult minimiseExact(const Problem& p) {
    const Space& s = p.space;
    auto start = std::chrono::steady_clock::now();
    ExactResult result;
    result.cover = minimiseHeuristic(p);
    if (p.on.empty()) {
        result.proven = true;
        return result;
    }
    if (!smallEnoughForPoints(s)) return result;
    Cover primes(s.words());
    if (fewEnoughCubes(s)) {
        primes = cubeTablePrimes(p);
    } else {
        Cover all = p.on;
        all.append(p.dontCare);
        removeContained(s, all);
        PrimeGen gen{s};
        gen.deadline = start + std::chrono::seconds(20);
        primes = gen.run(all);
        if (gen.overflow) return result;
    }
    if (primes.empty()) return result;
    CoverMatrix matrix;
    if (!coveringMatrix(p, primes, matrix)) return result;
    CoverSearch search = solveMinimumCover(matrix, result.cover.size(), start + std::chrono::seconds(40));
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
