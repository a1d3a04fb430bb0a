#include "torvex/cover_ops.h"

#include "torvex/cover_algebra.h"
#include "torvex/cube_index.h"
#include "torvex/cube_order.h"
#include "torvex/heuristic.h"
#include "torvex/points.h"

#include <algorithm>
#include <bit>
#include <numeric>
#include <utility>

namespace torvex {

namespace {

// Offers each output of each multi-output cube of `work`, as that cube's inputs with the one output
// (`part`), to drop(i, j, part), which removes the output where it can; a cube keeps one output.
template <class Drop>
void dropOutputsWhere(const Space& s, Cover& work, Drop&& drop) {
    std::vector<Word> part(static_cast<std::size_t>(s.words()));
    for (std::size_t i = 0; i < work.size(); ++i)
        for (int j = 0; j < s.outputs() && s.outputCount(work[i]) >= 2; ++j) {
            if (!s.hasOutput(work[i], j)) continue;
            std::copy_n(work[i], s.words(), part.data());
            for (int k = s.inputWords(); k < s.words(); ++k) part[static_cast<std::size_t>(k)] = 0;
            s.setOutput(part.data(), j, true);
            drop(i, j, part.data());
        }
}

// The cubes of a cover followed by the don't cares, filed (see CubeIndex) so that those that may
// meet a cube are found without testing every one. Cube k of the list is cube k of the cover, or
// don't care k - cover size.
class MeetIndex {
public:
    MeetIndex(const Space& s, const Cover& f, const Cover& dc)
        : s_(s), f_(f), dc_(dc), index_(s, f.size() + dc.size()) {
        for (std::size_t k = 0; k < f.size() + dc.size(); ++k) index_.file(k, cube(k), true);
    }

    // Cube i of the cover changed from `before` to its present value.
    void changed(std::size_t i, const Word* before) {
        index_.file(i, before, false);
        index_.file(i, f_[i], true);
    }

    // Calls fn(cube) for each cube of the list, in order, that meets c, leaving out the cover's
    // cube `skip` and those `present` marks absent.
    template <class Fn>
    void forEachMeeting(const Word* c, const std::vector<char>& present, std::size_t skip, Fn&& fn) {
        index_.mayMeet(c, may_);
        forEachInSet(may_, [&](std::size_t k) {
            if (k < f_.size() && (k == skip || !present[k])) return;
            const Word* x = cube(k);
            if (s_.intersects(x, c)) fn(x);
        });
    }

private:
    const Word* cube(std::size_t k) const { return k < f_.size() ? f_[k] : dc_[k - f_.size()]; }

    const Space& s_;
    const Cover& f_;
    const Cover& dc_;
    CubeIndex index_;
    std::vector<Word> may_;
};

// The cover of everything but cube `skip` of f (and those `present` marks absent), plus the don't
// cares, cofactored by c; `index` files f and the don't cares.
Cover othersCofactor(const Space& s, MeetIndex& index, const std::vector<char>& present, std::size_t skip,
                     const Word* c) {
    Cover g(s.words());
    int w = s.words();
    std::vector<Word> widen(static_cast<std::size_t>(w));
    for (int k = 0; k < w; ++k) widen[static_cast<std::size_t>(k)] = s.full()[k] & ~c[k];
    index.forEachMeeting(c, present, skip, [&](const Word* x) {
        Word* d = g.pushCopy(x);
        for (int k = 0; k < w; ++k) d[k] |= widen[static_cast<std::size_t>(k)];
    });
    return g;
}

}  // namespace

namespace {

// The rows of the covering problem among the partially redundant cubes: pieces of the cubes that
// the relatively essential cubes and the don't cares leave uncovered, each with the partially
// redundant cubes (indices into `partial`) that contain it whole. A piece that some cube only
// partly meets is split along that cube's boundary, so that a cover made of several of them can
// still be seen; past a budget the piece is kept whole (its row is then stricter than needed, never
// looser, and never empty: the cube a piece comes from always holds it).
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

    // The parts of q that the cubes of `base` from `from` on leave uncovered, found by splitting q
    // along those cubes' boundaries (past `baseBudget` splits a piece base cubes only partly cover
    // is kept whole: stricter, never looser), each passed on to addPiece.
    void addUncovered(const Word* q, const Cover& base, std::size_t from, int& baseBudget, int& budget) {
        std::size_t b = from;
        while (b < base.size() && !s_.intersects(base[b], q)) ++b;
        if (b == base.size() || baseBudget <= 0) {
            addPiece(q, budget);
            return;
        }
        const Word* c = base[b];
        if (s_.contains(c, q)) return;
        --baseBudget;
        int w = s_.words();
        std::vector<Word> in(q, q + w), out(q, q + w);
        splitAlong(q, c, in.data(), out.data());
        addUncovered(in.data(), base, b, baseBudget, budget);
        addUncovered(out.data(), base, b + 1, baseBudget, budget);
    }

