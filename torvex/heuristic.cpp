#include "torvex/heuristic.h"

#include "torvex/cover_algebra.h"
#include "torvex/exact.h"
#include "torvex/points.h"

#include <algorithm>
#include <limits>
#include <memory>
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

// What EXPAND asks of the OFF-set while it grows one cube (`cp`), whatever form the set is kept in.
class OffOracle {
public:
    virtual ~OffOracle() = default;
    // Begins growing cp; writes the parts it may raise now.
    virtual void start(const Word* cp, Word* free) = 0;
    virtual void computeFree(const Word* cp, Word* free) = 0;
    // Whether `sup` (cp grown by `raisedParts` parts) meets the OFF-set. With `sinceLast`, sup is
    // known to have missed it before the raises since the last call to settled().
    virtual bool clashes(const Word* sup, int raisedParts, bool sinceLast) const = 0;
    virtual void settled() = 0;
    virtual void raised(const Word* cp, int bit) = 0;
    // Raises free parts until cp is prime.
    virtual void growToPrime(Word* cp, Word* free) = 0;
    // A rough measure of the work one clash test costs.
    virtual std::size_t testCost() const = 0;
    // Whether any cube meets the OFF-set (no state involved).
    virtual bool meets(const Word* c) const = 0;
};

// The OFF-set as a list of cubes, with each cube's distance from the cube being grown kept up to
// date as parts are raised.
class CubeListOff final : public OffOracle {
public:
    CubeListOff(const Space& s, const Cover& off) : s_(s), off_(off), w_(s.words()) {
        dist_.resize(off.size());
        reach_.resize(static_cast<std::size_t>(w_));
    }

    void start(const Word* cp, Word* free) override {
        rel_.clear();
        changed_.clear();
        for (std::size_t r = 0; r < off_.size(); ++r) {
            dist_[r] = s_.distance(cp, off_[r]);
            rel_.push_back(r);
        }
        // OFF cubes beyond the reach of the cube and its free parts can never meet it; only those
        // pinning a part now (distance 1) stay with them.
        computeFree(cp, free);
        for (int k = 0; k < w_; ++k) reach_[static_cast<std::size_t>(k)] = cp[k] | free[k];
        std::size_t keep = 0;
        for (std::size_t r : rel_)
            if (dist_[r] == 1 || s_.intersects(reach_.data(), off_[r])) rel_[keep++] = r;
        rel_.resize(keep);
    }

    // Parts that may still be raised: a single OFF cube at distance 1 pins its disjoint part.
    void computeFree(const Word* cp, Word* free) override {
        const Word* full = s_.full();
        for (int k = 0; k < w_; ++k) free[k] = full[k] & ~cp[k];
        for (std::size_t r : rel_)
            if (dist_[r] == 1) pin(cp, free, off_[r]);
    }

    // Whether `sup` (the cube grown by `raisedParts` parts) meets the OFF-set. With `sinceLast`,
    // only OFF cubes the raises since the last call to settled() touched are looked at.
    bool clashes(const Word* sup, int raisedParts, bool sinceLast) const override {
        for (std::size_t r : sinceLast ? changed_ : rel_)
            if (dist_[r] <= raisedParts && s_.intersects(sup, off_[r])) return true;
        return false;
    }
    void settled() override { changed_.clear(); }

    void raised(const Word* cp, int bit) override {
        int k = bit / 64;
        Word mask = Word{1} << (bit % 64);
        for (std::size_t r : rel_)
            if (off_[r][k] & mask) {
                dist_[r] = s_.distance(cp, off_[r]);
                changed_.push_back(r);
            }
    }

    // Raises the free parts, those that bring the fewest OFF cubes to distance 1 first, pinning
    // parts as OFF cubes come to distance 1.
    void growToPrime(Word* cp, Word* free) override {
        counts_.assign(static_cast<std::size_t>(w_) * 64, 0);
        for (std::size_t r : rel_) {
            if (dist_[r] != 2) continue;
            const Word* o = off_[r];
            for (int k = 0; k < s_.inputWords(); ++k) {
                Word t = cp[k] & o[k];
                Word emptyVars = ((t | (t >> 1)) & s_.low(k)) ^ s_.low(k);
                countBits(k, o[k] & (emptyVars * 3) & free[k]);
            }
            bool outDisjoint = true;
            for (int k = s_.inputWords(); k < w_; ++k)
                if (cp[k] & o[k]) outDisjoint = false;
            if (outDisjoint)
                for (int k = s_.inputWords(); k < w_; ++k) countBits(k, o[k] & free[k]);
        }
        std::vector<std::pair<int, int>> order;
        for (int k = 0; k < w_; ++k) {
            Word bits = free[k];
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
            if (!(free[k] & mask)) continue;
            cp[k] |= mask;
            free[k] &= ~mask;
            for (std::size_t r : rel_) {
                if (!(off_[r][k] & mask)) continue;
                int before = dist_[r];
                dist_[r] = s_.distance(cp, off_[r]);
                if (dist_[r] == 1 && before != 1) pin(cp, free, off_[r]);
            }
        }
    }

