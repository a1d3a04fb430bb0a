#include "torvex/expand.h"

#include "torvex/cover_algebra.h"
#include "torvex/cube_index.h"
#include "torvex/cube_order.h"
#include "torvex/heuristic.h"
#include "torvex/points.h"

#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

namespace torvex {

namespace {

// The OFF-set as a list of cubes, with each cube's distance from the cube being grown kept up to
// date as parts are raised.
class CubeListOff final : public OffOracle {
public:
    CubeListOff(const Space& s, const Cover& off)
        : s_(s), off_(off), w_(s.words()), index_(s, off.size() < kIndexedOffCubes ? 0 : off.size()) {
        dist_.resize(off.size());
        reach_.resize(static_cast<std::size_t>(w_));
        if (off.size() >= kIndexedOffCubes)
            for (std::size_t r = 0; r < off.size(); ++r) index_.file(r, off[r], true);
    }

    // Past this many OFF cubes they are found through the index; below it a pass over all of them,
    // with loops the compiler unrolls, costs less.
    static constexpr std::size_t kIndexedOffCubes = 512;

    // The distances of the OFF cubes near the cube, pinning the parts each one at distance 1
    // blocks; then the OFF cubes that can matter: those pinning a part, and those within reach of
    // the cube and its free parts (the others can never meet it).
    void start(const Word* cp, Word* free) override {
        rel_.clear();
        changed_.clear();
        const Word* full = s_.full();
        for (int k = 0; k < w_; ++k) free[k] = full[k] & ~cp[k];
        if (off_.size() < kIndexedOffCubes) {
            scanAll(cp, free);
            return;
        }
        index_.mayBeNear(cp, near_);
        forEachInSet(near_, [&](std::size_t r) {
            dist_[r] = s_.distance(cp, off_[r]);
            if (dist_[r] == 1) pin(cp, free, off_[r]);
        });
        for (int k = 0; k < w_; ++k) reach_[static_cast<std::size_t>(k)] = cp[k] | free[k];
        index_.mayMeet(reach_.data(), may_);
        for (std::size_t wd = 0; wd < may_.size(); ++wd) may_[wd] |= near_[wd];
        forEachInSet(may_, [&](std::size_t r) {
            bool near = (near_[r / 64] >> (r % 64)) & 1U;
            if (near && dist_[r] == 1) {
                rel_.push_back(r);
                return;
            }
            if (!s_.intersects(reach_.data(), off_[r])) return;
            if (!near) dist_[r] = s_.distance(cp, off_[r]);
            rel_.push_back(r);
        });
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
                dist_[r] -= closesGap(cp, off_[r], k, mask) ? 1 : 0;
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
        std::vector<std::tuple<int, int, int>> order;
        for (int k = 0; k < w_; ++k) {
            Word bits = free[k];
            while (bits) {
                int b = k * 64 + std::countr_zero(bits);
                order.emplace_back(partRank(b, s_.inputWords()), counts_[static_cast<std::size_t>(b)], b);
                bits &= bits - 1;
            }
        }
        std::sort(order.begin(), order.end());
        for (auto [rank, count, bit] : order) {
            int k = bit / 64;
            Word mask = Word{1} << (bit % 64);
            if (!(free[k] & mask)) continue;
            cp[k] |= mask;
            free[k] &= ~mask;
            for (std::size_t r : rel_) {
                if (!(off_[r][k] & mask) || !closesGap(cp, off_[r], k, mask)) continue;
                if (--dist_[r] == 1) pin(cp, free, off_[r]);
            }
        }
    }