    std::vector<std::vector<int>> rows;

private:
    // Splits q in one part where c leaves some of it out: `in` the part inside c there, `out` the
    // rest.
    void splitAlong(const Word* q, const Word* c, Word* in, Word* out) const {
        int w = s_.words();
        int wi = s_.inputWords();
        for (int k = 0; k < wi; ++k) {
            Word extra = q[k] & ~c[k];
            if (!extra) continue;
            int var = k * 32 + std::countr_zero(extra) / 2;
            unsigned qb = Space::inputBits(q, var);
            unsigned cb = Space::inputBits(c, var);
            Space::setInputBits(in, var, qb & cb);
            Space::setInputBits(out, var, qb & ~cb & 3U);
            return;
        }
        for (int k = wi; k < w; ++k) {
            in[k] = q[k] & c[k];
            out[k] = q[k] & ~c[k];
        }
    }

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
    MeetIndex index(s, f, dc);
    for (std::size_t i = 0; i < f.size(); ++i)
        if (tautology(s, othersCofactor(s, index, present, i, f[i]))) redundant.push_back(i);
    if (redundant.empty()) return f;
    // The cubes no others cover are relatively essential; a redundant cube the essential ones and
    // the don't cares cover is dropped outright; the partially redundant rest are chosen by a
    // covering search, so that a cover using fewer of them is found whatever their order.
    std::vector<char> essential(f.size(), 1);
    for (std::size_t i : redundant) essential[i] = 0;
    std::vector<std::size_t> partial;
    for (std::size_t i : redundant)
        if (!tautology(s, othersCofactor(s, index, essential, i, f[i]))) partial.push_back(i);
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
            // The parts of p the essential cubes and the don't cares leave uncovered, found by
            // splitting p along their boundaries (far cheaper than a complement on wide inputs).
            Cover near(s.words());
            for (std::size_t b = 0; b < base.size(); ++b)
                if (s.intersects(base[b], p)) near.push(base[b]);
            int baseBudget = 64;
            int budget = 64;
            rows.addUncovered(p, near, 0, baseBudget, budget);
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
    std::vector<Word> before(static_cast<std::size_t>(s.words()));
    MeetIndex index(s, work, dc);
    for (std::size_t i : order) {
        Cover g = othersCofactor(s, index, present, i, work[i]);
        if (!complementSupercube(s, g, sc.data())) {
            present[i] = 0;
            continue;
        }
        std::copy_n(work[i], s.words(), before.data());
        for (int k = 0; k < s.words(); ++k) work[i][k] &= sc[static_cast<std::size_t>(k)];
        index.changed(i, before.data());
    }
    work.keepWhere(present);
    return work;
}

}  // namespace

Cover reduce(const Space& s, const Cover& f, const Cover& dc, bool alternate) {
    return reduceInOrder(s, f, dc, reduceOrder(s, f, alternate ? 1 : 0));
}

namespace {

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
        MeetIndex index(s_, f, dc_);
        for (std::size_t i = 0; i < f.size(); ++i) {
            Cover g = othersCofactor(s_, index, present, i, f[i]);
            if (!complementSupercube(s_, g, sc.data())) continue;
            Word* r = reduced.pushCopy(f[i]);
            for (int k = 0; k < s_.words(); ++k) r[k] &= sc[static_cast<std::size_t>(k)];
        }
        return reduced;
    }

    void dropSharedOutputs(Cover& work) override {
        std::vector<char> present(work.size(), 1);
        MeetIndex index(s_, work, dc_);
        std::vector<Word> before(static_cast<std::size_t>(s_.words()));
        dropOutputsWhere(s_, work, [&](std::size_t i, int j, const Word* part) {
            // The others (cube i without output j among them) and the don't cares must hold part.
            std::copy_n(work[i], s_.words(), before.data());
            s_.setOutput(work[i], j, false);
            if (!tautology(s_, othersCofactor(s_, index, present, work.size(), part)))
                s_.setOutput(work[i], j, true);
            else
                index.changed(i, before.data());
        });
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
        PointCounts counts(grid_, dc_);
        counts.add(work);
        dropOutputsWhere(grid_.space(), work, [&](std::size_t i, int j, const Word* part) {
            if (!counts.coveredAtLeast(part, 2)) return;
            counts.add(part, -1);
            grid_.space().setOutput(work[i], j, false);
        });
    }

private:
    PointGrid grid_;
    std::vector<Word> dc_;
};

}  // namespace

std::unique_ptr<CoverOps> makeCoverOps(const Space& s, const Cover& dc) {
    if (smallEnoughForPoints(s)) return std::make_unique<PointOps>(s, dc);
    return std::make_unique<CubeOps>(s, dc);
}

}  // namespace torvex
