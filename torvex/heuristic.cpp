#include "torvex/heuristic.h"

#include "torvex/cover_algebra.h"
#include "torvex/exact.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <unordered_set>

namespace torvex {

namespace {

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
    if (order.size() < 3) return order;
    const Word* first = f[order[0]];
    std::vector<int> dist(f.size());
    for (std::size_t i = 0; i < f.size(); ++i) dist[i] = s.distance(first, f[i]);
    std::stable_sort(order.begin() + 1, order.end(),
                     [&](std::size_t a, std::size_t b) { return dist[a] < dist[b]; });
    return order;
}

// Grows one cube against the OFF-set. The candidates are cubes it may try to swallow; those it
// comes to contain are flagged in `covered`.
class CubeExpander {
public:
    CubeExpander(const Space& s, const Cover& off) : s_(s), off_(off), w_(s.words()) {
        cp_.resize(static_cast<std::size_t>(w_));
        free_.resize(static_cast<std::size_t>(w_));
        counts_.resize(static_cast<std::size_t>(w_) * 64);
        dist_.resize(off.size());
    }

    void run(Word* cube, const Cover& cands, std::vector<char>& covered, std::size_t self) {
        std::copy_n(cube, w_, cp_.data());
        rel_.clear();
        for (std::size_t r = 0; r < off_.size(); ++r) {
            dist_[r] = s_.distance(cp_.data(), off_[r]);
            rel_.push_back(r);
        }
        // OFF cubes beyond the reach of the cube and its free parts can never meet it; only those
        // pinning a part now (distance 1) stay with them.
        computeFree();
        std::vector<Word> reach(static_cast<std::size_t>(w_));
        for (int k = 0; k < w_; ++k)
            reach[static_cast<std::size_t>(k)] =
                cp_[static_cast<std::size_t>(k)] | free_[static_cast<std::size_t>(k)];
        std::size_t keepRel = 0;
        for (std::size_t r : rel_)
            if (dist_[r] == 1 || s_.intersects(reach.data(), off_[r])) rel_[keepRel++] = r;
        rel_.resize(keepRel);
        alive_.clear();
        infeasible_.assign(cands.size(), 0);
        checked_.assign(cands.size(), 0);
        changed_.clear();
        for (std::size_t i = 0; i < cands.size(); ++i)
            if (i != self && !covered[i]) alive_.push_back(i);
        bool candidatesLeft = !alive_.empty();
        for (;;) {
            computeFree();
            bool anyFree = false;
            for (int k = 0; k < w_; ++k) anyFree |= free_[static_cast<std::size_t>(k)] != 0;
            if (!anyFree) break;
            if (candidatesLeft) {
                if (!gatherFeasible(cands, covered)) {
                    candidatesLeft = false;
                } else {
                    // Grow to swallow the feasible cube that keeps the most others feasible.
                    const Word* d = cands[selectFeasible(cands)];
                    for (int k = 0; k < w_; ++k) {
                        Word extra = d[k] & ~cp_[static_cast<std::size_t>(k)];
                        while (extra) {
                            raise(k * 64 + std::countr_zero(extra));
                            extra &= extra - 1;
                        }
                    }
                    continue;
                }
            }
            int bit = alive_.empty() ? -1 : mostFrequentPart(cands, covered);
            if (bit >= 0) {
                raise(bit);
                continue;
            }
            growToPrime();
            break;
        }
        // Anything the prime now holds is covered.
        for (std::size_t i : alive_)
            if (!covered[i] && s_.contains(cp_.data(), cands[i])) covered[i] = 1;
        std::copy_n(cp_.data(), w_, cube);
    }

private:
    // Parts that may still be raised: a single OFF cube at distance 1 pins its disjoint part.
    void computeFree() {
        const Word* full = s_.full();
        for (int k = 0; k < w_; ++k)
            free_[static_cast<std::size_t>(k)] = full[k] & ~cp_[static_cast<std::size_t>(k)];
        for (std::size_t r : rel_)
            if (dist_[r] == 1) pin(off_[r]);
    }