    std::size_t testCost() const override { return rel_.size() + 1; }
    bool meets(const Word* c) const override {
        if (off_.size() < kIndexedOffCubes) {
            for (std::size_t r = 0; r < off_.size(); ++r)
                if (s_.intersects(c, off_[r])) return true;
            return false;
        }
        index_.mayMeet(c, meetScratch_);
        bool any = false;
        forEachInSet(meetScratch_, [&](std::size_t r) { any = any || s_.intersects(c, off_[r]); });
        return any;
    }

private:
    // start() by a pass over every OFF cube; the common shapes get loops the compiler can unroll.
    void scanAll(const Word* cp, Word* free) {
        int wi = s_.inputWords();
        if (wi == 1 && w_ == 2)
            startWith<1, 2>(cp, free);
        else if (wi == 2 && w_ == 3)
            startWith<2, 3>(cp, free);
        else if (wi == 1 && w_ == 3)
            startWith<1, 3>(cp, free);
        else if (wi == 2 && w_ == 4)
            startWith<2, 4>(cp, free);
        else if (wi == 3 && w_ == 4)
            startWith<3, 4>(cp, free);
        else if (wi == 3 && w_ == 5)
            startWith<3, 5>(cp, free);
        else if (wi == 4 && w_ == 5)
            startWith<4, 5>(cp, free);
        else if (wi == 4 && w_ == 6)
            startWith<4, 6>(cp, free);
        else
            startWith<0, 0>(cp, free);
    }

    // start() for cubes of WI input words and W words in all (0: the space's own counts): the
    // distances, pinning the parts each OFF cube at distance 1 blocks as it is met.
    template <int WI, int W>
    void startWith(const Word* cp, Word* free) {
        const int wi = WI ? WI : s_.inputWords();
        const int w = W ? W : w_;
        std::size_t n = off_.size();
        const Word* o = off_.raw();
        for (std::size_t r = 0; r < n; ++r, o += w) {
            int d = 0;
            for (int k = 0; k < wi; ++k) {
                Word t = cp[k] & o[k];
                d += std::popcount(((t | (t >> 1)) & s_.low(k)) ^ s_.low(k));
            }
            Word out = 0;
            for (int k = wi; k < w; ++k) out |= cp[k] & o[k];
            d += out ? 0 : 1;
            dist_[r] = d;
            if (d == 1) pin(cp, free, o);
        }
        // OFF cubes beyond the reach of the cube and its free parts can never meet it; only those
        // pinning a part now (distance 1) stay with them.
        Word reach[W ? W : 1];
        Word* rp = W ? reach : reach_.data();
        for (int k = 0; k < w; ++k) rp[k] = cp[k] | free[k];
        o = off_.raw();
        for (std::size_t r = 0; r < n; ++r, o += w) {
            if (dist_[r] == 1) {
                rel_.push_back(r);
                continue;
            }
            bool meets = true;
            for (int k = 0; k < wi && meets; ++k) {
                Word t = rp[k] & o[k];
                meets = ((t | (t >> 1)) & s_.low(k)) == s_.low(k);
            }
            if (!meets) continue;
            Word out = 0;
            for (int k = wi; k < w; ++k) out |= rp[k] & o[k];
            if (out) rel_.push_back(r);
        }
    }

    // Whether raising part `mask` of word k (just set in cp; the OFF cube o has it) ended a part
    // in which cp and o were disjoint, which brings o one step closer. An input was disjoint when
    // o holds only the value just allowed; the outputs were when o shared none of cp's others.
    bool closesGap(const Word* cp, const Word* o, int k, Word mask) const {
        if (k < s_.inputWords()) {
            Word pair = (mask & s_.low(k)) ? mask | (mask << 1) : mask | (mask >> 1);
            return (o[k] & pair) == mask;
        }
        for (int j = s_.inputWords(); j < w_; ++j)
            if (o[j] & cp[j] & (j == k ? ~mask : ~Word{0})) return false;
        return true;
    }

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
    CubeIndex index_;
    std::vector<Word> near_, may_;
    mutable std::vector<Word> meetScratch_;
};

// The OFF-set as a point bitmap: every test looks at the points themselves, so nothing is kept
// between raises.
class PointOff final : public OffOracle {
public:
    PointOff(const Space& s, const Cover& off)
        : g_(s), s_(g_.space()), off_(g_.rasterise(off)), w_(s_.words()) {}

    void start(const Word* cp, Word* free) override { computeFree(cp, free); }

    // An input part is free when the cube with that input dropped stays off the OFF-set; an output
    // when the OFF-set of that output misses the cube's points.
    void computeFree(const Word* cp, Word* free) override {
        const Word* full = s_.full();
        for (int k = 0; k < w_; ++k) free[k] = full[k] & ~cp[k];
        g_.pinParts(off_, cp, free);
    }
    void narrowFree(const Word* cp, Word* free) override {
        for (int k = 0; k < w_; ++k) free[k] &= ~cp[k];
        g_.pinParts(off_, cp, free);
    }