    std::size_t testCost() const override { return rel_.size() + 1; }
    bool meets(const Word* c) const override {
        for (std::size_t r = 0; r < off_.size(); ++r)
            if (s_.intersects(c, off_[r])) return true;
        return false;
    }

private:
    void countBits(int k, Word bits) {
        while (bits) {
            ++counts_[static_cast<std::size_t>(k * 64 + std::countr_zero(bits))];
            bits &= bits - 1;
        }
    }

    // An OFF cube at distance 1: the parts of it in the one disjoint variable may not be raised.
    void pin(const Word* cp, Word* free, const Word* o) const {
        for (int k = 0; k < s_.inputWords(); ++k) {
            Word t = cp[k] & o[k];
            Word emptyVars = ((t | (t >> 1)) & s_.low(k)) ^ s_.low(k);
            if (emptyVars) {
                free[k] &= ~(o[k] & (emptyVars * 3));
                return;
            }
        }
        for (int k = s_.inputWords(); k < w_; ++k) free[k] &= ~o[k];
    }

    const Space& s_;
    const Cover& off_;
    int w_;
    std::vector<int> dist_;
    std::vector<int> counts_;
    std::vector<Word> reach_;
    std::vector<std::size_t> changed_;
    std::vector<std::size_t> rel_;  // the OFF cubes that can still matter for this cube
};

// The OFF-set as a point bitmap: every test looks at the points themselves, so nothing is kept
// between raises.
class PointOff final : public OffOracle {
public:
    PointOff(const Space& s, const Cover& off) : g_(s), s_(g_.space()), off_(g_.rasterise(off)), w_(s_.words()) {
        tmp_.resize(static_cast<std::size_t>(w_));
    }

    void start(const Word* cp, Word* free) override { computeFree(cp, free); }

    // An input part is free when the cube with that input dropped stays off the OFF-set; an output
    // when the OFF-set of that output misses the cube's points.
    void computeFree(const Word* cp, Word* free) override {
        const Word* full = s_.full();
        for (int k = 0; k < w_; ++k) free[k] = full[k] & ~cp[k];
        g_.pinParts(off_, cp, free);
    }

    bool clashes(const Word* sup, int, bool) const override { return g_.meets(off_, sup); }
    bool meets(const Word* c) const override { return g_.meets(off_, c); }
    void settled() override {}
    void raised(const Word*, int) override {}

    // Raises the free parts in the order of how many other parts stay free after each alone,
    // most first, each while it is still free.
    void growToPrime(Word* cp, Word* free) override {
        std::vector<std::pair<int, int>> order;
        std::vector<Word> grown(static_cast<std::size_t>(w_)), after(static_cast<std::size_t>(w_));
        for (int k = 0; k < w_; ++k) {
            Word bits = free[k];
            while (bits) {
                int b = k * 64 + std::countr_zero(bits);
                bits &= bits - 1;
                std::copy_n(cp, w_, grown.data());
                grown[static_cast<std::size_t>(k)] |= Word{1} << (b % 64);
                computeFree(grown.data(), after.data());
                int left = 0;
                for (int x = 0; x < w_; ++x) left += std::popcount(after[static_cast<std::size_t>(x)]);
                order.emplace_back(-left, b);
            }
        }
        std::sort(order.begin(), order.end());
        for (auto [left, bit] : order) {
            int k = bit / 64;
            Word mask = Word{1} << (bit % 64);
            if (!(free[k] & mask)) continue;
            std::copy_n(cp, w_, grown.data());
            grown[static_cast<std::size_t>(k)] |= mask;
            if (g_.meets(off_, grown.data())) continue;
            cp[k] |= mask;
        }
        computeFree(cp, free);
    }

    std::size_t testCost() const override { return 16; }

private:
    PointGrid g_;
    const Space& s_;
    std::vector<Word> off_;
    int w_;
    std::vector<Word> tmp_;
    std::vector<Word> hit_;
};

// The OFF-set in the form that suits the problem: points when they are few enough to list.
std::unique_ptr<OffOracle> makeOffOracle(const Space& s, const Cover& off) {
    if (smallEnoughForPoints(s)) return std::make_unique<PointOff>(s, off);
    return std::make_unique<CubeListOff>(s, off);
}

// Grows one cube against the OFF-set. The candidates are cubes it may try to swallow; those it
// comes to contain are flagged in `covered`.
class CubeExpander {
public:
    CubeExpander(const Space& s, OffOracle& off) : s_(s), off_(off), w_(s.words()) {
        cp_.resize(static_cast<std::size_t>(w_));
        free_.resize(static_cast<std::size_t>(w_));
        reach_.resize(static_cast<std::size_t>(w_));
        counts_.resize(static_cast<std::size_t>(w_) * 64);
    }