    // Keeps in alive_ the cubes still within reach (inside the cube plus its free parts) and lists
    // in feasible_ those that can be swallowed whole without meeting the OFF-set, counting
    // their parts in counts_. False when none can.
    bool gatherFeasible(const Cover& cands, std::vector<char>& covered) {
        std::fill(counts_.begin(), counts_.end(), 0);
        std::size_t keep = 0;
        std::vector<Word> sup(static_cast<std::size_t>(w_));
        feasible_.clear();
        for (std::size_t a = 0; a < alive_.size(); ++a) {
            std::size_t i = alive_[a];
            if (covered[i]) continue;
            const Word* d = cands[i];
            bool outside = false;
            bool inside = true;
            int raisedParts = 0;
            bool outputRaised = false;
            for (int k = 0; k < w_; ++k) {
                Word extra = d[k] & ~cp_[static_cast<std::size_t>(k)];
                if (extra & ~free_[static_cast<std::size_t>(k)]) outside = true;
                if (extra) inside = false;
                if (k < s_.inputWords())
                    raisedParts += std::popcount((extra | (extra >> 1)) & s_.low(k));
                else if (extra)
                    outputRaised = true;
                sup[static_cast<std::size_t>(k)] = cp_[static_cast<std::size_t>(k)] | d[k];
            }
            if (outputRaised) ++raisedParts;
            if (inside) {
                covered[i] = 1;
                continue;
            }
            if (outside) continue;
            alive_[keep++] = i;
            if (infeasible_[i]) continue;
            bool feasible = true;
            if (checked_[i]) {
                // Feasible before the last raises: only OFF cubes those raises touched can clash.
                for (std::size_t r : changed_)
                    if (dist_[r] <= raisedParts && s_.intersects(sup.data(), off_[r])) {
                        feasible = false;
                        break;
                    }
            } else {
                for (std::size_t ri = 0; ri < rel_.size() && feasible; ++ri)
                    if (std::size_t r = rel_[ri];
                        dist_[r] <= raisedParts && s_.intersects(sup.data(), off_[r]))
                        feasible = false;
                checked_[i] = 1;
            }
            if (!feasible) {
                infeasible_[i] = 1;
                continue;
            }
            feasible_.push_back(i);
            for (int k = 0; k < w_; ++k) {
                Word extra = d[k] & ~cp_[static_cast<std::size_t>(k)];
                while (extra) {
                    int b = std::countr_zero(extra);
                    ++counts_[static_cast<std::size_t>(k * 64 + b)];
                    extra &= extra - 1;
                }
            }
        }
        alive_.resize(keep);
        changed_.clear();
        return !feasible_.empty();
    }

    // The free part most of the cubes within reach have: growing towards them makes them likelier
    // to become redundant. -1 when no cube is within reach.
    int mostFrequentPart(const Cover& cands, std::vector<char>& covered) {
        std::fill(counts_.begin(), counts_.end(), 0);
        std::size_t keep = 0;
        for (std::size_t i : alive_) {
            if (covered[i]) continue;
            const Word* d = cands[i];
            bool outside = false, inside = true;
            for (int k = 0; k < w_; ++k) {
                Word extra = d[k] & ~cp_[static_cast<std::size_t>(k)];
                if (extra & ~free_[static_cast<std::size_t>(k)]) outside = true;
                if (extra) inside = false;
            }
            if (inside) {
                covered[i] = 1;
                continue;
            }
            if (outside) continue;
            alive_[keep++] = i;
            for (int k = 0; k < w_; ++k) {
                Word extra = d[k] & ~cp_[static_cast<std::size_t>(k)];
                while (extra) {
                    ++counts_[static_cast<std::size_t>(k * 64 + std::countr_zero(extra))];
                    extra &= extra - 1;
                }
            }
        }
        alive_.resize(keep);
        int best = -1;
        int bestCount = 0;
        for (std::size_t b = 0; b < counts_.size(); ++b)
            if (counts_[b] > bestCount) {
                bestCount = counts_[b];
                best = static_cast<int>(b);
            }
        return best;
    }

