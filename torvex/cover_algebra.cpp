#include "torvex/cover_algebra.h"

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstring>
#include <deque>
#include <memory>
#include <numeric>
#include <string>
#include <unordered_map>

namespace torvex {

namespace {

// How often each input appears as a complemented and as a plain literal in a cover.
struct LiteralCounts {
    std::vector<int> zeros;
    std::vector<int> ones;
    bool anyLiteral = false;
};

// The counts are kept from call to call (the recursions ask at every node, and each uses them up
// before going deeper): the reference stays valid until the next call.
const LiteralCounts& countLiterals(const Space& s, const Cover& g) {
    thread_local LiteralCounts lc;
    lc.anyLiteral = false;
    lc.zeros.assign(static_cast<std::size_t>(s.inputs()), 0);
    lc.ones.assign(static_cast<std::size_t>(s.inputs()), 0);
    for (std::size_t i = 0; i < g.size(); ++i) {
        const Word* c = g[i];
        for (int k = 0; k < s.inputWords(); ++k) {
            Word low = s.low(k);
            Word zero = c[k] & ~(c[k] >> 1) & low;
            Word one = (c[k] >> 1) & ~c[k] & low;
            while (zero) {
                int b = std::countr_zero(zero);
                ++lc.zeros[static_cast<std::size_t>(k * 32 + b / 2)];
                zero &= zero - 1;
            }
            while (one) {
                int b = std::countr_zero(one);
                ++lc.ones[static_cast<std::size_t>(k * 32 + b / 2)];
                one &= one - 1;
            }
        }
    }
    for (int i = 0; i < s.inputs() && !lc.anyLiteral; ++i)
        if (lc.zeros[static_cast<std::size_t>(i)] || lc.ones[static_cast<std::size_t>(i)])
            lc.anyLiteral = true;
    return lc;
}

// Per input word, the inputs (bit 2v for input v) where some cube has the literal 0, and where
// some cube has the literal 1: what the leaves of the recursions need, far cheaper than counts.
class LiteralMasks {
public:
    LiteralMasks(const Space& s, const Cover& g) {
        int wi = s.inputWords();
        if (2 * wi > static_cast<int>(few_.size())) many_.assign(static_cast<std::size_t>(2 * wi), 0);
        zero_ = many_.empty() ? few_.data() : many_.data();
        one_ = zero_ + wi;
        for (std::size_t i = 0; i < g.size(); ++i) {
            const Word* c = g[i];
            for (int k = 0; k < wi; ++k) {
                zero_[k] |= c[k] & ~(c[k] >> 1);
                one_[k] |= (c[k] >> 1) & ~c[k];
            }
        }
        for (int k = 0; k < wi; ++k) {
            zero_[k] &= s.low(k);
            one_[k] &= s.low(k);
            any_ = any_ || zero_[k] || one_[k];
        }
    }
    LiteralMasks(const LiteralMasks&) = delete;
    LiteralMasks& operator=(const LiteralMasks&) = delete;

