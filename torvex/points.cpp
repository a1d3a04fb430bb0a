#include "torvex/points.h"

#include <algorithm>

namespace torvex {

PointGrid::PointGrid(const Space& s) : s_(s) {
    int n = s.inputs();
    if (n < 6)
        lowMask_ = (Word{1} << (1U << n)) - 1;
    else
        rows_ = std::size_t{1} << (n - 6);
    highMask_ = n > 6 ? (std::uint32_t{1} << (n - 6)) - 1 : 0;
}

namespace {

// Calls fn(j) for each output of c.
template <class Fn>
void forEachOutput(const Space& s, const Word* c, Fn&& fn) {
    for (int k = s.inputWords(); k < s.words(); ++k) {
        Word x = c[k];
        while (x) {
            fn((k - s.inputWords()) * 64 + std::countr_zero(x));
            x &= x - 1;
        }
    }
}

}  // namespace

void PointGrid::add(std::vector<Word>& set, const Word* c) const {
    std::vector<int> outs;
    forEachOutput(s_, c, [&](int j) { outs.push_back(j); });
    forEachRow(c, [&](std::size_t base, Word pat) {
        for (int j : outs) set[base + static_cast<std::size_t>(j)] |= pat;
        return false;
    });
}

std::vector<Word> PointGrid::rasterise(const Cover& f) const {
    std::vector<Word> set = emptySet();
    for (std::size_t i = 0; i < f.size(); ++i) add(set, f[i]);
    return set;
}

bool PointGrid::meets(const std::vector<Word>& set, const Word* c) const {
    // Outputs gathered once: most cubes tested have one or a few.
    int outs[64];
    int count = 0;
    bool many = false;
    forEachOutput(s_, c, [&](int j) {
        if (count < 64)
            outs[count++] = j;
        else
            many = true;
    });
    if (count == 0) return false;
    bool hit = false;
    if (!many) {
        forEachRow(c, [&](std::size_t base, Word pat) {
            for (int t = 0; t < count; ++t)
                if (set[base + static_cast<std::size_t>(outs[t])] & pat) return hit = true;
            return false;
        });
        return hit;
    }
    forEachRow(c, [&](std::size_t base, Word pat) {
        forEachOutput(s_, c, [&](int j) {
            if (set[base + static_cast<std::size_t>(j)] & pat) hit = true;
        });
        return hit;
    });
    return hit;
}

namespace {

// Calls fn(v, bits of c at v) for each input where c has a literal and `free` still allows the
// other value, in increasing order.
template <class Fn>
void forEachFreeLiteral(const Space& s, const Word* c, const Word* free, Fn&& fn) {
    for (int k = 0; k < s.inputWords(); ++k) {
        Word low = s.low(k);
        Word literal = (c[k] & (c[k] >> 1) & low) ^ low;
        Word open = (free[k] | (free[k] >> 1)) & low;
        for (Word bits = literal & open; bits; bits &= bits - 1) {
            int at = std::countr_zero(bits);
            fn(k * 32 + at / 2, static_cast<unsigned>(c[k] >> at) & 3U);
        }
    }
}

// The rows of c (the base word of each 64-point group it spans) and its pattern within a group,
// in buffers kept from call to call: EXPAND asks for them for every part it raises. False when c
// has no points.
bool rowsOf(const PointGrid& grid, const Word* c, std::vector<std::size_t>& bases, Word& pat) {
    bases.clear();
    grid.forEachRow(c, [&](std::size_t base, Word p) {
        bases.push_back(base);
        pat = p;
        return false;
    });
    return !bases.empty();
}

// Pins each free input of c whose other value meets the set at one of `outs` (c's rows and
// pattern given): raising it would add those points to c.
void pinInputs(const PointGrid& grid, const std::vector<Word>& set, const Word* c,
               const std::vector<std::size_t>& bases, Word pat, const std::vector<std::size_t>& outs,
               Word* free) {
    const Space& s = grid.space();
    std::size_t m = static_cast<std::size_t>(s.outputs());
    // The set's points of those outputs in c's groups, for the inputs inside a group.
    Word acc = 0;
    for (std::size_t base : bases)
        for (std::size_t j : outs) acc |= set[base + j];
    forEachFreeLiteral(s, c, free, [&](int v, unsigned b) {
        bool hit = false;
        if (v < 6) {
            int shift = 1 << v;
            Word low0 = PointGrid::lowZero(v);
            Word flipped = b == 1 ? (pat & low0) << shift : (pat & ~low0) >> shift;
            hit = (acc & flipped) != 0;
        } else {
            std::size_t other = std::size_t{1} << (v - 6);
            for (std::size_t base : bases) {
                std::size_t fb = (base / m ^ other) * m;
                for (std::size_t j : outs)
                    if (set[fb + j] & pat) {
                        hit = true;
                        break;
                    }
                if (hit) break;
            }
        }
        if (hit) Space::setInputBits(free, v, 0);
    });
}

}  // namespace

void PointGrid::pinParts(const std::vector<Word>& set, const Word* c, Word* free) const {
    const Space& s = s_;
    int wi = s.inputWords();
    thread_local std::vector<std::size_t> bases;
    Word pat = 0;
    if (!rowsOf(*this, c, bases, pat)) return;
    // Whether each output still free meets c's points, then the inputs against c's outputs.
    // Outputs neither in c nor free are not looked at.
    thread_local std::vector<std::size_t> cOuts, freeOuts;
    cOuts.clear();
    freeOuts.clear();
    for (int k = wi; k < s.words(); ++k) {
        for (Word x = c[k]; x; x &= x - 1)
            cOuts.push_back(static_cast<std::size_t>((k - wi) * 64 + std::countr_zero(x)));
        for (Word x = free[k] & ~c[k]; x; x &= x - 1)
            freeOuts.push_back(static_cast<std::size_t>((k - wi) * 64 + std::countr_zero(x)));
    }
    for (std::size_t j : freeOuts)
        for (std::size_t base : bases)
            if (set[base + j] & pat) {
                free[wi + static_cast<int>(j / 64)] &= ~(Word{1} << (j % 64));
                break;
            }
    pinInputs(*this, set, c, bases, pat, cOuts, free);
}

void PointGrid::pinInputsByOutput(const std::vector<Word>& set, const Word* c, int j, Word* free) const {
    thread_local std::vector<std::size_t> bases;
    Word pat = 0;
    if (!rowsOf(*this, c, bases, pat)) return;
    thread_local std::vector<std::size_t> outs(1);
    outs[0] = static_cast<std::size_t>(j);
    pinInputs(*this, set, c, bases, pat, outs, free);
}

std::vector<Word> PointGrid::complement(const std::vector<Word>& set) const {
    std::vector<Word> out(set.size());
    for (std::size_t k = 0; k < set.size(); ++k) out[k] = ~set[k] & lowMask_;
    return out;
}

namespace {

// Splits the region of one output into cubes: a region wholly in the set becomes one cube, an
// empty one none, any other is halved on its highest free input.
class CoverBuilder {
public:
    CoverBuilder(const Space& s, const std::vector<Word>& set, std::size_t outputs, Word lowMask)
        : s_(s), set_(set), m_(outputs), lowMask_(lowMask), cube_(static_cast<std::size_t>(s.words()), 0) {}