    // Among the feasible cubes (alive_), the one whose swallowing leaves the most of the others
    // feasible; the most promising few by part frequency are tried.
    std::size_t selectFeasible(const Cover& cands) {
        std::vector<std::pair<long, std::size_t>> scored;
        scored.reserve(feasible_.size());
        for (std::size_t i : feasible_) {
            long score = 0;
            for (int k = 0; k < w_; ++k) {
                Word extra = cands[i][k] & ~cp_[static_cast<std::size_t>(k)];
                while (extra) {
                    score += counts_[static_cast<std::size_t>(k * 64 + std::countr_zero(extra))];
                    extra &= extra - 1;
                }
            }
            scored.emplace_back(-score, i);
        }
        std::sort(scored.begin(), scored.end());
        std::size_t work = feasible_.size() * (rel_.size() + 1);
        std::size_t tries = std::clamp<std::size_t>(400000 / (work + 1), 1, 16);
        tries = std::min(tries, scored.size());
        if (tries == 1) return scored[0].second;
        std::vector<Word> grown(static_cast<std::size_t>(w_)), sup(static_cast<std::size_t>(w_));
        std::size_t best = scored[0].second;
        long bestKept = -1;
        for (std::size_t t = 0; t < tries; ++t) {
            const Word* d = cands[scored[t].second];
            for (int k = 0; k < w_; ++k)
                grown[static_cast<std::size_t>(k)] = cp_[static_cast<std::size_t>(k)] | d[k];
            long kept = 0;
            for (std::size_t e : feasible_) {
                if (e == scored[t].second) continue;
                int raised = 0;
                bool outRaised = false;
                for (int k = 0; k < w_; ++k) {
                    sup[static_cast<std::size_t>(k)] = grown[static_cast<std::size_t>(k)] | cands[e][k];
                    Word extra = sup[static_cast<std::size_t>(k)] & ~cp_[static_cast<std::size_t>(k)];
                    if (k < s_.inputWords())
                        raised += std::popcount((extra | (extra >> 1)) & s_.low(k));
                    else if (extra)
                        outRaised = true;
                }
                raised += outRaised ? 1 : 0;
                bool ok = true;
                for (std::size_t ri = 0; ri < rel_.size() && ok; ++ri)
                    if (std::size_t r = rel_[ri]; dist_[r] <= raised && s_.intersects(sup.data(), off_[r]))
                        ok = false;
                if (ok) ++kept;
            }
            if (kept > bestKept) {
                bestKept = kept;
                best = scored[t].second;
            }
        }
        return best;
    }

    // With nothing left to aim at: raises the free parts, those that bring the fewest OFF cubes to
    // distance 1 first, pinning parts as OFF cubes come to distance 1.
    void growToPrime() {
        leastBlockingBit();
        std::vector<std::pair<int, int>> order;
        for (int k = 0; k < w_; ++k) {
            Word bits = free_[static_cast<std::size_t>(k)];
            while (bits) {
                int b = k * 64 + std::countr_zero(bits);
                order.emplace_back(counts_[static_cast<std::size_t>(b)], b);
                bits &= bits - 1;
            }
        }
        std::sort(order.begin(), order.end());
        for (auto [count, bit] : order) {
            int k = bit / 64;
            Word mask = Word{1} << (bit % 64);
            if (!(free_[static_cast<std::size_t>(k)] & mask)) continue;
            cp_[static_cast<std::size_t>(k)] |= mask;
            free_[static_cast<std::size_t>(k)] &= ~mask;
            for (std::size_t r : rel_) {
                if (!(off_[r][k] & mask)) continue;
                int before = dist_[r];
                dist_[r] = s_.distance(cp_.data(), off_[r]);
                if (dist_[r] == 1 && before != 1) pin(off_[r]);
            }
        }
    }

