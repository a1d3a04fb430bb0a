#include "torvex/heuristic.h"

#include "torvex/cover_algebra.h"
#include "torvex/cover_ops.h"
#include "torvex/cube_order.h"
#include "torvex/exact.h"
#include "torvex/expand.h"
#include "torvex/points.h"
#include "torvex/sampled_cover.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <unordered_set>

namespace torvex {

CoverCost coverCost(const Space& s, const Cover& f) {
    CoverCost c;
    c.cubes = f.size();
    for (std::size_t i = 0; i < f.size(); ++i) c.literals += s.literals(f[i]);
    return c;
}

namespace {

// Reduces every cube on its own, expands the reduced cubes towards each other, and keeps the
// new primes that cover two or more of them; a final irredundant pass picks the cover.
Cover lastGasp(const Space& s, const Cover& f, CoverOps& ops, OffOracle& off) {
    Cover added = expandTowardsEachOther(s, ops.reduceEach(f), off);
    if (added.empty()) return f;
    Cover all = added;
    all.append(f);
    removeContained(s, all);
    return ops.irredundant(all);
}

// The primes of f that no other prime can stand in for: p is essential when the consensus of p
// with the other cubes and the don't cares leaves part of p uncovered. Where that part exists the
// recursion has been seen to find it within 50 steps; proving a prime covered can take thousands
// (apex5), so the test gives up early and takes the prime as not essential. Missing an essential
// prime costs the loop some work, never the cover's correctness.
constexpr long kEssentialTestSteps = 128;

Cover essentialPrimes(const Space& s, const Cover& f, const Cover& dc) {
    Cover out(s.words());
    int w = s.words();
    int wi = s.inputWords();
    for (std::size_t i = 0; i < f.size(); ++i) {
        const Word* p = f[i];
        Cover h(w);
        auto addConsensus = [&](const Word* c) {
            int d = s.distance(p, c);
            if (d > 1) return;
            Word* x = h.pushCopy(c);
            for (int k = 0; k < w; ++k) x[k] &= p[k];
            if (d == 0) {
                // Meeting cubes give their meet, and where c feeds an output p does not, the meet's
                // inputs with all of p's outputs (those points lie in a cube p's outputs and that
                // one together make). Taking a part of p whole would hold points only p holds.
                bool other = false;
                for (int k = wi; k < w; ++k) other |= (c[k] & ~p[k]) != 0;
                if (other) {
                    std::vector<Word> meet(x, x + w);
                    Word* y = h.pushCopy(meet.data());
                    for (int k = wi; k < w; ++k) y[k] = p[k];
                }
                return;
            }
            // The one disjoint part takes the union of the two.
            for (int k = 0; k < wi; ++k) {
                Word t = p[k] & c[k];
                Word emptyVars = ((t | (t >> 1)) & s.low(k)) ^ s.low(k);
                if (emptyVars) {
                    x[k] |= (p[k] | c[k]) & (emptyVars * 3);
                    return;
                }
            }
            for (int k = wi; k < w; ++k) x[k] = p[k] | c[k];
        };
        for (std::size_t j = 0; j < f.size(); ++j)
            if (j != i) addConsensus(f[j]);
        for (std::size_t j = 0; j < dc.size(); ++j) addConsensus(dc[j]);
        if (uncoveredPointFound(s, p, h, kEssentialTestSteps)) out.push(p);
    }
    return out;
}

// The same for problems small enough to list their points, found from the points: p is essential
// when some ON pair (x, j) of p lies in no other implicant, that is when x is OFF for every output
// p does not feed and every neighbour of x across one of p's literals is OFF for output j. Covers
// f and dc together hold exactly the ON and DC pairs.
Cover essentialPrimesByPoints(const Space& s, const Cover& f, const Cover& dc) {
    PointGrid grid(s);
    std::vector<Word> dcSet = grid.rasterise(dc);
    std::vector<Word> care = grid.rasterise(f);
    for (std::size_t k = 0; k < care.size(); ++k) care[k] |= dcSet[k];
    std::size_t m = static_cast<std::size_t>(s.outputs());
    std::vector<int> outs, others;
    std::vector<std::pair<int, unsigned>> lowFixed;
    std::vector<std::size_t> highFixed;
    Cover out(s.words());
    for (std::size_t i = 0; i < f.size(); ++i) {
        const Word* p = f[i];
        outs.clear();
        others.clear();
        for (int j = 0; j < s.outputs(); ++j) (s.hasOutput(p, j) ? outs : others).push_back(j);
        lowFixed.clear();
        highFixed.clear();
        for (int v = 0; v < s.inputs(); ++v) {
            unsigned b = Space::inputBits(p, v);
            if (b == 3) continue;
            if (v < 6)
                lowFixed.emplace_back(1 << v, b);
            else
                highFixed.push_back(std::size_t{1} << (v - 6));
        }
        bool lone = false;
        grid.forEachRow(p, [&](std::size_t base, Word pat) {
            for (int k : others) pat &= ~care[base + static_cast<std::size_t>(k)];
            if (!pat) return false;
            std::size_t group = base / m;
            for (int j : outs) {
                std::size_t word = base + static_cast<std::size_t>(j);
                Word x = pat & ~dcSet[word];
                for (auto [shift, b] : lowFixed) x &= ~(b == 1 ? care[word] >> shift : care[word] << shift);
                for (std::size_t hb : highFixed) x &= ~care[(group ^ hb) * m + static_cast<std::size_t>(j)];
                if (x) return lone = true;
            }
            return false;
        });
        if (lone) out.push(p);
    }
    return out;
}

}  // namespace

namespace {

Cover makeSparseWith(const Space& s, const Cover& f, CoverOps& ops, const OffOracle& off) {
    Cover work = f;
    ops.dropSharedOutputs(work);
    // Inputs that can be dropped now that the cube feeds fewer outputs.
    for (std::size_t i = 0; i < work.size(); ++i) {
        for (int v = 0; v < s.inputs(); ++v) {
            unsigned b = Space::inputBits(work[i], v);
            if (b == 3) continue;
            Space::setInputBits(work[i], v, 3);
            if (off.meets(work[i])) Space::setInputBits(work[i], v, b);
        }
    }
    return work;
}

}  // namespace

Cover makeSparse(const Space& s, const Cover& f, const Cover& dc, const Cover& off) {
    std::unique_ptr<OffOracle> oracle = makeOffOracle(s, off);
    std::unique_ptr<CoverOps> ops = makeCoverOps(s, dc);
    return makeSparseWith(s, f, *ops, *oracle);
}

namespace {

// The covering searches of the heuristic are limited by work counted in matrix entries visited (see
// SearchLimits), so that their results are the same on any machine and under any load; the time
// limit only guards against the unforeseen. Most of what they gain comes early. The smallest
// problems (up to 1024 ON and OFF pairs, a 9-input function) get more work: their matrices are
// small and a longer search there still gains.
constexpr long kSubsetWork = 1'000'000;
constexpr long kPrimeCoverWork = 12'000'000;
constexpr std::size_t kSmallSearchPairs = 1024;
constexpr long kSmallPrimeCoverWork = 40'000'000;
constexpr double kSearchGuardSeconds = 2.0;

// Covers of problems too large to list their points get a covering search over sampled points
// (see sampled_cover.h) when they are small: at most this many cubes, inputs and ON cubes. Past
// those sizes it has been seen to cost much more than it gains.
constexpr std::size_t kSampledCoverCubes = 150;
constexpr int kSampledCoverInputs = 40;
constexpr std::size_t kSampledCoverOnCubes = 1000;

constexpr std::size_t kFewEssentials = 20;

bool sampledCoverWorthTrying(const Problem& p) {
    return !smallEnoughForPoints(p.space) && p.space.inputs() <= kSampledCoverInputs &&
           p.on.size() <= kSampledCoverOnCubes;
}

}  // namespace

Cover minimiseHeuristic(const Problem& p) {
    const Space& s = p.space;
    Cover f = p.on;
    removeContained(s, f);
    if (f.empty()) return f;
    // Without the OFF-set no cube can grow: the ON cubes the others and the don't cares leave
    // needed are the answer.
    if (!p.offListed) return irredundant(s, f, p.dontCare);
    std::unique_ptr<OffOracle> off = makeOffOracle(s, p.off);
    // Every prime met on the way: a final covering search may combine them better. Only covers
    // small enough for that search (see below) are worth keeping; on cube lists, the covers the
    // loop passes through on its way down to that size too.
    Cover pool(s.words());
    std::unordered_set<std::string> seen;
    std::size_t pairs = smallEnoughForPoints(s)
                            ? (std::size_t{1} << s.inputs()) * static_cast<std::size_t>(s.outputs())
                            : std::numeric_limits<std::size_t>::max();
    bool sampled = sampledCoverWorthTrying(p);
    auto collect = [&](const Cover& c) {
        if (sampled ? c.size() > 2 * kSampledCoverCubes
                    : pairs > 32768 || pairs * c.size() > (std::size_t{1} << 25))
            return;
        for (std::size_t i = 0; i < c.size(); ++i)
            if (seen.emplace(reinterpret_cast<const char*>(c[i]),
                             static_cast<std::size_t>(s.words()) * sizeof(Word))
                    .second)
                pool.push(c[i]);
    };
    std::unique_ptr<CoverOps> given = makeCoverOps(s, p.dontCare);
    f = expandWith(s, f, *off);
    collect(f);
    f = given->irredundant(f);
    // Essential primes belong to every prime cover: they are set aside and serve the loop as don't
    // cares, so that REDUCE and EXPAND reshape only the rest.
    Cover essential = smallEnoughForPoints(s) ? essentialPrimesByPoints(s, f, p.dontCare)
                                              : essentialPrimes(s, f, p.dontCare);
    // On cube lists a few essentials (under one in twenty cubes) save little work, and setting them
    // aside has been seen to steer the loop to a worse cover (pdc).
    if (!smallEnoughForPoints(s) && essential.size() * kFewEssentials < f.size()) essential.clear();
    Cover dc = p.dontCare;
    if (!essential.empty()) {
        Cover rest(s.words());
        std::unordered_set<std::string> isEssential;
        auto key = [&](const Word* c) {
            return std::string(reinterpret_cast<const char*>(c),
                               static_cast<std::size_t>(s.words()) * sizeof(Word));
        };
        for (std::size_t i = 0; i < essential.size(); ++i) isEssential.insert(key(essential[i]));
        for (std::size_t i = 0; i < f.size(); ++i)
            if (!isEssential.count(key(f[i]))) rest.push(f[i]);
        f = std::move(rest);
        dc.append(essential);
    }
    std::unique_ptr<CoverOps> ops = makeCoverOps(s, dc);
    // REDUCE, EXPAND and IRREDUNDANT while the cover improves, then LAST_GASP; again while that
    // gains.
    auto loop = [&](Cover& cur, CoverCost& curCost) {
        bool toggle = false;
        while (!cur.empty()) {
            for (;;) {
                Cover g = ops->reduce(cur, reduceOrder(s, cur, toggle ? 1 : 0));
                toggle = !toggle;
                g = expandWith(s, g, *off);
                collect(g);
                g = ops->irredundant(g);
                CoverCost c = coverCost(s, g);
                if (!(c < curCost)) break;
                curCost = c;
                cur = std::move(g);
            }
            Cover g = lastGasp(s, cur, *ops, *off);
            collect(g);
            CoverCost c = coverCost(s, g);
            if (!(c < curCost)) break;
            curCost = c;
            cur = std::move(g);
        }
    };
    CoverCost best = coverCost(s, f);
    std::size_t before = best.cubes;
    loop(f, best);
    // The loop grows cubes with nothing left to aim at by taking the parts that block least first.
    // Starting again from the best cover taking the outputs first (primes shared by more outputs),
    // then the inputs first (larger primes), reaches covers the first way misses; it is tried
    // where the loop gained at all or the cover is small (up to 100 cubes), on covers where it is
    // cheap (few points, or few cubes).
    std::size_t mainGain = before - best.cubes;
    if ((mainGain >= 1 || best.cubes <= 100) &&
        (smallEnoughForPoints(s) ? best.cubes <= 1200 : best.cubes <= 600)) {
        for (OutputOrder o : {OutputOrder::OutputsFirst, OutputOrder::OutputsLast}) {
            // Inputs first pays on problems with few points; on cube lists it has not been seen to.
            if (o == OutputOrder::OutputsLast && !smallEnoughForPoints(s)) continue;
            off->outputOrder = o;
            Cover g = ops->reduce(f, reduceOrder(s, f, 0));
            g = expandWith(s, g, *off);
            collect(g);
            g = ops->irredundant(g);
            CoverCost c = coverCost(s, g);
            loop(g, c);
            if (c < best) {
                best = c;
                f = std::move(g);
            }
        }
        off->outputOrder = OutputOrder::Mixed;
    }
    // Where the loop found much to gain, a few more starts from the best cover, each reduced in a
    // shuffled order, often find more: while each start keeps up with the best and ends better.
    // Covers of more than 1200 cubes are left alone: there each start costs more than the whole
    // loop did. On cube lists the limit is 200 cubes: past it the starts have been seen to cost
    // much and gain nothing (soar, cordic, ti).
    if (mainGain >= 3 && best.cubes <= (smallEnoughForPoints(s) ? 1200U : 200U)) {
        for (int round = 0; round < 4 && !f.empty(); ++round) {
            Cover g = ops->reduce(f, reduceOrder(s, f, 2 + round));
            // Every other start also grows the heaviest cubes first.
            g = expandWith(s, g, *off, round % 2 == 0);
            collect(g);
            g = ops->irredundant(g);
            CoverCost c = coverCost(s, g);
            if (c.cubes > best.cubes) break;
            loop(g, c);
            if (!(c < best)) break;
            best = c;
            f = std::move(g);
        }
    }
    Cover fixed = essential;
    essential.append(f);
    f = std::move(essential);
    // Covering searches over the points: cheap enough while the points times the terms stay small
    // (a 12-input 8-output table up to 512 terms); on larger covers they cost much and rarely gain.
    if (smallEnoughForPoints(s) && pairs <= 32768 && pairs * f.size() <= (std::size_t{1} << 24)) {
        f = coverSubset(p, pool, f, fixed, kSearchGuardSeconds, kSubsetWork);
        f = improveByCovering(p, f, fixed, 20000, kSearchGuardSeconds,
                              pairs <= kSmallSearchPairs ? kSmallPrimeCoverWork : kPrimeCoverWork);
    }
    // Where the points are too many to list, a covering search over points sampled where
    // candidate covers fail, with primes grown from the points few of them hold.
    if (sampled && f.size() <= kSampledCoverCubes) f = improveBySampledCovering(p, f, pool, *off);
    return makeSparseWith(s, f, *given, *off);
}

}  // namespace torvex