    bool clashes(const Word* sup, int, bool) const override { return g_.meets(off_, sup); }
    bool meets(const Word* c) const override { return g_.meets(off_, c); }
    void settled() override {}
    void raised(const Word*, int) override {}

    // Raises the free parts in the order of how many other parts stay free after each alone,
    // most first, each while it is still free. `free` must be up to date: a part free after a
    // raise was free before it (a larger cube only meets more), so each trial starts from it.
    void growToPrime(Word* cp, Word* free) override {
        std::vector<std::tuple<int, int, int>> order;
        std::vector<Word> grown(static_cast<std::size_t>(w_)), after(static_cast<std::size_t>(w_));
        for (int k = 0; k < w_; ++k) {
            Word bits = free[k];
            while (bits) {
                int b = k * 64 + std::countr_zero(bits);
                bits &= bits - 1;
                std::copy_n(cp, w_, grown.data());
                grown[static_cast<std::size_t>(k)] |= Word{1} << (b % 64);
                std::copy_n(free, w_, after.data());
                after[static_cast<std::size_t>(k)] &= ~(Word{1} << (b % 64));
                // A free output leaves the cube's points as they are: only the inputs that output
                // alone blocks are new.
                if (k >= s_.inputWords())
                    g_.pinInputsByOutput(off_, cp, b - s_.inputWords() * 64, after.data());
                else
                    g_.pinParts(off_, grown.data(), after.data());
                int left = 0;
                for (int x = 0; x < w_; ++x) left += std::popcount(after[static_cast<std::size_t>(x)]);
                order.emplace_back(partRank(b, s_.inputWords()), -left, b);
            }
        }
        std::sort(order.begin(), order.end());
        for (auto [rank, left, bit] : order) {
            int k = bit / 64;
            Word mask = Word{1} << (bit % 64);
            if (!(free[k] & mask)) continue;
            // Only the pairs the raise adds can meet the OFF-set: the cube's points with the
            // input at its new value, or its points at the new output.
            std::copy_n(cp, w_, grown.data());
            if (k < s_.inputWords()) {
                Word pair = (mask & s_.low(k)) ? mask | (mask << 1) : mask | (mask >> 1);
                grown[static_cast<std::size_t>(k)] = (cp[k] & ~pair) | mask;
            } else {
                for (int x = s_.inputWords(); x < w_; ++x) grown[static_cast<std::size_t>(x)] = 0;
                grown[static_cast<std::size_t>(k)] = mask;
            }
            if (g_.meets(off_, grown.data())) continue;
            cp[k] |= mask;
        }
        narrowFree(cp, free);
    }

    std::size_t testCost() const override { return 16; }

private:
    PointGrid g_;
    const Space& s_;
    std::vector<Word> off_;
    int w_;
};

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
        int keyInputs = std::min(s_.inputs(), 6);
        keyMask_ = (Word{1} << (2 * keyInputs)) - 1;
        files_.assign(static_cast<std::size_t>(keyMask_) + 1, {});
        for (std::size_t i = 0; i < cands.size(); ++i) files_[cands[i][0] & keyMask_].push_back(i);
    }

    // The cubes the last run() flagged covered.
    const std::vector<std::size_t>& lastCovered() const { return lastCovered_; }