    // An OFF cube at distance 1: the parts of it in the one disjoint variable may not be raised.
    void pin(const Word* o) {
        for (int k = 0; k < s_.inputWords(); ++k) {
            Word t = cp_[static_cast<std::size_t>(k)] & o[k];
            Word emptyVars = ((t | (t >> 1)) & s_.low(k)) ^ s_.low(k);
            if (emptyVars) {
                free_[static_cast<std::size_t>(k)] &= ~(o[k] & (emptyVars * 3));
                return;
            }
        }
        for (int k = s_.inputWords(); k < w_; ++k) free_[static_cast<std::size_t>(k)] &= ~o[k];
    }

    // Counts, for each free part, the OFF cubes at distance 2 that raising it would bring to 1.
    int leastBlockingBit() {
        std::fill(counts_.begin(), counts_.end(), 0);
        for (std::size_t r : rel_) {
            if (dist_[r] != 2) continue;
            const Word* o = off_[r];
            bool outDisjoint = true;
            for (int k = 0; k < s_.inputWords(); ++k) {
                Word t = cp_[static_cast<std::size_t>(k)] & o[k];
                Word emptyVars = ((t | (t >> 1)) & s_.low(k)) ^ s_.low(k);
                Word bits = o[k] & (emptyVars * 3) & free_[static_cast<std::size_t>(k)];
                while (bits) {
                    int b = std::countr_zero(bits);
                    ++counts_[static_cast<std::size_t>(k * 64 + b)];
                    bits &= bits - 1;
                }
            }
            for (int k = s_.inputWords(); k < w_; ++k)
                if (cp_[static_cast<std::size_t>(k)] & o[k]) outDisjoint = false;
            if (outDisjoint)
                for (int k = s_.inputWords(); k < w_; ++k) {
                    Word bits = o[k] & free_[static_cast<std::size_t>(k)];
                    while (bits) {
                        int b = std::countr_zero(bits);
                        ++counts_[static_cast<std::size_t>(k * 64 + b)];
                        bits &= bits - 1;
                    }
                }
        }
        int best = -1;
        int bestCount = 0;
        for (int k = 0; k < w_; ++k) {
            Word bits = free_[static_cast<std::size_t>(k)];
            while (bits) {
                int b = std::countr_zero(bits);
                int c = counts_[static_cast<std::size_t>(k * 64 + b)];
                if (best < 0 || c < bestCount) {
                    best = k * 64 + b;
                    bestCount = c;
                }
                bits &= bits - 1;
            }
        }
        return best;
    }

    void raise(int bit) {
        int k = bit / 64;
        Word mask = Word{1} << (bit % 64);
        cp_[static_cast<std::size_t>(k)] |= mask;
        for (std::size_t r : rel_)
            if (off_[r][k] & mask) {
                dist_[r] = s_.distance(cp_.data(), off_[r]);
                changed_.push_back(r);
            }
    }

    const Space& s_;
    const Cover& off_;
    int w_;
    std::vector<Word> cp_;
    std::vector<Word> free_;
    std::vector<int> counts_;
    std::vector<int> dist_;
    std::vector<std::size_t> alive_;
    std::vector<std::size_t> feasible_;
    std::vector<char> infeasible_;
    std::vector<char> checked_;
    std::vector<std::size_t> changed_;
    std::vector<std::size_t> rel_;  // the OFF cubes that can still matter for this cube
};

// The cover of everything but cube `skip` of f, plus the don't cares, cofactored by c.
Cover othersCofactor(const Space& s, const Cover& f, const std::vector<char>& present, std::size_t skip,
                     const Cover& dc, const Word* c) {
    Cover g(s.words());
    int w = s.words();
    std::vector<Word> widen(static_cast<std::size_t>(w));
    for (int k = 0; k < w; ++k) widen[static_cast<std::size_t>(k)] = s.full()[k] & ~c[k];
    auto add = [&](const Word* x) {
        if (!s.intersects(x, c)) return;
        Word* d = g.pushCopy(x);
        for (int k = 0; k < w; ++k) d[k] |= widen[static_cast<std::size_t>(k)];
    };
    for (std::size_t i = 0; i < f.size(); ++i)
        if (i != skip && present[i]) add(f[i]);
    for (std::size_t i = 0; i < dc.size(); ++i) add(dc[i]);
    return g;
}

}  // namespace