    void run(int j, Cover& out) {
        j_ = j;
        out_ = &out;
        std::fill(cube_.begin(), cube_.end(), Word{0});
        for (int v = 0; v < s_.inputs(); ++v) Space::setInputBits(cube_.data(), v, 3);
        s_.setOutput(cube_.data(), j, true);
        split(s_.inputs() - 1, 0, lowMask_);
    }

private:
    static constexpr Word kLow0[6] = {0x5555555555555555ULL, 0x3333333333333333ULL, 0x0F0F0F0F0F0F0F0FULL,
                                      0x00FF00FF00FF00FFULL, 0x0000FFFF0000FFFFULL, 0x00000000FFFFFFFFULL};

    // The region: inputs above v are fixed, so its groups are the `first` one and those after it
    // up to the free group inputs, and `pat` selects its points in them.
    void split(int v, std::size_t first, Word pat) {
        bool all = true, none = true;
        std::size_t groups = v >= 6 ? std::size_t{1} << (v - 5) : 1;
        for (std::size_t g = first; g < first + groups && (all || none); ++g) {
            Word x = set_[g * m_ + static_cast<std::size_t>(j_)] & pat;
            if (x) none = false;
            if (x != pat) all = false;
        }
        if (none) return;
        if (all) {
            out_->push(cube_.data());
            return;
        }
        unsigned saved = Space::inputBits(cube_.data(), v);
        for (unsigned value = 0; value < 2; ++value) {
            Space::setInputBits(cube_.data(), v, value ? 2U : 1U);
            if (v >= 6)
                split(v - 1, first + (value ? std::size_t{1} << (v - 6) : 0), pat);
            else
                split(v - 1, first, pat & (value ? ~kLow0[v] : kLow0[v]));
        }
        Space::setInputBits(cube_.data(), v, saved);
    }