    void run(Word* cube, const Cover& cands, std::vector<char>& covered, std::size_t self) {
        lastCovered_.clear();
        std::copy_n(cube, w_, cp_.data());
        off_.start(cp_.data(), free_.data());
        // Only cubes inside the cube and its free parts can ever be swallowed.
        alive_.clear();
        if (infeasible_.size() < cands.size()) {
            infeasible_.resize(cands.size());
            checked_.resize(cands.size());
        }
        for (int k = 0; k < w_; ++k)
            reach_[static_cast<std::size_t>(k)] =
                cp_[static_cast<std::size_t>(k)] | free_[static_cast<std::size_t>(k)];
        // Cubes are filed by their first inputs; only the files whose parts lie inside the reach's
        // are looked through. A cube grown since it was filed is still found: its old parts lie
        // inside its new ones.
        // The keys lying inside the reach's: each input of the key takes one of the values the
        // reach allows (a cube is never empty in an input, so no other key is ever filed).
        Word reachKey = reach_[0] & keyMask_;
        keys_.assign(1, 0);
        for (int v = 0; 2 * v < std::countr_one(keyMask_); ++v) {
            Word bits = (reachKey >> (2 * v)) & 3;
            std::size_t n = keys_.size();
            if (bits == 3) {
                for (std::size_t t = 0; t < n; ++t) {
                    keys_.push_back(keys_[t] | (Word{2} << (2 * v)));
                    keys_.push_back(keys_[t] | (Word{3} << (2 * v)));
                    keys_[t] |= Word{1} << (2 * v);
                }
            } else {
                for (std::size_t t = 0; t < n; ++t) keys_[t] |= bits << (2 * v);
            }
        }
        for (Word key : keys_)
            for (std::size_t i : files_[key]) {
                if (i == self || covered[i] || !s_.contains(reach_.data(), cands[i])) continue;
                alive_.push_back(i);
                infeasible_[i] = 0;
                checked_[i] = 0;
            }
        std::sort(alive_.begin(), alive_.end());
        bool candidatesLeft = !alive_.empty();
        for (bool first = true;; first = false) {
            if (!first) off_.narrowFree(cp_.data(), free_.data());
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
            if (!covered[i] && s_.contains(cp_.data(), cands[i])) cover(covered, i);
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
                cover(covered, i);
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
                cover(covered, i);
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
    std::vector<Word> keys_;
    std::vector<std::size_t> lastCovered_;

    void cover(std::vector<char>& covered, std::size_t i) {
        covered[i] = 1;
        lastCovered_.push_back(i);
    }
};

}  // namespace

std::unique_ptr<OffOracle> makeOffOracle(const Space& s, const Cover& off) {
    if (smallEnoughForPoints(s)) return std::make_unique<PointOff>(s, off);
    return std::make_unique<CubeListOff>(s, off);
}

Cover expandWith(const Space& s, const Cover& f, OffOracle& off, bool heaviestFirst) {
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
    // Every cube left is a prime, and no prime lies inside another: a cube inside the prime some
    // cube grew into lies inside that cube's reach all the while, so it was flagged covered. No
    // containment pass is needed.
    work.keepWhere(keep);
    return work;
}

Cover expandTowardsEachOther(const Space& s, const Cover& reduced, OffOracle& off) {
    Cover added(s.words());
    CubeExpander ex(s, off);
    ex.fileCandidates(reduced);
    std::vector<Word> cube(static_cast<std::size_t>(s.words()));
    std::vector<char> covered(reduced.size(), 0);
    for (std::size_t i = 0; i < reduced.size(); ++i) {
        std::copy_n(reduced[i], s.words(), cube.data());
        ex.run(cube.data(), reduced, covered, i);
        bool gain = false;
        for (std::size_t j : ex.lastCovered()) {
            gain = gain || j != i;
            covered[j] = 0;  // each cube starts afresh
        }
        if (gain) added.push(cube.data());
    }
    return added;
}

Cover expandEach(const Space& s, const Cover& seeds, const Cover& towards, OffOracle& off) {
    Cover out(s.words());
    CubeExpander ex(s, off);
    ex.fileCandidates(towards);
    std::vector<Word> cube(static_cast<std::size_t>(s.words()));
    std::vector<char> covered(towards.size(), 0);
    for (std::size_t i = 0; i < seeds.size(); ++i) {
        std::fill(covered.begin(), covered.end(), 0);
        std::copy_n(seeds[i], s.words(), cube.data());
        ex.run(cube.data(), towards, covered, towards.size());
        out.push(cube.data());
    }
    return out;
}

Cover expand(const Space& s, const Cover& f, const Cover& off) {
    std::unique_ptr<OffOracle> oracle = makeOffOracle(s, off);
    return expandWith(s, f, *oracle);
}

}  // namespace torvex