    // Files the candidate cubes run() will be given (those the cubes may try to swallow).
    void fileCandidates(const Cover& cands) {
        int keyInputs = std::min(s_.inputs(), 4);
        keyMask_ = (Word{1} << (2 * keyInputs)) - 1;
        files_.assign(static_cast<std::size_t>(keyMask_) + 1, {});
        for (std::size_t i = 0; i < cands.size(); ++i) files_[cands[i][0] & keyMask_].push_back(i);
    }

    void run(Word* cube, const Cover& cands, std::vector<char>& covered, std::size_t self) {
        std::copy_n(cube, w_, cp_.data());
        off_.start(cp_.data(), free_.data());
        // Only cubes inside the cube and its free parts can ever be swallowed.
        alive_.clear();
        if (infeasible_.size() < cands.size()) {
            infeasible_.resize(cands.size());
            checked_.resize(cands.size());
        }
        for (int k = 0; k < w_; ++k)
            reach_[static_cast<std::size_t>(k)] = cp_[static_cast<std::size_t>(k)] | free_[static_cast<std::size_t>(k)];
        // Cubes are filed by their first inputs; only the files whose parts lie inside the reach's
        // are looked through. A cube grown since it was filed is still found: its old parts lie
        // inside its new ones.
        Word reachKey = reach_[0] & keyMask_;
        for (Word key = 0; key <= keyMask_; ++key) {
            if (key & ~reachKey) continue;
            for (std::size_t i : files_[key]) {
                if (i == self || covered[i] || !s_.contains(reach_.data(), cands[i])) continue;
                alive_.push_back(i);
                infeasible_[i] = 0;
                checked_[i] = 0;
            }
        }
        std::sort(alive_.begin(), alive_.end());
        bool candidatesLeft = !alive_.empty();
        for (bool first = true;; first = false) {
            if (!first) off_.computeFree(cp_.data(), free_.data());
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
            off_.growToPrime(cp_.data(), free_.data());
            break;
        }
        // Anything the prime now holds is covered.
        for (std::size_t i : alive_)
            if (!covered[i] && s_.contains(cp_.data(), cands[i])) covered[i] = 1;
        std::copy_n(cp_.data(), w_, cube);
    }

private:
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
            // Feasible before the last raises: only what those raises touched can clash.
            bool feasible = !off_.clashes(sup.data(), raisedParts, checked_[i] != 0);
            checked_[i] = 1;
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
        off_.settled();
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

    // Among the feasible cubes, the one whose swallowing leaves the most of the others feasible;
    // the most promising few by part frequency are tried.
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
        std::size_t work = feasible_.size() * off_.testCost();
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
                if (!off_.clashes(sup.data(), raised, false)) ++kept;
            }
            if (kept > bestKept) {
                bestKept = kept;
                best = scored[t].second;
            }
        }
        return best;
    }

    void raise(int bit) {
        cp_[static_cast<std::size_t>(bit / 64)] |= Word{1} << (bit % 64);
        off_.raised(cp_.data(), bit);
    }

    const Space& s_;
    OffOracle& off_;
    int w_;
    std::vector<Word> cp_;
    std::vector<Word> free_;
    std::vector<Word> reach_;
    std::vector<int> counts_;
    std::vector<std::size_t> alive_;
    std::vector<std::size_t> feasible_;
    std::vector<char> infeasible_;
    std::vector<char> checked_;
    Word keyMask_ = 0;
    std::vector<std::vector<std::size_t>> files_;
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

namespace {

Cover expandWith(const Space& s, const Cover& f, OffOracle& off, bool heaviestFirst = false) {
    Cover work = f;
    std::vector<char> covered(work.size(), 0);
    CubeExpander ex(s, off);
    ex.fileCandidates(work);
    std::vector<std::size_t> order = byWeight(s, work, heaviestFirst);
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

}  // namespace

Cover expand(const Space& s, const Cover& f, const Cover& off) {
    std::unique_ptr<OffOracle> oracle = makeOffOracle(s, off);
    return expandWith(s, f, *oracle);
}

namespace {

// The rows of the covering problem among the partially redundant cubes: pieces of the cubes that
// the relatively essential cubes and the don't cares leave uncovered, each with the partially
// redundant cubes (indices into `partial`) that contain it whole. A piece that some cube only
// partly meets is split along that cube's boundary, so that a cover made of several of them can
// still be seen; past a budget the piece is kept whole (its row is then stricter than needed, never
// looser).
class IrredundantRows {
public:
    IrredundantRows(const Space& s, const Cover& f, const std::vector<std::size_t>& partial)
        : s_(s), f_(f), partial_(partial) {}