    const Space& s_;
    const std::vector<Word>& set_;
    std::size_t m_;
    Word lowMask_;
    std::vector<Word> cube_;
    int j_ = 0;
    Cover* out_ = nullptr;
};

}  // namespace

Cover PointGrid::toCover(const std::vector<Word>& set) const {
    Cover perOutput(s_.words());
    CoverBuilder builder(s_, set, static_cast<std::size_t>(s_.outputs()), lowMask_);
    for (int j = 0; j < s_.outputs(); ++j) builder.run(j, perOutput);
    // Cubes with the same inputs become one cube with all their outputs.
    int wi = s_.inputWords();
    std::vector<std::size_t> order(perOutput.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    auto inputsLess = [&](std::size_t a, std::size_t b) {
        return std::lexicographical_compare(perOutput[a], perOutput[a] + wi, perOutput[b], perOutput[b] + wi);
    };
    std::stable_sort(order.begin(), order.end(), inputsLess);
    Cover out(s_.words());
    for (std::size_t k = 0; k < order.size(); ++k) {
        const Word* c = perOutput[order[k]];
        if (!out.empty() && std::equal(c, c + wi, out[out.size() - 1])) {
            Word* last = out[out.size() - 1];
            for (int x = wi; x < s_.words(); ++x) last[x] |= c[x];
        } else {
            out.push(c);
        }
    }
    return out;
}

PointCounts::PointCounts(const PointGrid& grid, const std::vector<Word>& dontCare)
    : g_(grid), dc_(dontCare), count_(grid.size() * 64, 0) {}

std::vector<int> PointCounts::outputsOf(const Word* c) const {
    std::vector<int> outs;
    outs.reserve(static_cast<std::size_t>(g_.space().outputCount(c)));
    forEachOutput(g_.space(), c, [&](int j) { outs.push_back(j); });
    return outs;
}

const std::vector<int>& PointCounts::outputsOfScratch(const Word* c) const {
    thread_local std::vector<int> outs;
    outs.clear();
    forEachOutput(g_.space(), c, [&](int j) { outs.push_back(j); });
    return outs;
}

void PointCounts::add(const Word* c, int delta) {
    const std::vector<int>& outs = outputsOfScratch(c);
    g_.forEachRow(c, [&](std::size_t base, Word pat) {
        for (int j : outs) {
            int* row = &count_[(base + static_cast<std::size_t>(j)) * 64];
            Word bits = pat;
            while (bits) {
                row[std::countr_zero(bits)] += delta;
                bits &= bits - 1;
            }
        }
        return false;
    });
}

bool PointCounts::coveredAtLeast(const Word* c, int need) const {
    const std::vector<int>& outs = outputsOfScratch(c);
    bool ok = true;
    g_.forEachRow(c, [&](std::size_t base, Word pat) {
        for (int j : outs) {
            std::size_t word = base + static_cast<std::size_t>(j);
            const int* row = &count_[word * 64];
            Word bits = pat & ~dc_[word];
            while (bits) {
                if (row[std::countr_zero(bits)] < need) return !(ok = false);
                bits &= bits - 1;
            }
        }
        return false;
    });
    return ok;
}

bool PointCounts::supercubeOfThin(const Word* c, int most, Word* out) const {
    const Space& s = g_.space();
    const std::vector<int>& outs = outputsOfScratch(c);
    int n = s.inputs();
    int m = s.outputs();
    Word lowBits = 0;  // the thin points' positions within their groups, all groups together
    std::uint32_t rowsOr = 0, rowsAnd = ~std::uint32_t{0};
    std::vector<char> outUsed(static_cast<std::size_t>(m), 0);
    bool any = false;
    g_.forEachRow(c, [&](std::size_t base, Word pat) {
        Word rowBits = 0;
        for (int j : outs) {
            std::size_t word = base + static_cast<std::size_t>(j);
            const int* row = &count_[word * 64];
            Word bits = pat & ~dc_[word];
            Word thin = 0;
            while (bits) {
                int b = std::countr_zero(bits);
                if (row[b] <= most) thin |= Word{1} << b;
                bits &= bits - 1;
            }
            if (thin) {
                outUsed[static_cast<std::size_t>(j)] = 1;
                rowBits |= thin;
            }
        }
        if (rowBits) {
            any = true;
            lowBits |= rowBits;
            auto group = static_cast<std::uint32_t>(base / static_cast<std::size_t>(m));
            rowsOr |= group;
            rowsAnd &= group;
        }
        return false;
    });
    if (!any) return false;
    std::fill_n(out, s.words(), Word{0});
    for (int v = 0; v < n; ++v) {
        bool has0, has1;
        if (v < 6) {
            has0 = (lowBits & PointGrid::lowZero(v)) != 0;
            has1 = (lowBits & ~PointGrid::lowZero(v)) != 0;
        } else {
            std::uint32_t bit = std::uint32_t{1} << (v - 6);
            has0 = (rowsAnd & bit) == 0;
            has1 = (rowsOr & bit) != 0;
        }
        Space::setInputBits(out, v, (has0 ? 1U : 0U) | (has1 ? 2U : 0U));
    }
    for (int j = 0; j < m; ++j)
        if (outUsed[static_cast<std::size_t>(j)]) s.setOutput(out, j, true);
    return true;
}

}  // namespace torvex