    bool any() const { return any_; }
    Word zero(int k) const { return zero_[k]; }
    Word one(int k) const { return one_[k]; }

private:
    std::array<Word, 16> few_{};
    std::vector<Word> many_;
    Word* zero_ = nullptr;
    Word* one_ = nullptr;
    bool any_ = false;
};

// The binate input that appears most often, preferring balanced ones; -1 when none is binate.
int mostBinate(const Space& s, const LiteralCounts& lc) {
    int best = -1;
    long bestScore = -1;
    for (int i = 0; i < s.inputs(); ++i) {
        int z = lc.zeros[static_cast<std::size_t>(i)];
        int o = lc.ones[static_cast<std::size_t>(i)];
        if (!z || !o) continue;
        long score = static_cast<long>(z + o) * 4096 - std::abs(z - o);
        if (score > bestScore) {
            bestScore = score;
            best = i;
        }
    }
    return best;
}

int mostFrequent(const Space& s, const LiteralCounts& lc) {
    int best = mostBinate(s, lc);
    if (best >= 0) return best;
    int bestCount = 0;
    for (int i = 0; i < s.inputs(); ++i) {
        int c = lc.zeros[static_cast<std::size_t>(i)] + lc.ones[static_cast<std::size_t>(i)];
        if (c > bestCount) {
            bestCount = c;
            best = i;
        }
    }
    return best;
}

// The cofactor of g for input `var` = value (bits 1 for 0, 2 for 1), written to out.
void cofactorVarInto(const Space& s, const Cover& g, int var, unsigned bit, Cover& out) {
    out.clear();
    out.reserve(g.size());
    for (std::size_t i = 0; i < g.size(); ++i) {
        const Word* c = g[i];
        if (!(Space::inputBits(c, var) & bit)) continue;
        Word* d = out.pushCopy(c);
        Space::setInputBits(d, var, 3);
    }
    (void)s;
}

// Covers reused by a recursion, one per depth, so that its cofactors do not allocate each time.
class ScratchCovers {
public:
    Cover& at(std::size_t depth, int words) {
        while (covers_.size() <= depth) covers_.push_back(std::make_unique<Cover>(words));
        Cover& c = *covers_[depth];
        if (c.words() != words) c = Cover(words);
        c.clear();
        return c;
    }

private:
    std::vector<std::unique_ptr<Cover>> covers_;
};

thread_local ScratchCovers tautologyScratch;
thread_local ScratchCovers supercubeScratch;

bool outputsUnionFull(const Space& s, const Cover& g, std::vector<Word>& acc) {
    int wi = s.inputWords();
    int w = s.words();
    acc.assign(static_cast<std::size_t>(w - wi), 0);
    for (std::size_t i = 0; i < g.size(); ++i)
        for (int k = wi; k < w; ++k) acc[static_cast<std::size_t>(k - wi)] |= g[i][k];
    for (int k = wi; k < w; ++k)
        if (acc[static_cast<std::size_t>(k - wi)] != s.full()[k]) return false;
    return true;
}

bool hasFullCube(const Space& s, const Cover& g) {
    for (std::size_t i = 0; i < g.size(); ++i)
        if (s.isFull(g[i])) return true;
    return false;
}

// For covers whose literals use at most kTableVars inputs: the union of the cubes as a truth table
// over those inputs (row bit t = value of the t-th input used).
constexpr int kTableVars = 14;

struct SmallTable {
    std::vector<int> vars;  // the inputs used, in order
    std::vector<Word> rows;
};

bool smallTable(const Space& s, const Cover& g, const LiteralMasks& lm, SmallTable& t) {
    t.vars.clear();
    int used = 0;
    for (int k = 0; k < s.inputWords(); ++k) used += std::popcount(lm.zero(k) | lm.one(k));
    if (used > kTableVars) return false;
    for (int k = 0; k < s.inputWords(); ++k)
        for (Word bits = lm.zero(k) | lm.one(k); bits; bits &= bits - 1)
            t.vars.push_back(k * 32 + std::countr_zero(bits) / 2);
    int k = static_cast<int>(t.vars.size());
    std::size_t bits = std::size_t{1} << k;
    std::size_t words = (bits + 63) / 64;
    Word lastMask = bits >= 64 ? ~Word{0} : (Word{1} << bits) - 1;
    t.rows.assign(words, 0);
    static constexpr Word kPattern[6] = {0xAAAAAAAAAAAAAAAAULL, 0xCCCCCCCCCCCCCCCCULL, 0xF0F0F0F0F0F0F0F0ULL,
                                         0xFF00FF00FF00FF00ULL, 0xFFFF0000FFFF0000ULL, 0xFFFFFFFF00000000ULL};
    std::size_t highAll = words - 1;  // the word index bits (inputs 6 and up)
    // The table variable of each input used, so that a cube's literals are read a word at a time.
    thread_local std::vector<int> position;
    if (position.size() < static_cast<std::size_t>(s.inputs()))
        position.assign(static_cast<std::size_t>(s.inputs()), -1);
    for (int v = 0; v < k; ++v) position[static_cast<std::size_t>(t.vars[static_cast<std::size_t>(v)])] = v;
    int wi = s.inputWords();
    for (std::size_t c = 0; c < g.size(); ++c) {
        // The cube's rows: a pattern within each word for the first six inputs, and the words whose
        // index agrees with its literals on the others.
        Word pat = lastMask;
        std::size_t fixedMask = 0, fixedValue = 0;
        bool empty = false;
        const Word* cube = g[c];
        for (int w = 0; w < wi && !empty; ++w) {
            Word x = cube[w];
            Word low = s.low(w);
            for (Word lits = (x & (x >> 1) & low) ^ low; lits; lits &= lits - 1) {
                int at = std::countr_zero(lits);
                int v = position[static_cast<std::size_t>(w * 32 + at / 2)];
                if (v < 0) continue;  // only the inputs some cube has a literal in
                unsigned b = static_cast<unsigned>(x >> at) & 3U;
                if (b == 0) {
                    empty = true;
                    break;
                }
                bool one = b == 2;
                if (v < 6) {
                    pat &= one ? kPattern[v] : ~kPattern[v];
                } else {
                    std::size_t bit = std::size_t{1} << (v - 6);
                    fixedMask |= bit;
                    if (one) fixedValue |= bit;
                }
            }
        }
        if (empty) continue;
        std::size_t freeMask = highAll & ~fixedMask;
        std::size_t sub = 0;
        do {
            t.rows[fixedValue | sub] |= pat;
            sub = (sub - freeMask) & freeMask;
        } while (sub != 0);
    }
    for (int v = 0; v < k; ++v) position[static_cast<std::size_t>(t.vars[static_cast<std::size_t>(v)])] = -1;
    // Rows nobody covers become the set bits: the complement.
    for (auto& w : t.rows) w = ~w;
    t.rows[words - 1] &= lastMask;
    return true;
}

}  // namespace

Cover cofactor(const Space& s, const Cover& g, const Word* c) {
    Cover out(s.words());
    int w = s.words();
    const Word* f = s.full();
    std::vector<Word> widen(static_cast<std::size_t>(w));
    for (int k = 0; k < w; ++k) widen[static_cast<std::size_t>(k)] = f[k] & ~c[k];
    for (std::size_t i = 0; i < g.size(); ++i) {
        if (!s.intersects(g[i], c)) continue;
        Word* d = out.pushCopy(g[i]);
        for (int k = 0; k < w; ++k) d[k] |= widen[static_cast<std::size_t>(k)];
    }
    return out;
}

namespace {

// True when the cubes together hold fewer points than the input space, counting shared points
// twice: then they cannot cover it. A sparse cover is told apart at once, without splitting it.
bool tooFewPoints(const Space& s, const Cover& g) {
    double volume = 0;
    int wi = s.inputWords();
    for (std::size_t i = 0; i < g.size(); ++i) {
        const Word* c = g[i];
        int literals = 0;
        for (int k = 0; k < wi; ++k) literals += std::popcount((c[k] & (c[k] >> 1) & s.low(k)) ^ s.low(k));
        volume += std::ldexp(1.0, -literals);
        if (volume >= 1.0) return false;
    }
    return true;
}

// `budget`, when given, is the number of steps the recursion may still take; once it is spent the
// answer is true (the rest is taken as covered) without looking further.
bool tautologyCore(const Space& s, const Cover& g, std::size_t depth = 0, long* budget = nullptr) {
    if (budget && (*budget)-- <= 0) return true;
    if (g.empty()) return false;
    std::vector<Word> acc;
    if (!outputsUnionFull(s, g, acc)) return false;
    if (hasFullCube(s, g)) return true;
    LiteralMasks lm(s, g);
    if (!lm.any()) return true;  // every cube spans all inputs and the outputs are covered
    if (tooFewPoints(s, g)) return false;
    if (SmallTable t; smallTable(s, g, lm, t)) {
        for (Word w : t.rows)
            if (w) return false;
        return true;
    }
    // A cube with a literal in a unate input can be dropped: the cofactor against that literal
    // is contained in the other one.
    // Per input word: bit 2v for each unate input v.
    int wi = s.inputWords();
    std::array<Word, 8> fewWords{};
    std::vector<Word> manyWords;
    Word* unateMask = fewWords.data();
    if (wi > 8) {
        manyWords.assign(static_cast<std::size_t>(wi), 0);
        unateMask = manyWords.data();
    }
    bool unate = false;
    for (int k = 0; k < wi; ++k) {
        unateMask[k] = lm.zero(k) ^ lm.one(k);
        unate = unate || unateMask[k];
    }
    Cover& next = tautologyScratch.at(depth, s.words());
    if (unate) {
        Cover& reduced = next;
        for (std::size_t i = 0; i < g.size(); ++i) {
            const Word* c = g[i];
            bool drop = false;
            for (int k = 0; k < wi && !drop; ++k) {
                Word literal = (c[k] & (c[k] >> 1) & s.low(k)) ^ s.low(k);
                drop = (literal & unateMask[k]) != 0;
            }
            if (!drop) reduced.push(c);
        }
        return tautologyCore(s, reduced, depth + 1, budget);
    }
    int var = mostBinate(s, countLiterals(s, g));
    cofactorVarInto(s, g, var, 1, next);
    if (!tautologyCore(s, next, depth + 1, budget)) return false;
    cofactorVarInto(s, g, var, 2, next);
    return tautologyCore(s, next, depth + 1, budget);
}

}  // namespace

bool coveredBy(const Space& s, const Word* c, const Cover& g) {
    return tautology(s, cofactor(s, g, c));
}

namespace {

Cover singleCubeComplement(const Space& s, const Word* c) {
    Cover out(s.words());
    for (int v = 0; v < s.inputs(); ++v) {
        unsigned b = Space::inputBits(c, v);
        if (b == 3) continue;
        Word* d = out.pushCopy(s.full());
        Space::setInputBits(d, v, 3U & ~b);
    }
    if (!s.outputsFull(c)) {
        Word* d = out.pushCopy(s.full());
        for (int k = s.inputWords(); k < s.words(); ++k) d[k] = s.full()[k] & ~c[k];
    }
    return out;
}

// Puts the cubes of c0 (input var = 0) and c1 (var = 1) together, widening a cube to both values
// where the other side holds a cube containing it.
Cover mergeHalves(const Space& s, const Cover& c0, const Cover& c1, int var) {
    Cover out(s.words());
    out.reserve(c0.size() + c1.size());
    bool check = c0.size() * c1.size() <= 4000000;
    std::vector<char> dropped(c1.size(), 0);
    for (std::size_t i = 0; i < c0.size(); ++i) {
        unsigned bits = 1;
        if (check) {
            for (std::size_t j = 0; j < c1.size(); ++j) {
                if (dropped[j] || !s.contains(c1[j], c0[i])) continue;
                bits = 3;
                if (s.equal(c1[j], c0[i])) dropped[j] = 1;
                break;
            }
        }
        Word* d = out.pushCopy(c0[i]);
        Space::setInputBits(d, var, bits);
    }
    for (std::size_t j = 0; j < c1.size(); ++j) {
        if (dropped[j]) continue;
        unsigned bits = 2;
        if (check) {
            for (std::size_t i = 0; i < c0.size(); ++i) {
                if (s.contains(c0[i], c1[j])) {
                    bits = 3;
                    break;
                }
            }
        }
        Word* d = out.pushCopy(c1[j]);
        Space::setInputBits(d, var, bits);
    }
    return out;
}

}  // namespace

namespace {

thread_local ScratchCovers complementScratch;

// `budget`, when given, is the number of cubes the merges may still produce in all; at 0 the
// recursion gives up and returns nothing useful.
Cover complementCore(const Space& s, const Cover& g, std::size_t* budget = nullptr, std::size_t depth = 0) {
    Cover out(s.words());
    if (budget && *budget == 0) return out;
    if (g.empty()) {
        out.push(s.full());
        return out;
    }
    if (hasFullCube(s, g)) return out;
    if (g.size() == 1) return singleCubeComplement(s, g[0]);
    const LiteralCounts& lc = countLiterals(s, g);
    if (!lc.anyLiteral) {
        std::vector<Word> acc;
        if (outputsUnionFull(s, g, acc)) return out;
        Word* d = out.pushCopy(s.full());
        for (int k = s.inputWords(); k < s.words(); ++k)
            d[k] = s.full()[k] & ~acc[static_cast<std::size_t>(k - s.inputWords())];
        return out;
    }
    int var = mostFrequent(s, lc);
    Cover& next = complementScratch.at(depth, s.words());
    cofactorVarInto(s, g, var, 1, next);
    Cover c0 = complementCore(s, next, budget, depth + 1);
    cofactorVarInto(s, g, var, 2, next);
    Cover c1 = complementCore(s, next, budget, depth + 1);
    out = mergeHalves(s, c0, c1, var);
    if (budget) *budget -= std::min(*budget, out.size());
    return out;
}

bool supercubeCore(const Space& s, const Cover& g, Word* out, std::size_t depth = 0) {
    int w = s.words();
    if (g.empty()) {
        std::copy_n(s.full(), w, out);
        return true;
    }
    if (hasFullCube(s, g)) return false;
    if (g.size() == 1) {
        const Word* c = g[0];
        int parts = 0;
        int where = -1;
        for (int v = 0; v < s.inputs() && parts < 2; ++v)
            if (Space::inputBits(c, v) != 3) {
                ++parts;
                where = v;
            }
        if (!s.outputsFull(c)) {
            ++parts;
            where = -2;
        }
        std::copy_n(s.full(), w, out);
        if (parts >= 2) return true;
        if (where == -2) {
            for (int k = s.inputWords(); k < w; ++k) out[k] = s.full()[k] & ~c[k];
        } else {
            Space::setInputBits(out, where, 3U & ~Space::inputBits(c, where));
        }
        return true;
    }
    LiteralMasks lm(s, g);
    if (!lm.any()) {
        std::vector<Word> acc;
        if (outputsUnionFull(s, g, acc)) return false;
        std::copy_n(s.full(), w, out);
        for (int k = s.inputWords(); k < w; ++k)
            out[k] = s.full()[k] & ~acc[static_cast<std::size_t>(k - s.inputWords())];
        return true;
    }
    if (SmallTable t; smallTable(s, g, lm, t)) {
        // Which values each used input takes over the uncovered rows (the table's row index has
        // bit v for t.vars[v]; rows past the table's end are clear).
        Word any = 0;
        for (Word x : t.rows) any |= x;
        if (!any) return false;
        static constexpr Word kOnes[6] = {0xAAAAAAAAAAAAAAAAULL, 0xCCCCCCCCCCCCCCCCULL,
                                          0xF0F0F0F0F0F0F0F0ULL, 0xFF00FF00FF00FF00ULL,
                                          0xFFFF0000FFFF0000ULL, 0xFFFFFFFF00000000ULL};
        std::copy_n(s.full(), w, out);
        for (std::size_t v = 0; v < t.vars.size(); ++v) {
            bool has0 = false, has1 = false;
            if (v < 6) {
                has1 = (any & kOnes[v]) != 0;
                has0 = (any & ~kOnes[v]) != 0;
            } else {
                std::size_t stride = std::size_t{1} << (v - 6);
                for (std::size_t wd = 0; wd < t.rows.size() && !(has0 && has1); ++wd)
                    if (t.rows[wd]) ((wd / stride) & 1U ? has1 : has0) = true;
            }
            Space::setInputBits(out, t.vars[v], (has0 ? 1U : 0U) | (has1 ? 2U : 0U));
        }
        return true;
    }
    int var = mostFrequent(s, countLiterals(s, g));
    std::vector<Word> a(static_cast<std::size_t>(w)), b(static_cast<std::size_t>(w));
    Cover& next = supercubeScratch.at(depth, w);
    cofactorVarInto(s, g, var, 1, next);
    bool has0 = supercubeCore(s, next, a.data(), depth + 1);
    cofactorVarInto(s, g, var, 2, next);
    if (has0) {
        // When the first half already spans every other part, the second half only decides
        // whether var takes value 1 as well: a tautology check, far cheaper than its supercube.
        Space::setInputBits(a.data(), var, 3);
        if (s.isFull(a.data())) {
            bool has1 = !tautologyCore(s, next);
            std::copy_n(s.full(), w, out);
            Space::setInputBits(out, var, has1 ? 3U : 1U);
            return true;
        }
    }
    bool has1 = supercubeCore(s, next, b.data(), depth + 1);
    if (!has0 && !has1) return false;
    if (has0) Space::setInputBits(a.data(), var, 1);
    if (has1) Space::setInputBits(b.data(), var, 2);
    for (int k = 0; k < w; ++k) {
        Word x = has0 ? a[static_cast<std::size_t>(k)] : 0;
        Word y = has1 ? b[static_cast<std::size_t>(k)] : 0;
        out[k] = x | y;
    }
    return true;
}

// The cover split by output, one slice at a time: first the outputs every cube feeds, with all
// the cubes; then each output some cube lacks, with the cubes feeding it. A slice's cubes have
// their output parts made full, so that the recursions below only split on inputs. fn(cubes,
// outputs) returns false to stop. Returns false, calling nothing, when every cube feeds every
// output (no split needed).
template <class Fn>
bool forEachOutputSlice(const Space& s, const Cover& g, Fn&& fn) {
    int wi = s.inputWords();
    int w = s.words();
    std::vector<Word> active(static_cast<std::size_t>(w), 0);
    bool any = false;
    for (std::size_t i = 0; i < g.size(); ++i)
        for (int k = wi; k < w; ++k) {
            Word missing = s.full()[k] & ~g[i][k];
            active[static_cast<std::size_t>(k)] |= missing;
            any |= missing != 0;
        }
    if (!any) return false;
    Cover slice(w);
    std::vector<Word> outputs(static_cast<std::size_t>(w), 0);
    auto fullWith = [&](auto&& wanted) {
        slice.clear();
        for (std::size_t i = 0; i < g.size(); ++i) {
            if (!wanted(g[i])) continue;
            Word* d = slice.pushCopy(g[i]);
            for (int k = wi; k < w; ++k) d[k] = s.full()[k];
        }
    };
    bool restAny = false;
    for (int k = wi; k < w; ++k) {
        outputs[static_cast<std::size_t>(k)] = s.full()[k] & ~active[static_cast<std::size_t>(k)];
        restAny |= outputs[static_cast<std::size_t>(k)] != 0;
    }
    if (restAny) {
        fullWith([](const Word*) { return true; });
        if (!fn(static_cast<const Cover&>(slice), static_cast<const Word*>(outputs.data()))) return true;
    }
    for (int j = 0; j < s.outputs(); ++j) {
        int k = s.outputWord(j);
        Word bit = Word{1} << (j % 64);
        if (!(active[static_cast<std::size_t>(k)] & bit)) continue;
        fullWith([&](const Word* c) { return (c[k] & bit) != 0; });
        std::fill(outputs.begin(), outputs.end(), Word{0});
        outputs[static_cast<std::size_t>(k)] = bit;
        if (!fn(static_cast<const Cover&>(slice), static_cast<const Word*>(outputs.data()))) return true;
    }
    return true;
}

}  // namespace

namespace {

bool tautologyWithin(const Space& s, const Cover& g, long* budget) {
    bool full = true;
    bool sliced = forEachOutputSlice(s, g, [&](const Cover& cubes, const Word*) {
        full = tautologyCore(s, cubes, 0, budget);
        return full;  // the first slice that is not full settles it
    });
    return sliced ? full : tautologyCore(s, g, 0, budget);
}

}  // namespace

bool tautology(const Space& s, const Cover& g) {
    return tautologyWithin(s, g, nullptr);
}

bool uncoveredPointFound(const Space& s, const Word* c, const Cover& g, long maxSteps) {
    return !tautologyWithin(s, cofactor(s, g, c), &maxSteps);
}

namespace {

Cover complementWith(const Space& s, const Cover& g, std::size_t* budget) {
    // Cubes with the same input part are joined into one feeding all their outputs.
    int wi = s.inputWords();
    int w = s.words();
    Cover out(w);
    std::unordered_map<std::string, std::size_t> byInputs;
    bool sliced = forEachOutputSlice(s, g, [&](const Cover& cubes, const Word* outputs) {
        Cover c = complementCore(s, cubes, budget);
        for (std::size_t i = 0; i < c.size(); ++i) {
            std::string key(reinterpret_cast<const char*>(c[i]), static_cast<std::size_t>(wi) * sizeof(Word));
            auto [it, fresh] = byInputs.emplace(std::move(key), out.size());
            if (fresh) {
                Word* d = out.pushCopy(c[i]);
                for (int k = wi; k < w; ++k) d[k] = 0;
            }
            Word* d = out[it->second];
            for (int k = wi; k < w; ++k) d[k] |= c[i][k] & outputs[k];
        }
        return true;
    });
    return sliced ? out : complementCore(s, g, budget);
}

}  // namespace

Cover complement(const Space& s, const Cover& g) {
    return complementWith(s, g, nullptr);
}

bool complementWithin(const Space& s, const Cover& g, std::size_t maxWork, Cover& out) {
    std::size_t budget = maxWork;
    out = complementWith(s, g, &budget);
    if (budget > 0) return true;
    out.clear();
    return false;
}

bool complementSupercube(const Space& s, const Cover& g, Word* out) {
    int w = s.words();
    std::vector<Word> part(static_cast<std::size_t>(w));
    bool any = false;
    std::fill(out, out + w, Word{0});
    bool sliced = forEachOutputSlice(s, g, [&](const Cover& cubes, const Word* outputs) {
        if (!supercubeCore(s, cubes, part.data())) return true;
        any = true;
        for (int k = 0; k < w; ++k)
            out[k] |= k < s.inputWords() ? part[static_cast<std::size_t>(k)]
                                         : part[static_cast<std::size_t>(k)] & outputs[k];
        return true;
    });
    return sliced ? any : supercubeCore(s, g, out);
}

namespace {

// Finds the cubes of `inner` that lie inside another cube of `outer` by splitting both on one input
// after another: a cube with input v at 0 can only lie inside cubes with v at 0 or "-", one with v
// "-" only inside cubes with v "-". Small groups are compared pairwise.
class ContainmentFinder {
public:
    ContainmentFinder(const Space& s, const Cover& g, std::vector<char>& dead,
                      std::chrono::steady_clock::time_point deadline)
        : s_(s), g_(g), dead_(dead), deadline_(deadline) {}