    // Only the partially redundant cubes meeting the cube the pieces come from can hold them.
    void setNear(const Word* p) {
        near_.clear();
        for (std::size_t j = 0; j < partial_.size(); ++j)
            if (s_.intersects(f_[partial_[j]], p)) near_.push_back(j);
    }

    void addPiece(const Word* q, int& budget) {
        int w = s_.words();
        std::vector<int> cols;
        int meets = -1;
        for (std::size_t j : near_) {
            const Word* c = f_[partial_[j]];
            if (s_.contains(c, q))
                cols.push_back(static_cast<int>(j));
            else if (meets < 0 && s_.intersects(c, q))
                meets = static_cast<int>(j);
        }
        if (meets < 0 || budget <= 0) {
            rows.push_back(std::move(cols));
            return;
        }
        --budget;
        const Word* c = f_[partial_[static_cast<std::size_t>(meets)]];
        std::vector<Word> in(q, q + w), out(q, q + w);
        int wi = s_.inputWords();
        bool split = false;
        for (int k = 0; k < wi && !split; ++k) {
            Word extra = q[k] & ~c[k];
            if (!extra) continue;
            int var = k * 32 + std::countr_zero(extra) / 2;
            unsigned qb = Space::inputBits(q, var);
            unsigned cb = Space::inputBits(c, var);
            Space::setInputBits(in.data(), var, qb & cb);
            Space::setInputBits(out.data(), var, qb & ~cb & 3U);
            split = true;
        }
        if (!split)
            for (int k = wi; k < w; ++k) {
                in[static_cast<std::size_t>(k)] = q[k] & c[k];
                out[static_cast<std::size_t>(k)] = q[k] & ~c[k];
            }
        addPiece(in.data(), budget);
        addPiece(out.data(), budget);
    }

    std::vector<std::vector<int>> rows;

private:
    const Space& s_;
    const Cover& f_;
    const std::vector<std::size_t>& partial_;
    std::vector<std::size_t> near_;
};

// A small set of columns covering every row: greedily the column covering the most open rows
// (ties: the cube with fewer literals), then columns whose rows all others cover are dropped.
std::vector<char> greedyCoverAll(const std::vector<std::vector<int>>& rows,
                                 const std::vector<int>& literals) {
    std::size_t n = literals.size();
    std::vector<std::vector<int>> rowsOf(n);
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (int c : rows[r]) rowsOf[static_cast<std::size_t>(c)].push_back(static_cast<int>(r));
    std::vector<char> rowDone(rows.size(), 0), chosen(n, 0);
    std::vector<int> open(n);
    for (std::size_t c = 0; c < n; ++c) open[c] = static_cast<int>(rowsOf[c].size());
    std::vector<int> picked;
    auto pick = [&](int c) {
        chosen[static_cast<std::size_t>(c)] = 1;
        picked.push_back(c);
        for (int r : rowsOf[static_cast<std::size_t>(c)]) {
            if (rowDone[static_cast<std::size_t>(r)]) continue;
            rowDone[static_cast<std::size_t>(r)] = 1;
            for (int x : rows[static_cast<std::size_t>(r)]) --open[static_cast<std::size_t>(x)];
        }
    };
    // Columns that are alone in covering some row are taken first.
    for (const auto& r : rows)
        if (r.size() == 1 && !chosen[static_cast<std::size_t>(r[0])]) pick(r[0]);
    for (;;) {
        int best = -1;
        for (std::size_t c = 0; c < n; ++c) {
            if (chosen[c] || open[c] == 0) continue;
            if (best < 0 || open[c] > open[static_cast<std::size_t>(best)] ||
                (open[c] == open[static_cast<std::size_t>(best)] &&
                 literals[c] < literals[static_cast<std::size_t>(best)]))
                best = static_cast<int>(c);
        }
        if (best < 0) break;
        pick(best);
    }
    std::vector<int> coverCount(rows.size(), 0);
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (int c : rows[r]) coverCount[r] += chosen[static_cast<std::size_t>(c)] ? 1 : 0;
    for (auto it = picked.rbegin(); it != picked.rend(); ++it) {
        const std::vector<int>& mine = rowsOf[static_cast<std::size_t>(*it)];
        bool needed = false;
        for (int r : mine) needed |= coverCount[static_cast<std::size_t>(r)] < 2;
        if (needed) continue;
        chosen[static_cast<std::size_t>(*it)] = 0;
        for (int r : mine) --coverCount[static_cast<std::size_t>(r)];
    }
    return chosen;
}

// An exact minimum cover of a small block of rows by branch and bound (fewest columns, then
// fewest literals); false when the node limit is reached first.
class SmallCover {
public:
    SmallCover(const std::vector<std::vector<int>>& rows, const std::vector<int>& literals)
        : rows_(rows), literals_(literals), chosen_(literals.size(), 0), count_(rows.size(), 0) {}