CoverCost coverCost(const Space& s, const Cover& f) {
    CoverCost c;
    c.cubes = f.size();
    for (std::size_t i = 0; i < f.size(); ++i) c.literals += s.literals(f[i]);
    return c;
}

Cover expand(const Space& s, const Cover& f, const Cover& off) {
    Cover work = f;
    std::vector<char> covered(work.size(), 0);
    CubeExpander ex(s, off);
    std::vector<std::size_t> order = byWeight(s, work, false);
    for (std::size_t i : order) {
        if (covered[i]) continue;
        ex.run(work[i], work, covered, i);
    }
    std::vector<char> keep(work.size());
    for (std::size_t i = 0; i < work.size(); ++i) keep[i] = !covered[i];
    work.keepWhere(keep);
    removeContained(s, work);
    return work;
}

Cover irredundant(const Space& s, const Cover& f, const Cover& dc) {
    std::vector<char> present(f.size(), 1);
    std::vector<std::size_t> redundant;
    for (std::size_t i = 0; i < f.size(); ++i)
        if (tautology(s, othersCofactor(s, f, present, i, dc, f[i]))) redundant.push_back(i);
    if (redundant.empty()) return f;
    // Smallest first: a small redundant cube is the cheapest to lose.
    std::stable_sort(redundant.begin(), redundant.end(),
                     [&](std::size_t a, std::size_t b) { return cubeSize(s, f[a]) < cubeSize(s, f[b]); });
    for (std::size_t i : redundant) {
        present[i] = 0;
        if (!tautology(s, othersCofactor(s, f, present, i, dc, f[i]))) present[i] = 1;
    }
    Cover out = f;
    out.keepWhere(present);
    return out;
}

Cover reduce(const Space& s, const Cover& f, const Cover& dc, bool alternate) {
    Cover work = f;
    std::vector<char> present(work.size(), 1);
    std::vector<Word> sc(static_cast<std::size_t>(s.words()));
    for (std::size_t i : alternate ? aroundLargest(s, work) : byWeight(s, work, true)) {
        Cover g = othersCofactor(s, work, present, i, dc, work[i]);
        if (!complementSupercube(s, g, sc.data())) {
            present[i] = 0;
            continue;
        }
        for (int k = 0; k < s.words(); ++k) work[i][k] &= sc[static_cast<std::size_t>(k)];
    }
    work.keepWhere(present);
    return work;
}

namespace {

// Reduces every cube on its own, expands the reduced cubes towards each other, and keeps the
// new primes that cover two or more of them; a final irredundant pass picks the cover.
Cover lastGasp(const Space& s, const Cover& f, const Cover& dc, const Cover& off) {
    Cover reduced(s.words());
    std::vector<char> present(f.size(), 1);
    std::vector<Word> sc(static_cast<std::size_t>(s.words()));
    for (std::size_t i = 0; i < f.size(); ++i) {
        Cover g = othersCofactor(s, f, present, i, dc, f[i]);
        if (!complementSupercube(s, g, sc.data())) continue;
        Word* r = reduced.pushCopy(f[i]);
        for (int k = 0; k < s.words(); ++k) r[k] &= sc[static_cast<std::size_t>(k)];
    }
    Cover added(s.words());
    CubeExpander ex(s, off);
    std::vector<Word> cube(static_cast<std::size_t>(s.words()));
    for (std::size_t i = 0; i < reduced.size(); ++i) {
        std::vector<char> covered(reduced.size(), 0);
        std::copy_n(reduced[i], s.words(), cube.data());
        ex.run(cube.data(), reduced, covered, i);
        bool gain = false;
        for (std::size_t j = 0; j < reduced.size(); ++j)
            if (j != i && covered[j]) gain = true;
        if (gain) added.push(cube.data());
    }
    if (added.empty()) return f;
    Cover all = added;
    all.append(f);
    removeContained(s, all);
    return irredundant(s, all, dc);
}

}  // namespace