    // Whether the deadline passed before the search ended (what it found so far is still right).
    bool stopped() const { return stopped_; }

    void find(const std::vector<std::size_t>& inner, const std::vector<std::size_t>& outer, int v,
              std::size_t depth = 0) {
        if (inner.empty() || outer.empty() || stopped_) return;
        if ((++calls_ & 1023) == 0 && deadline_ != std::chrono::steady_clock::time_point::max() &&
            std::chrono::steady_clock::now() > deadline_) {
            stopped_ = true;
            return;
        }
        // Inputs where every cube of `outer` is "-" hold whatever `inner` has: only the next input
        // where some outer cube has a literal splits anything.
        if (v < s_.inputs() && inner.size() * outer.size() > 256) v = nextOuterLiteral(outer, v);
        if (v >= s_.inputs() || inner.size() * outer.size() <= 256) {
            for (std::size_t i : inner) {
                if (dead_[i]) continue;
                for (std::size_t j : outer)
                    if (j != i && s_.contains(g_[j], g_[i])) {
                        dead_[i] = 1;
                        break;
                    }
            }
            return;
        }
        // The groups live in buffers kept per depth, so that the recursion allocates only while
        // it first goes deeper.
        if (levels_.size() <= depth) levels_.resize(depth + 1);
        Level& l = levels_[depth];
        for (auto& x : l.in) x.clear();
        for (auto& x : l.out) x.clear();
        for (std::size_t i : inner) l.in[Space::inputBits(g_[i], v)].push_back(i);
        for (std::size_t j : outer) l.out[Space::inputBits(g_[j], v)].push_back(j);
        // Cubes empty in v lie inside anything; they never reach here (covers hold no empty cubes),
        // but are compared pairwise all the same.
        if (!l.in[0].empty()) find(l.in[0], outer, s_.inputs(), depth + 1);
        for (unsigned b = 1; b <= 2; ++b) {
            Level& lb = levels_[depth];
            lb.both.assign(lb.out[b].begin(), lb.out[b].end());
            lb.both.insert(lb.both.end(), lb.out[3].begin(), lb.out[3].end());
            find(lb.in[b], lb.both, v + 1, depth + 1);
        }
        Level& l3 = levels_[depth];
        find(l3.in[3], l3.out[3], v + 1, depth + 1);
    }

private:
    struct Level {
        std::vector<std::size_t> in[4], out[4], both;
    };