    bool solve(std::vector<char>& best, long limit) {
        limit_ = limit;
        bestCols_ = static_cast<int>(literals_.size()) + 1;
        search(0, 0);
        best = best_;
        return nodes_ <= limit_ && !best_.empty();
    }

private:
    void search(int cols, long lits) {
        if (++nodes_ > limit_) return;
        int row = -1;
        std::size_t fewest = 0;
        for (std::size_t r = 0; r < rows_.size(); ++r)
            if (!count_[r] && (row < 0 || rows_[r].size() < fewest)) {
                row = static_cast<int>(r);
                fewest = rows_[r].size();
            }
        if (row < 0) {
            if (cols < bestCols_ || (cols == bestCols_ && lits < bestLits_)) {
                bestCols_ = cols;
                bestLits_ = lits;
                best_ = chosen_;
            }
            return;
        }
        if (cols + 1 > bestCols_) return;
        for (int c : rows_[static_cast<std::size_t>(row)]) {
            chosen_[static_cast<std::size_t>(c)] = 1;
            for (std::size_t r = 0; r < rows_.size(); ++r)
                for (int x : rows_[r])
                    if (x == c) ++count_[r];
            search(cols + 1, lits + literals_[static_cast<std::size_t>(c)]);
            for (std::size_t r = 0; r < rows_.size(); ++r)
                for (int x : rows_[r])
                    if (x == c) --count_[r];
            chosen_[static_cast<std::size_t>(c)] = 0;
            if (nodes_ > limit_) return;
        }
    }