Cover makeSparse(const Space& s, const Cover& f, const Cover& dc, const Cover& off) {
    Cover work = f;
    std::vector<char> present(work.size(), 1);
    std::vector<Word> part(static_cast<std::size_t>(s.words()));
    // Output connections another cube already provides.
    for (std::size_t i = 0; i < work.size(); ++i) {
        if (s.outputCount(work[i]) < 2) continue;
        for (int j = 0; j < s.outputs(); ++j) {
            if (!s.hasOutput(work[i], j) || s.outputCount(work[i]) < 2) continue;
            std::copy_n(work[i], s.words(), part.data());
            for (int k = s.inputWords(); k < s.words(); ++k) part[static_cast<std::size_t>(k)] = 0;
            s.setOutput(part.data(), j, true);
            s.setOutput(work[i], j, false);
            if (!tautology(s, othersCofactor(s, work, present, work.size(), dc, part.data())))
                s.setOutput(work[i], j, true);
        }
    }
    // Inputs that can be dropped now that the cube feeds fewer outputs.
    for (std::size_t i = 0; i < work.size(); ++i) {
        for (int v = 0; v < s.inputs(); ++v) {
            unsigned b = Space::inputBits(work[i], v);
            if (b == 3) continue;
            Space::setInputBits(work[i], v, 3);
            bool clash = false;
            for (std::size_t r = 0; r < off.size() && !clash; ++r) clash = s.intersects(work[i], off[r]);
            if (clash) Space::setInputBits(work[i], v, b);
        }
    }
    return work;
}

Cover minimiseHeuristic(const Problem& p) {
    const Space& s = p.space;
    Cover f = p.on;
    removeContained(s, f);
    if (f.empty()) return f;
    // Every prime met on the way: a final covering search may combine them better.
    Cover pool(s.words());
    std::unordered_set<std::string> seen;
    auto collect = [&](const Cover& c) {
        for (std::size_t i = 0; i < c.size(); ++i)
            if (seen.emplace(reinterpret_cast<const char*>(c[i]),
                             static_cast<std::size_t>(s.words()) * sizeof(Word))
                    .second)
                pool.push(c[i]);
    };
    f = expand(s, f, p.off);
    collect(f);
    f = irredundant(s, f, p.dontCare);
    CoverCost best = coverCost(s, f);
    bool toggle = false;
    for (;;) {
        for (;;) {
            Cover g = reduce(s, f, p.dontCare, toggle);
            toggle = !toggle;
            g = expand(s, g, p.off);
            collect(g);
            g = irredundant(s, g, p.dontCare);
            CoverCost c = coverCost(s, g);
            if (!(c < best)) break;
            best = c;
            f = std::move(g);
        }
        Cover g = lastGasp(s, f, p.dontCare, p.off);
        collect(g);
        CoverCost c = coverCost(s, g);
        if (!(c < best)) break;
        best = c;
        f = std::move(g);
    }
    // Cheap enough for the tables the front end sends (up to 12 inputs and 8 outputs).
    if (smallEnoughForPoints(s) &&
        (std::size_t{1} << s.inputs()) * static_cast<std::size_t>(s.outputs()) <= 32768) {
        f = coverSubset(p, pool, f, 3000, 0.05);
        f = improveByCovering(p, f, 4000, 3000, 0.1);
    }
    return makeSparse(s, f, p.dontCare, p.off);
}

}  // namespace torvex