    // The first input from v on where some cube of `outer` has a literal (the input count if none).
    int nextOuterLiteral(const std::vector<std::size_t>& outer, int v) const {
        for (int k = v / 32; k < s_.inputWords(); ++k) {
            Word low = s_.low(k);
            Word literal = 0;
            for (std::size_t j : outer) {
                Word c = g_[j][k];
                literal |= (c & (c >> 1) & low) ^ low;
                if (literal == low) break;
            }
            if (k == v / 32) literal &= ~Word{0} << (2 * (v % 32));
            if (literal) return k * 32 + std::countr_zero(literal) / 2;
        }
        return s_.inputs();
    }
    const Space& s_;
    const Cover& g_;
    std::vector<char>& dead_;
    std::chrono::steady_clock::time_point deadline_;
    bool stopped_ = false;
    unsigned long calls_ = 0;
    // std::deque keeps each level in place while deeper ones are added.
    std::deque<Level> levels_;
};

// Up to this many distinct cubes, containment is tested pair by pair among the survivors, larger
// cubes first; past it the splitting finder costs less.
constexpr std::size_t kPairwiseContainment = 512;

// Marks dead each cube of `distinct` (distinct cubes of g) that lies inside another. A cube lies
// only inside cubes with more free parts (inputs at "-" and outputs), so each is compared with the
// survivors larger than it; a cube inside a dead one is inside that one's container as well.
void dropContainedPairwise(const Space& s, const Cover& g, const std::vector<std::size_t>& distinct,
                           std::vector<char>& dead) {
    int wi = s.inputWords();
    int w = s.words();
    std::vector<std::pair<int, std::size_t>> bySize;
    bySize.reserve(distinct.size());
    for (std::size_t i : distinct) {
        const Word* c = g[i];
        int size = 0;
        for (int k = 0; k < wi; ++k) size += std::popcount(c[k] & (c[k] >> 1) & s.low(k));
        for (int k = wi; k < w; ++k) size += std::popcount(c[k]);
        bySize.emplace_back(-size, i);
    }
    std::sort(bySize.begin(), bySize.end());
    std::vector<const Word*> kept;  // survivors so far, larger first
    std::size_t larger = 0;         // kept[0, larger) are strictly larger than the present cube
    int lastSize = 1;
    for (auto [negSize, i] : bySize) {
        if (negSize != lastSize) {
            larger = kept.size();
            lastSize = negSize;
        }
        const Word* a = g[i];
        bool inside = false;
        for (std::size_t j = 0; j < larger && !inside; ++j) inside = s.contains(kept[j], a);
        if (inside)
            dead[i] = 1;
        else
            kept.push_back(a);
    }
}

}  // namespace

void removeContained(const Space& s, Cover& g) {
    removeContained(s, g, std::chrono::steady_clock::time_point::max());
}

bool removeContained(const Space& s, Cover& g, std::chrono::steady_clock::time_point deadline) {
    std::size_t n = g.size();
    if (n < 2) return true;
    // Duplicates first (the first of each kept), so that containment among the rest is strict.
    std::vector<std::size_t> order(n);
    std::iota(order.begin(), order.end(), std::size_t{0});
    int w = s.words();
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        int c = std::memcmp(g[a], g[b], static_cast<std::size_t>(w) * sizeof(Word));
        return c != 0 ? c < 0 : a < b;
    });
    std::vector<char> dead(n, 0);
    std::vector<std::size_t> distinct;
    for (std::size_t k = 0; k < n; ++k) {
        if (k > 0 && s.equal(g[order[k]], g[order[k - 1]]))
            dead[order[k]] = 1;
        else
            distinct.push_back(order[k]);
    }
    if (distinct.size() <= kPairwiseContainment) {
        dropContainedPairwise(s, g, distinct, dead);
    } else {
        ContainmentFinder finder(s, g, dead, deadline);
        finder.find(distinct, distinct, 0);
        if (finder.stopped()) return false;
    }
    std::vector<char> keep(n);
    for (std::size_t i = 0; i < n; ++i) keep[i] = !dead[i];
    g.keepWhere(keep);
    return true;
}

}  // namespace torvex