    const std::vector<std::vector<int>>& rows_;
    const std::vector<int>& literals_;
    std::vector<char> chosen_;
    std::vector<int> count_;
    std::vector<char> best_;
    int bestCols_ = 0;
    long bestLits_ = 0;
    long nodes_ = 0;
    long limit_ = 0;
};

// Splits the covering problem into blocks of columns linked by shared rows; small blocks are
// solved exactly, the others greedily.
std::vector<char> greedyCover(const std::vector<std::vector<int>>& rows, const std::vector<int>& literals) {
    std::size_t n = literals.size();
    std::vector<int> parent(n);
    std::iota(parent.begin(), parent.end(), 0);
    auto find = [&](int x) {
        while (parent[static_cast<std::size_t>(x)] != x)
            x = parent[static_cast<std::size_t>(x)] =
                parent[static_cast<std::size_t>(parent[static_cast<std::size_t>(x)])];
        return x;
    };
    for (const auto& r : rows)
        for (std::size_t k = 1; k < r.size(); ++k) parent[static_cast<std::size_t>(find(r[k]))] = find(r[0]);
    std::vector<std::vector<int>> blockCols(n);
    std::vector<int> localIndex(n);
    for (std::size_t c = 0; c < n; ++c) {
        auto& b = blockCols[static_cast<std::size_t>(find(static_cast<int>(c)))];
        localIndex[c] = static_cast<int>(b.size());
        b.push_back(static_cast<int>(c));
    }
    std::vector<std::vector<std::vector<int>>> blockRows(n);
    for (const auto& r : rows) {
        if (r.empty()) continue;
        std::vector<int> local;
        for (int c : r) local.push_back(localIndex[static_cast<std::size_t>(c)]);
        std::sort(local.begin(), local.end());
        blockRows[static_cast<std::size_t>(find(r[0]))].push_back(std::move(local));
    }
    std::vector<char> chosen(n, 0);
    for (std::size_t b = 0; b < n; ++b) {
        if (blockCols[b].empty() || blockRows[b].empty()) continue;
        auto& br = blockRows[b];
        std::sort(br.begin(), br.end());
        br.erase(std::unique(br.begin(), br.end()), br.end());
        std::vector<int> lits;
        for (int c : blockCols[b]) lits.push_back(literals[static_cast<std::size_t>(c)]);
        std::vector<char> pick;
        SmallCover sc(br, lits);
        if (blockCols[b].size() > 40 || !sc.solve(pick, 2000)) pick = greedyCoverAll(br, lits);
        for (std::size_t k = 0; k < pick.size(); ++k)
            if (pick[k]) chosen[static_cast<std::size_t>(blockCols[b][k])] = 1;
    }
    return chosen;
}

}  // namespace

Cover irredundant(const Space& s, const Cover& f, const Cover& dc) {
    std::vector<char> present(f.size(), 1);
    std::vector<std::size_t> redundant;
    for (std::size_t i = 0; i < f.size(); ++i)
        if (tautology(s, othersCofactor(s, f, present, i, dc, f[i]))) redundant.push_back(i);
    if (redundant.empty()) return f;
    // The cubes no others cover are relatively essential; a redundant cube the essential ones and
    // the don't cares cover is dropped outright; the partially redundant rest are chosen by a
    // covering search, so that a cover using fewer of them is found whatever their order.
    std::vector<char> essential(f.size(), 1);
    for (std::size_t i : redundant) essential[i] = 0;
    std::vector<std::size_t> partial;
    for (std::size_t i : redundant)
        if (!tautology(s, othersCofactor(s, f, essential, i, dc, f[i]))) partial.push_back(i);
    std::vector<char> keep = essential;
    if (!partial.empty()) {
        Cover base(s.words());
        for (std::size_t i = 0; i < f.size(); ++i)
            if (essential[i]) base.push(f[i]);
        base.append(dc);
        IrredundantRows rows(s, f, partial);
        for (std::size_t i : partial) {
            const Word* p = f[i];
            rows.setNear(p);
            Cover rest = complement(s, cofactor(s, base, p));
            int budget = 64;
            for (std::size_t r = 0; r < rest.size(); ++r) {
                Word* q = rest[r];
                for (int k = 0; k < s.words(); ++k) q[k] &= p[k];
                if (!s.isEmpty(q)) rows.addPiece(q, budget);
            }
        }
        std::vector<int> literals(partial.size());
        for (std::size_t j = 0; j < partial.size(); ++j) literals[j] = s.literals(f[partial[j]]);
        std::vector<char> chosen = greedyCover(rows.rows, literals);
        for (std::size_t j = 0; j < partial.size(); ++j)
            if (chosen[j]) keep[partial[j]] = 1;
    }
    Cover out = f;
    out.keepWhere(keep);
    return out;
}

namespace {

Cover reduceInOrder(const Space& s, const Cover& f, const Cover& dc, const std::vector<std::size_t>& order) {
    Cover work = f;
    std::vector<char> present(work.size(), 1);
    std::vector<Word> sc(static_cast<std::size_t>(s.words()));
    for (std::size_t i : order) {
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

// The order REDUCE takes the cubes in: by weight, heaviest first; around the largest cube; or
// (other modes) shuffled, each mode its own fixed shuffle.
std::vector<std::size_t> reduceOrder(const Space& s, const Cover& f, int mode) {
    if (mode == 0) return byWeight(s, f, true);
    if (mode == 1) return aroundLargest(s, f);
    std::vector<std::size_t> order = byWeight(s, f, true);
    std::uint64_t x = 0x9E3779B97F4A7C15ULL * static_cast<std::uint64_t>(mode);
    for (std::size_t i = order.size(); i > 1; --i) {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        std::swap(order[i - 1], order[x % i]);
    }
    return order;
}

}  // namespace

Cover reduce(const Space& s, const Cover& f, const Cover& dc, bool alternate) {
    return reduceInOrder(s, f, dc, reduceOrder(s, f, alternate ? 1 : 0));
}

namespace {

// The steps that ask how the rest of a cover and the don't cares hold a cube, in the form that suits
// the problem: by tautology on cube lists, or by counting when the points are few enough to list.
class CoverOps {
public:
    virtual ~CoverOps() = default;
    virtual Cover irredundant(const Cover& f) = 0;
    // Cubes reduced one after another in the given order.
    virtual Cover reduce(const Cover& f, const std::vector<std::size_t>& order) = 0;
    // Every cube reduced on its own against all the others (cubes reduced to nothing left out).
    virtual Cover reduceEach(const Cover& f) = 0;
    // Removes output connections of multi-output cubes that other cubes already provide.
    virtual void dropSharedOutputs(Cover& f) = 0;
};

class CubeOps final : public CoverOps {
public:
    CubeOps(const Space& s, const Cover& dc) : s_(s), dc_(dc) {}

    Cover irredundant(const Cover& f) override { return torvex::irredundant(s_, f, dc_); }
    Cover reduce(const Cover& f, const std::vector<std::size_t>& order) override {
        return reduceInOrder(s_, f, dc_, order);
    }

    Cover reduceEach(const Cover& f) override {
        Cover reduced(s_.words());
        std::vector<char> present(f.size(), 1);
        std::vector<Word> sc(static_cast<std::size_t>(s_.words()));
        for (std::size_t i = 0; i < f.size(); ++i) {
            Cover g = othersCofactor(s_, f, present, i, dc_, f[i]);
            if (!complementSupercube(s_, g, sc.data())) continue;
            Word* r = reduced.pushCopy(f[i]);
            for (int k = 0; k < s_.words(); ++k) r[k] &= sc[static_cast<std::size_t>(k)];
        }
        return reduced;
    }

    void dropSharedOutputs(Cover& work) override {
        const Space& s = s_;
        std::vector<char> present(work.size(), 1);
        std::vector<Word> part(static_cast<std::size_t>(s.words()));
        for (std::size_t i = 0; i < work.size(); ++i) {
            if (s.outputCount(work[i]) < 2) continue;
            for (int j = 0; j < s.outputs(); ++j) {
                if (!s.hasOutput(work[i], j) || s.outputCount(work[i]) < 2) continue;
                std::copy_n(work[i], s.words(), part.data());
                for (int k = s.inputWords(); k < s.words(); ++k) part[static_cast<std::size_t>(k)] = 0;
                s.setOutput(part.data(), j, true);
                s.setOutput(work[i], j, false);
                if (!tautology(s, othersCofactor(s, work, present, work.size(), dc_, part.data())))
                    s.setOutput(work[i], j, true);
            }
        }
    }

private:
    const Space& s_;
    const Cover& dc_;
};

class PointOps final : public CoverOps {
public:
    PointOps(const Space& s, const Cover& dc) : grid_(s), dc_(grid_.rasterise(dc)) {}

    Cover irredundant(const Cover& f) override {
        const Space& s = grid_.space();
        PointCounts all(grid_, dc_);
        all.add(f);
        std::vector<char> essential(f.size(), 1);
        bool anyRedundant = false;
        for (std::size_t i = 0; i < f.size(); ++i)
            if (all.coveredAtLeast(f[i], 2)) {
                essential[i] = 0;
                anyRedundant = true;
            }
        if (!anyRedundant) return f;
        // Redundant cubes the relatively essential ones and the don't cares cover are dropped;
        // the pairs the rest alone hold make a covering problem over the partially redundant
        // cubes.
        PointCounts base(grid_, dc_);
        for (std::size_t i = 0; i < f.size(); ++i)
            if (essential[i]) base.add(f[i], 1);
        std::vector<std::size_t> partial;
        for (std::size_t i = 0; i < f.size(); ++i)
            if (!essential[i] && !base.coveredAtLeast(f[i], 1)) partial.push_back(i);
        std::vector<char> keep = essential;
        if (!partial.empty()) {
            std::vector<std::pair<std::size_t, int>> held;
            for (std::size_t j = 0; j < partial.size(); ++j)
                base.forEachPairHeld(f[partial[j]], 0,
                                     [&](std::size_t pair) { held.emplace_back(pair, static_cast<int>(j)); });
            std::sort(held.begin(), held.end());
            std::vector<std::vector<int>> rows;
            for (std::size_t a = 0; a < held.size();) {
                std::size_t b = a;
                std::vector<int> row;
                for (; b < held.size() && held[b].first == held[a].first; ++b) row.push_back(held[b].second);
                rows.push_back(std::move(row));
                a = b;
            }
            std::sort(rows.begin(), rows.end());
            rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
            std::vector<int> literals(partial.size());
            for (std::size_t j = 0; j < partial.size(); ++j) literals[j] = s.literals(f[partial[j]]);
            std::vector<char> chosen = greedyCover(rows, literals);
            for (std::size_t j = 0; j < partial.size(); ++j)
                if (chosen[j]) keep[partial[j]] = 1;
        }
        Cover out = f;
        out.keepWhere(keep);
        return out;
    }

    Cover reduce(const Cover& f, const std::vector<std::size_t>& order) override {
        const Space& s = grid_.space();
        Cover work = f;
        PointCounts counts(grid_, dc_);
        counts.add(work);
        std::vector<char> present(work.size(), 1);
        std::vector<Word> sc(static_cast<std::size_t>(s.words()));
        for (std::size_t i : order) {
            // What only this cube holds is what it must keep.
            bool keep = counts.supercubeOfThin(work[i], 1, sc.data());
            counts.add(work[i], -1);
            if (!keep) {
                present[i] = 0;
                continue;
            }
            for (int k = 0; k < s.words(); ++k) work[i][k] &= sc[static_cast<std::size_t>(k)];
            counts.add(work[i], 1);
        }
        work.keepWhere(present);
        return work;
    }

    Cover reduceEach(const Cover& f) override {
        const Space& s = grid_.space();
        PointCounts counts(grid_, dc_);
        counts.add(f);
        Cover reduced(s.words());
        std::vector<Word> sc(static_cast<std::size_t>(s.words()));
        for (std::size_t i = 0; i < f.size(); ++i) {
            if (!counts.supercubeOfThin(f[i], 1, sc.data())) continue;
            Word* r = reduced.pushCopy(f[i]);
            for (int k = 0; k < s.words(); ++k) r[k] &= sc[static_cast<std::size_t>(k)];
        }
        return reduced;
    }

    void dropSharedOutputs(Cover& work) override {
        const Space& s = grid_.space();
        PointCounts counts(grid_, dc_);
        counts.add(work);
        std::vector<Word> part(static_cast<std::size_t>(s.words()));
        for (std::size_t i = 0; i < work.size(); ++i) {
            if (s.outputCount(work[i]) < 2) continue;
            for (int j = 0; j < s.outputs(); ++j) {
                if (!s.hasOutput(work[i], j) || s.outputCount(work[i]) < 2) continue;
                std::copy_n(work[i], s.words(), part.data());
                for (int k = s.inputWords(); k < s.words(); ++k) part[static_cast<std::size_t>(k)] = 0;
                s.setOutput(part.data(), j, true);
                if (!counts.coveredAtLeast(part.data(), 2)) continue;
                counts.add(part.data(), -1);
                s.setOutput(work[i], j, false);
            }
        }
    }

private:
    PointGrid grid_;
    std::vector<Word> dc_;
};

std::unique_ptr<CoverOps> makeCoverOps(const Space& s, const Cover& dc) {
    if (smallEnoughForPoints(s)) return std::make_unique<PointOps>(s, dc);
    return std::make_unique<CubeOps>(s, dc);
}

// Reduces every cube on its own, expands the reduced cubes towards each other, and keeps the
// new primes that cover two or more of them; a final irredundant pass picks the cover.
Cover lastGasp(const Space& s, const Cover& f, CoverOps& ops, OffOracle& off) {
    Cover reduced = ops.reduceEach(f);
    Cover added(s.words());
    CubeExpander ex(s, off);
    ex.fileCandidates(reduced);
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
    return ops.irredundant(all);
}

// The primes of f that no other prime can stand in for: p is essential when the consensus of p
// with the other cubes and the don't cares leaves part of p uncovered.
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
                // Meeting cubes: each part of p that c cuts may be taken whole, one at a time.
                std::vector<Word> meet(x, x + w);
                for (int v = 0; v < s.inputs(); ++v) {
                    unsigned pb = Space::inputBits(p, v);
                    if (Space::inputBits(meet.data(), v) == pb) continue;
                    Word* y = h.pushCopy(meet.data());
                    Space::setInputBits(y, v, pb);
                }
                bool cut = false;
                for (int k = wi; k < w; ++k) cut |= meet[static_cast<std::size_t>(k)] != p[k];
                if (cut) {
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
        if (!coveredBy(s, p, h)) out.push(p);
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
    CubeOps ops(s, dc);
    return makeSparseWith(s, f, ops, *oracle);
}

Cover minimiseHeuristic(const Problem& p) {
    const Space& s = p.space;
    Cover f = p.on;
    removeContained(s, f);
    if (f.empty()) return f;
    std::unique_ptr<OffOracle> off = makeOffOracle(s, p.off);
    // Every prime met on the way: a final covering search may combine them better. Only covers
    // small enough for that search (see below) are worth keeping.
    Cover pool(s.words());
    std::unordered_set<std::string> seen;
    std::size_t pairs = smallEnoughForPoints(s)
                            ? (std::size_t{1} << s.inputs()) * static_cast<std::size_t>(s.outputs())
                            : std::numeric_limits<std::size_t>::max();
    auto collect = [&](const Cover& c) {
        if (pairs > 32768 || pairs * c.size() > (std::size_t{1} << 25)) return;
        for (std::size_t i = 0; i < c.size(); ++i)
            if (seen.emplace(reinterpret_cast<const char*>(c[i]),
                             static_cast<std::size_t>(s.words()) * sizeof(Word))
                    .second)
                pool.push(c[i]);
    };
    f = expandWith(s, f, *off);
    collect(f);
    std::unique_ptr<CoverOps> given = makeCoverOps(s, p.dontCare);
    f = given->irredundant(f);
    // Essential primes belong to every prime cover: they are set aside and serve the loop as don't
    // cares, so that REDUCE and EXPAND reshape only the rest.
    Cover essential = essentialPrimes(s, f, p.dontCare);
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
    // Where the loop found much to gain, a few more starts from the best cover, each reduced in a
    // shuffled order, often find more: while each start keeps up with the best and ends better.
    // Covers the loop could not improve (already as good as it gets) are left alone, and so are
    // covers of more than 1200 cubes, where each start costs more than the whole loop did.
    if (before >= best.cubes + 3 && best.cubes <= 1200) {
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
    essential.append(f);
    f = std::move(essential);
    // Covering searches over the points: cheap enough while the points times the terms stay small
    // (a 12-input 8-output table up to 512 terms); on larger covers they cost much and rarely gain.
    if (smallEnoughForPoints(s) &&
        (std::size_t{1} << s.inputs()) * static_cast<std::size_t>(s.outputs()) <= 32768 &&
        (std::size_t{1} << s.inputs()) * static_cast<std::size_t>(s.outputs()) * f.size() <= (std::size_t{1} << 24)) {
        f = coverSubset(p, pool, f, 3000, 0.015);
        f = improveByCovering(p, f, 4000, 3000, 0.03);
    }
    return makeSparseWith(s, f, *given, *off);
}

}  // namespace torvex
