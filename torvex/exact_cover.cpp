#include "torvex/exact_cover.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <queue>
#include <random>
#include <tuple>

namespace torvex {

namespace {

using Clock = std::chrono::steady_clock;

// Bounds are compared with integers: a fractional bound above k - 1 by more than this proves k.
constexpr double kEps = 1e-6;

// What all the searches of one problem share: the limits and whether one was reached. Work is
// counted in matrix entries visited, so that a search limited by it ends at the same place on any
// machine and under any load.
struct SearchControl {
    Clock::time_point deadline;
    long nodesLeft = -1;  // nodes all the searches may still open together; -1: no limit
    long workLeft = -1;   // entries they may still visit together; -1: no limit
    bool cut = false;
    bool timeUp() {
        if (!cut && Clock::now() > deadline) cut = true;
        return cut;
    }
    // Counts one node; true once the node budget is spent.
    bool spend() {
        if (nodesLeft >= 0 && nodesLeft-- == 0) cut = true;
        return cut;
    }
    // Counts work done; the search stops at its next check once the budget is spent.
    int nodeSteps = 40;  // subgradient steps at each node below the root
    void charge(long work) {
        if (workLeft < 0) return;
        workLeft -= std::min(work, workLeft);
        if (workLeft == 0) cut = true;
    }
};

// The part of the matrix still open at a node of the search, with the columns chosen so far.
struct State {
    std::vector<char> rowAlive;
    std::vector<char> colAlive;
    std::vector<int> rowCount;  // live columns of each live row
    std::vector<int> colCount;  // live rows of each live column
    std::vector<int> chosen;
    int rowsLeft = 0;
    // Rows that lost a column and columns that lost a row since the last dominance passes: only
    // they can have become dominating (rows) or dominated (columns). At first, all of them.
    std::vector<int> dirtyRows;
    std::vector<int> dirtyCols;
    bool allDirty = true;
};

// Branch and bound over one matrix. Each node reduces its matrix (essential columns, row and
// column dominance) to a fixed point, splits it into independent blocks when it falls apart, and
// is cut off by the larger of two lower bounds: rows pairwise sharing no column, and a Lagrangian
// bound improved by subgradient steps. When the independent rows leave no column to spare, columns
// meeting none of them go; the Lagrangian multipliers remove (or force) columns whose reduced cost
// alone would reach the best cover, and rank the columns of the greedy covers that give new upper
// bounds and of the branches. Short searches with shuffled ties come before the full one.
class Solver {
public:
    Solver(const CoverMatrix& m, SearchControl& control)
        : rowCols_(m.rows),
          colRows_(m.columns),
          tie_(m.tie),
          control_(control),
          rowMark_(m.rows.size(), 0),
          colMark_(m.columns, 0) {
        if (tie_.size() != m.columns) tie_.assign(m.columns, 0);
        for (auto& r : rowCols_) {
            std::sort(r.begin(), r.end());
            r.erase(std::unique(r.begin(), r.end()), r.end());
            entries_ += static_cast<long>(r.size());
        }
        entries_ += static_cast<long>(m.rows.size() + m.columns);
        for (std::size_t r = 0; r < rowCols_.size(); ++r)
            for (int c : rowCols_[r]) colRows_[static_cast<std::size_t>(c)].push_back(static_cast<int>(r));
    }

    // Searches for a cover with fewer than `bound` columns, as small as possible.
    void run(std::size_t bound) {
        best_ = bound;
        State s;
        std::size_t rows = rowCols_.size(), cols = colRows_.size();
        s.rowAlive.assign(rows, 1);
        s.colAlive.assign(cols, 1);
        s.rowCount.resize(rows);
        s.colCount.resize(cols);
        for (std::size_t r = 0; r < rows; ++r) s.rowCount[r] = static_cast<int>(rowCols_[r].size());
        for (std::size_t c = 0; c < cols; ++c) s.colCount[c] = static_cast<int>(colRows_[c].size());
        s.rowsLeft = static_cast<int>(rows);
        std::vector<double> u(rows, 0.0);
        for (std::size_t r = 0; r < rows; ++r) {
            // A dual feasible start: no column's rows sum to more than one.
            double v = 1.0;
            for (int c : rowCols_[r]) v = std::min(v, 1.0 / s.colCount[static_cast<std::size_t>(c)]);
            u[r] = v;
        }
        // Short searches first, each breaking ties between branches differently, then one without
        // a limit: a search that goes astray early is left before it has cost much.
        for (int attempt = 0;; ++attempt) {
            limited_ = false;
            nodesLeft_ = attempt < kRestarts ? kFirstNodes << attempt : -1;
            random_.seed(static_cast<unsigned>(attempt));
            shuffle_ = attempt > 0;
            search(s, u, true);
            if (!limited_ || control_.cut) return;
            if (!rootU_.empty()) u = rootU_;  // the next search starts from the root's multipliers
        }
    }

    bool found() const { return found_; }
    const std::vector<int>& best() const { return bestCols_; }

private:
    std::size_t rows() const { return rowCols_.size(); }
    std::size_t cols() const { return colRows_.size(); }

    void killRow(State& s, int r) const {
        s.rowAlive[static_cast<std::size_t>(r)] = 0;
        --s.rowsLeft;
        for (int c : rowCols_[static_cast<std::size_t>(r)])
            if (s.colAlive[static_cast<std::size_t>(c)]) {
                --s.colCount[static_cast<std::size_t>(c)];
                if (!s.allDirty) s.dirtyCols.push_back(c);
            }
    }
    void killCol(State& s, int c) const {
        s.colAlive[static_cast<std::size_t>(c)] = 0;
        for (int r : colRows_[static_cast<std::size_t>(c)])
            if (s.rowAlive[static_cast<std::size_t>(r)]) {
                --s.rowCount[static_cast<std::size_t>(r)];
                if (!s.allDirty) s.dirtyRows.push_back(r);
            }
    }
    void choose(State& s, int c) const {
        for (int r : colRows_[static_cast<std::size_t>(c)])
            if (s.rowAlive[static_cast<std::size_t>(r)]) killRow(s, r);
        s.colAlive[static_cast<std::size_t>(c)] = 0;
        s.chosen.push_back(c);
    }

    std::vector<int> aliveRowsBySize(const State& s) const {
        std::vector<int> order;
        order.reserve(static_cast<std::size_t>(s.rowsLeft));
        for (std::size_t r = 0; r < rows(); ++r)
            if (s.rowAlive[r]) order.push_back(static_cast<int>(r));
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            return s.rowCount[static_cast<std::size_t>(a)] < s.rowCount[static_cast<std::size_t>(b)];
        });
        return order;
    }

    // The live rows or columns of a dirty list (each once), or all live ones; the list is emptied.
    std::vector<int> takeDirty(std::vector<int>& dirty, const std::vector<char>& alive, bool all,
                               std::vector<unsigned>& marks) {
        std::vector<int> out;
        if (all) {
            for (std::size_t i = 0; i < alive.size(); ++i)
                if (alive[i]) out.push_back(static_cast<int>(i));
        } else {
            ++mark_;
            for (int i : dirty) {
                auto k = static_cast<std::size_t>(i);
                if (!alive[k] || marks[k] == mark_) continue;
                marks[k] = mark_;
                out.push_back(i);
            }
        }
        dirty.clear();
        return out;
    }

    // A row whose live columns include all of another live row's is covered whenever that row is.
    // Only a row that lost columns can have come to lie inside another since the last pass.
    bool dropDominatedRows(State& s, std::vector<int> candidates) {
        std::stable_sort(candidates.begin(), candidates.end(), [&](int a, int b) {
            return s.rowCount[static_cast<std::size_t>(a)] < s.rowCount[static_cast<std::size_t>(b)];
        });
        bool changed = false;
        long work = 0;
        for (int r1 : candidates) {
            auto i1 = static_cast<std::size_t>(r1);
            if (!s.rowAlive[i1]) continue;
            work += static_cast<long>(rowCols_[i1].size());
            if (work > kWorkChunk) {
                // A pass over a large matrix may be left unfinished once the budget is spent.
                control_.charge(work);
                work = 0;
                if (control_.cut) break;
            }
            int rare = -1;
            ++mark_;
            for (int c : rowCols_[i1]) {
                auto ci = static_cast<std::size_t>(c);
                if (!s.colAlive[ci]) continue;
                colMark_[ci] = mark_;
                if (rare < 0 || s.colCount[ci] < s.colCount[static_cast<std::size_t>(rare)]) rare = c;
            }
            if (rare < 0) continue;
            for (int r2 : colRows_[static_cast<std::size_t>(rare)]) {
                auto i2 = static_cast<std::size_t>(r2);
                if (r2 == r1 || !s.rowAlive[i2] || s.rowCount[i2] < s.rowCount[i1]) continue;
                // Marks are on r1's live columns only (none dies in this pass); the count stops
                // once it holds them all.
                int shared = 0;
                int need = s.rowCount[i1];
                work += static_cast<long>(rowCols_[i2].size());
                for (int c : rowCols_[i2])
                    if (colMark_[static_cast<std::size_t>(c)] == mark_ && ++shared == need) break;
                if (shared == need) {
                    killRow(s, r2);
                    changed = true;
                }
            }
        }
        control_.charge(work);
        return changed;
    }

    // A column whose live rows another live column also covers is never needed; of two columns
    // covering the same rows the one with the smaller tie value stays. Only a column that lost rows
    // can have come to lie inside another since the last pass.
    bool dropDominatedColumns(State& s, std::vector<int> order) {
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            return s.colCount[static_cast<std::size_t>(a)] < s.colCount[static_cast<std::size_t>(b)];
        });
        bool changed = false;
        long work = 0;
        for (int c1 : order) {
            auto i1 = static_cast<std::size_t>(c1);
            if (!s.colAlive[i1]) continue;
            work += static_cast<long>(colRows_[i1].size());
            if (work > kWorkChunk) {
                control_.charge(work);
                work = 0;
                if (control_.cut) break;
            }
            if (s.colCount[i1] == 0) {
                killCol(s, c1);
                changed = true;
                continue;
            }
            int rare = -1;
            ++mark_;
            for (int r : colRows_[i1]) {
                auto ri = static_cast<std::size_t>(r);
                if (!s.rowAlive[ri]) continue;
                rowMark_[ri] = mark_;
                if (rare < 0 || s.rowCount[ri] < s.rowCount[static_cast<std::size_t>(rare)]) rare = r;
            }
            for (int c2 : rowCols_[static_cast<std::size_t>(rare)]) {
                auto i2 = static_cast<std::size_t>(c2);
                if (c2 == c1 || !s.colAlive[i2] || s.colCount[i2] < s.colCount[i1]) continue;
                // Marks are on c1's live rows only (none dies in this pass).
                int shared = 0;
                int need = s.colCount[i1];
                work += static_cast<long>(colRows_[i2].size());
                for (int r : colRows_[i2])
                    if (rowMark_[static_cast<std::size_t>(r)] == mark_ && ++shared == need) break;
                if (shared != need) continue;
                changed = true;
                if (s.colCount[i2] == s.colCount[i1] &&
                    (tie_[i2] > tie_[i1] || (tie_[i2] == tie_[i1] && c2 > c1))) {
                    // The same rows, and c1 is the one to keep.
                    killCol(s, c2);
                    continue;
                }
                killCol(s, c1);
                break;
            }
        }
        control_.charge(work);
        return changed;
    }

    // Essential columns and dominance to a fixed point; false when some row can no longer be
    // covered or the columns chosen already reach the best cover.
    bool reduce(State& s) {
        for (;;) {
            control_.charge(static_cast<long>(rows()));
            bool changed = false;
            for (std::size_t r = 0; r < rows(); ++r) {
                if (!s.rowAlive[r]) continue;
                if (s.rowCount[r] == 0) return false;
                if (s.rowCount[r] != 1) continue;
                for (int c : rowCols_[r])
                    if (s.colAlive[static_cast<std::size_t>(c)]) {
                        choose(s, c);
                        break;
                    }
                changed = true;
            }
            if (s.chosen.size() + (s.rowsLeft > 0 ? 1 : 0) >= best_) return false;
            if (s.rowsLeft == 0) return true;
            if (changed) continue;
            bool all = s.allDirty;
            s.allDirty = false;
            std::vector<int> cols = takeDirty(s.dirtyCols, s.colAlive, all, colMark_);
            std::vector<int> rows = takeDirty(s.dirtyRows, s.rowAlive, all, rowMark_);
            bool dropped = dropDominatedColumns(s, std::move(cols));
            // Rows that lost columns in that pass are dirty again and come in the next round.
            dropped |= dropDominatedRows(s, std::move(rows));
            if (!dropped) return true;
            if (control_.timeUp()) return false;
        }
    }

    // Rows that pairwise share no live column each need a column of their own. Rows with fewer
    // columns are taken first; `reversed` breaks ties the other way, for a second, different set.
    std::vector<int> independentRows(const State& s, bool reversed, const std::vector<double>* u = nullptr) {
        control_.charge(2 * entries_);
        std::vector<int> order = aliveRowsBySize(s);
        if (u) {
            std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
                return (*u)[static_cast<std::size_t>(a)] > (*u)[static_cast<std::size_t>(b)];
            });
        } else if (reversed) {
            std::reverse(order.begin(), order.end());
            std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
                return s.rowCount[static_cast<std::size_t>(a)] < s.rowCount[static_cast<std::size_t>(b)];
            });
        }
        ++mark_;
        std::vector<int> picked;
        for (int r : order) {
            bool clash = false;
            for (int c : rowCols_[static_cast<std::size_t>(r)])
                if (s.colAlive[static_cast<std::size_t>(c)] &&
                    colMark_[static_cast<std::size_t>(c)] == mark_) {
                    clash = true;
                    break;
                }
            if (clash) continue;
            picked.push_back(r);
            for (int c : rowCols_[static_cast<std::size_t>(r)])
                if (s.colAlive[static_cast<std::size_t>(c)]) colMark_[static_cast<std::size_t>(c)] = mark_;
        }
        return picked;
    }

    // Grows an independent set of rows by swaps: one row out, two rows in that each clashed only
    // with it and not with each other.
    void improveIndependent(const State& s, std::vector<int>& set) {
        std::vector<int> owner(cols(), -1);  // the set's row holding each column
        std::vector<char> in(rows(), 0);
        for (int r : set) {
            in[static_cast<std::size_t>(r)] = 1;
            for (int c : rowCols_[static_cast<std::size_t>(r)])
                if (s.colAlive[static_cast<std::size_t>(c)]) owner[static_cast<std::size_t>(c)] = r;
        }
        auto clashes = [&](int a, int b) {
            ++mark_;
            for (int c : rowCols_[static_cast<std::size_t>(a)])
                if (s.colAlive[static_cast<std::size_t>(c)]) colMark_[static_cast<std::size_t>(c)] = mark_;
            for (int c : rowCols_[static_cast<std::size_t>(b)])
                if (s.colAlive[static_cast<std::size_t>(c)] && colMark_[static_cast<std::size_t>(c)] == mark_)
                    return true;
            return false;
        };
        for (int pass = 0; pass < 8; ++pass) {
            // Rows outside the set clashing with exactly one row of it, grouped by that row.
            std::vector<std::vector<int>> single(rows());
            for (std::size_t r = 0; r < rows(); ++r) {
                if (!s.rowAlive[r] || in[r]) continue;
                int only = -1;
                bool many = false;
                for (int c : rowCols_[r]) {
                    int o = s.colAlive[static_cast<std::size_t>(c)] ? owner[static_cast<std::size_t>(c)] : -1;
                    if (o < 0 || o == only) continue;
                    if (only >= 0) {
                        many = true;
                        break;
                    }
                    only = o;
                }
                if (!many && only >= 0) single[static_cast<std::size_t>(only)].push_back(static_cast<int>(r));
            }
            bool grown = false;
            for (std::size_t p = 0; p < rows(); ++p) {
                const std::vector<int>& cand = single[p];
                if (!in[p] || cand.size() < 2) continue;
                int a = -1, b = -1;
                for (std::size_t i = 0; i < cand.size() && a < 0; ++i)
                    for (std::size_t j = i + 1; j < cand.size(); ++j)
                        if (!clashes(cand[i], cand[j])) {
                            a = cand[i];
                            b = cand[j];
                            break;
                        }
                if (a < 0) continue;
                // Candidates of p whose other columns met a row added earlier in this pass clash now.
                bool stale = false;
                for (int x : {a, b})
                    for (int c : rowCols_[static_cast<std::size_t>(x)]) {
                        int o =
                            s.colAlive[static_cast<std::size_t>(c)] ? owner[static_cast<std::size_t>(c)] : -1;
                        if (o >= 0 && o != static_cast<int>(p)) stale = true;
                    }
                if (stale) continue;
                in[p] = 0;
                for (int c : rowCols_[p])
                    if (s.colAlive[static_cast<std::size_t>(c)]) owner[static_cast<std::size_t>(c)] = -1;
                for (int x : {a, b}) {
                    in[static_cast<std::size_t>(x)] = 1;
                    for (int c : rowCols_[static_cast<std::size_t>(x)])
                        if (s.colAlive[static_cast<std::size_t>(c)]) owner[static_cast<std::size_t>(c)] = x;
                }
                grown = true;
            }
            if (!grown) break;
        }
        set.clear();
        for (std::size_t r = 0; r < rows(); ++r)
            if (in[r]) set.push_back(static_cast<int>(r));
    }

    // With only one column to spare for each of some independent rows, a better cover takes exactly
    // one column per row: columns meeting none of those rows can go.
    bool dropColumnsMissing(State& s, const std::vector<int>& independent) {
        ++mark_;
        for (int r : independent)
            for (int c : rowCols_[static_cast<std::size_t>(r)]) colMark_[static_cast<std::size_t>(c)] = mark_;
        bool changed = false;
        for (std::size_t c = 0; c < cols(); ++c)
            if (s.colAlive[c] && colMark_[c] != mark_) {
                killCol(s, static_cast<int>(c));
                changed = true;
            }
        return changed;
    }

    // Reduced costs of the live columns under multipliers u, and the Lagrangian bound they give.
    double reducedCosts(const State& s, const std::vector<double>& u, std::vector<double>& rc) const {
        double bound = 0;
        for (std::size_t r = 0; r < rows(); ++r)
            if (s.rowAlive[r]) bound += u[r];
        rc.assign(cols(), 0.0);
        for (std::size_t c = 0; c < cols(); ++c) {
            if (!s.colAlive[c]) continue;
            double v = 1.0;
            for (int r : colRows_[c])
                if (s.rowAlive[static_cast<std::size_t>(r)]) v -= u[static_cast<std::size_t>(r)];
            rc[c] = v;
            if (v < 0) bound += v;
        }
        return bound;
    }

    // Subgradient steps on u from its present value; u ends at the best multipliers seen, rc at
    // their reduced costs. Stops early once the bound proves that `budget` columns cannot be beaten.
    double lagrangian(const State& s, std::vector<double>& u, std::vector<double>& rc, int iterations,
                      double lambda, std::size_t budget) {
        std::vector<double> bestU = u;
        double bestBound = -1e300;
        int stale = 0;
        std::vector<int> hits(rows());
        double cutoff = static_cast<double>(budget) - 1 + kEps;
        for (int it = 0; it < iterations; ++it) {
            control_.charge(2 * entries_);
            double bound = reducedCosts(s, u, rc);
            if (bound > bestBound + 1e-9) {
                bestBound = bound;
                bestU = u;
                stale = 0;
            } else if (++stale >= 5) {
                lambda /= 2;
                stale = 0;
            }
            if (bestBound > cutoff || lambda < 1e-3 || control_.timeUp()) break;
            std::fill(hits.begin(), hits.end(), 0);
            for (std::size_t c = 0; c < cols(); ++c)
                if (s.colAlive[c] && rc[c] < 0)
                    for (int r : colRows_[c]) ++hits[static_cast<std::size_t>(r)];
            double norm = 0;
            for (std::size_t r = 0; r < rows(); ++r) {
                if (!s.rowAlive[r]) continue;
                double g = 1.0 - hits[r];
                if (g < 0 && u[r] <= 0) continue;
                norm += g * g;
            }
            if (norm == 0) break;  // the columns of negative reduced cost cover each row once: optimal
            double step = lambda * (static_cast<double>(budget) - bound) / norm;
            if (step <= 0) step = lambda * 0.01 / norm;
            for (std::size_t r = 0; r < rows(); ++r)
                if (s.rowAlive[r]) u[r] = std::max(0.0, u[r] + step * (1.0 - hits[r]));
        }
        u = std::move(bestU);
        return reducedCosts(s, u, rc);
    }

    // A cover of the live rows, each step taking the column that covers the most multiplier weight
    // of rows not yet covered (with u all zero: the most rows), then without redundant columns.
    std::vector<int> greedy(const State& s, const std::vector<double>& u) const {
        control_.charge(4 * entries_);
        std::vector<char> covered(rows(), 0);
        for (std::size_t r = 0; r < rows(); ++r) covered[r] = !s.rowAlive[r];
        auto score = [&](std::size_t c) {
            double v = 0;
            for (int r : colRows_[c])
                if (!covered[static_cast<std::size_t>(r)]) v += 1.0 + 64.0 * u[static_cast<std::size_t>(r)];
            return v;
        };
        std::priority_queue<std::pair<double, int>> heap;
        for (std::size_t c = 0; c < cols(); ++c)
            if (s.colAlive[c]) heap.emplace(score(c), static_cast<int>(c));
        std::vector<int> picked;
        int left = s.rowsLeft;
        while (left > 0 && !heap.empty()) {
            auto [v, c] = heap.top();
            heap.pop();
            double now = score(static_cast<std::size_t>(c));
            if (now <= 0) continue;
            if (now < v - 1e-12 && !heap.empty() && now < heap.top().first) {
                heap.emplace(now, c);
                continue;
            }
            picked.push_back(c);
            for (int r : colRows_[static_cast<std::size_t>(c)])
                if (!covered[static_cast<std::size_t>(r)]) {
                    covered[static_cast<std::size_t>(r)] = 1;
                    --left;
                }
        }
        if (left > 0) return {};
        // Redundant columns: the ones covering the least weight are tried first.
        std::vector<int> times(rows(), 0);
        for (int c : picked)
            for (int r : colRows_[static_cast<std::size_t>(c)]) ++times[static_cast<std::size_t>(r)];
        std::vector<std::pair<double, int>> order;
        for (int c : picked) {
            double w = 0;
            for (int r : colRows_[static_cast<std::size_t>(c)])
                if (s.rowAlive[static_cast<std::size_t>(r)]) w += u[static_cast<std::size_t>(r)];
            order.emplace_back(w, c);
        }
        std::sort(order.begin(), order.end());
        std::vector<int> kept;
        for (auto [w, c] : order) {
            bool needed = false;
            for (int r : colRows_[static_cast<std::size_t>(c)])
                if (s.rowAlive[static_cast<std::size_t>(r)] && times[static_cast<std::size_t>(r)] == 1) {
                    needed = true;
                    break;
                }
            if (needed) {
                kept.push_back(c);
                continue;
            }
            for (int r : colRows_[static_cast<std::size_t>(c)]) --times[static_cast<std::size_t>(r)];
        }
        return kept;
    }

    void offer(const State& s, const std::vector<int>& extra) {
        if (s.chosen.size() + extra.size() >= best_) return;
        bestCols_ = s.chosen;
        bestCols_.insert(bestCols_.end(), extra.begin(), extra.end());
        best_ = bestCols_.size();
        found_ = true;
    }

    // The live rows grouped into blocks that share no live column.
    std::vector<std::vector<int>> blocks(const State& s) const {
        control_.charge(entries_);
        std::vector<int> parent(cols());
        std::iota(parent.begin(), parent.end(), 0);
        auto find = [&](int x) {
            while (parent[static_cast<std::size_t>(x)] != x) {
                parent[static_cast<std::size_t>(x)] =
                    parent[static_cast<std::size_t>(parent[static_cast<std::size_t>(x)])];
                x = parent[static_cast<std::size_t>(x)];
            }
            return x;
        };
        std::vector<int> firstCol(rows(), -1);
        for (std::size_t r = 0; r < rows(); ++r) {
            if (!s.rowAlive[r]) continue;
            for (int c : rowCols_[r]) {
                if (!s.colAlive[static_cast<std::size_t>(c)]) continue;
                if (firstCol[r] < 0) {
                    firstCol[r] = c;
                    continue;
                }
                int a = find(firstCol[r]), b = find(c);
                if (a != b) parent[static_cast<std::size_t>(a)] = b;
            }
        }
        std::vector<int> blockOf(cols(), -1);
        std::vector<std::vector<int>> out;
        for (std::size_t r = 0; r < rows(); ++r) {
            if (!s.rowAlive[r]) continue;
            auto root = static_cast<std::size_t>(find(firstCol[r]));
            if (blockOf[root] < 0) {
                blockOf[root] = static_cast<int>(out.size());
                out.emplace_back();
            }
            out[static_cast<std::size_t>(blockOf[root])].push_back(static_cast<int>(r));
        }
        return out;
    }

    // Solves each block (or the one block) on its own: the node's best cover is the union of the
    // blocks' minimum covers. Each block is searched below what the budget leaves after the
    // others' bounds.
    void solveBlocks(const State& s, std::vector<std::vector<int>> parts) {
        std::sort(parts.begin(), parts.end(),
                  [](const auto& a, const auto& b) { return a.size() < b.size(); });
        std::vector<CoverMatrix> sub(parts.size());
        std::vector<std::vector<int>> colOf(parts.size());
        std::vector<std::size_t> low(parts.size());
        std::vector<int> local(cols(), -1);
        for (std::size_t b = 0; b < parts.size(); ++b) {
            CoverMatrix& m = sub[b];
            for (int r : parts[b]) {
                std::vector<int> row;
                for (int c : rowCols_[static_cast<std::size_t>(r)]) {
                    auto ci = static_cast<std::size_t>(c);
                    if (!s.colAlive[ci]) continue;
                    if (local[ci] < 0) {
                        local[ci] = static_cast<int>(colOf[b].size());
                        colOf[b].push_back(c);
                        m.tie.push_back(tie_[ci]);
                    }
                    row.push_back(local[ci]);
                }
                m.rows.push_back(std::move(row));
            }
            m.columns = colOf[b].size();
            for (int c : colOf[b]) local[static_cast<std::size_t>(c)] = -1;
            // Rows of one block sharing no column: each needs its own.
            std::size_t independent = 0;
            ++mark_;
            std::vector<std::size_t> order(m.rows.size());
            std::iota(order.begin(), order.end(), std::size_t{0});
            std::stable_sort(order.begin(), order.end(), [&](std::size_t x, std::size_t y) {
                return m.rows[x].size() < m.rows[y].size();
            });
            for (std::size_t i : order) {
                bool clash = false;
                for (int c : m.rows[i])
                    if (colMark_[static_cast<std::size_t>(colOf[b][static_cast<std::size_t>(c)])] == mark_)
                        clash = true;
                if (clash) continue;
                ++independent;
                for (int c : m.rows[i])
                    colMark_[static_cast<std::size_t>(colOf[b][static_cast<std::size_t>(c)])] = mark_;
            }
            low[b] = independent;
        }
        std::size_t budget = best_ - s.chosen.size();
        std::size_t sumLow = 0;
        for (std::size_t v : low) sumLow += v;
        if (sumLow >= budget) return;
        std::vector<int> cover;
        for (std::size_t b = 0; b < parts.size(); ++b) {
            // Columns left for this block once the others take at least their bounds.
            std::size_t room = budget - (sumLow - low[b]);
            Solver inner(sub[b], control_);
            inner.run(room);
            if (!inner.found()) return;
            bool last = b + 1 == parts.size();
            // Cut short, the last block's best so far still completes a smaller cover.
            if (control_.cut && !last) return;
            for (int c : inner.best()) cover.push_back(colOf[b][static_cast<std::size_t>(c)]);
            if (last) break;
            sumLow += inner.best().size() - low[b];
            low[b] = inner.best().size();
            if (sumLow >= budget) return;
        }
        offer(s, cover);
    }

    void search(State s, std::vector<double> u, bool root) {
        if (control_.timeUp() || control_.spend() || limited_) return;
        if (nodesLeft_ >= 0 && nodesLeft_-- == 0) {
            limited_ = true;
            return;
        }
        std::vector<double> rc;
        std::size_t low = 0;  // columns the open rows need at least
        for (int round = 0;; ++round) {
            if (!reduce(s) || control_.timeUp()) return;
            if (s.rowsLeft == 0) {
                offer(s, {});
                return;
            }
            std::vector<std::vector<int>> parts = blocks(s);
            // At the root, a matrix that reductions have mostly emptied is searched as a new, dense
            // one: every pass over a row or column then meets live entries only.
            std::size_t liveCols = 0;
            for (char alive : s.colAlive) liveCols += alive ? 1 : 0;
            bool sparse =
                root && (2 * static_cast<std::size_t>(s.rowsLeft) < rows() || 2 * liveCols < cols());
            if (parts.size() > 1 || sparse) {
                solveBlocks(s, std::move(parts));
                return;
            }
            std::size_t budget = best_ - s.chosen.size();
            std::vector<int> first = independentRows(s, false);
            std::vector<int> second = independentRows(s, true);
            std::vector<int> third = independentRows(s, false, &u);
            std::size_t independent = std::max({first.size(), second.size(), third.size()});
            if (independent + 1 < budget) {
                // Close to the budget the set decides: worth some swaps.
                std::vector<int>& top = first.size() == independent    ? first
                                        : second.size() == independent ? second
                                                                       : third;
                if (independent + 4 >= budget) {
                    control_.charge(4 * entries_);
                    improveIndependent(s, top);
                }
                independent = top.size();
            }
            if (independent >= budget) return;
            if (independent + 1 == budget) {
                bool dropped = false;
                if (first.size() == independent) dropped |= dropColumnsMissing(s, first);
                if (second.size() == independent) dropped |= dropColumnsMissing(s, second);
                if (third.size() == independent) dropped |= dropColumnsMissing(s, third);
                if (dropped) continue;
            }
            double bound =
                lagrangian(s, u, rc, root && round == 0 && rootU_.empty() ? 400 : control_.nodeSteps,
                           root ? 2.0 : 0.5, budget);
            if (root && round == 0) rootU_ = u;
            if (bound > static_cast<double>(budget) - 1 + kEps) return;
            offer(s, greedy(s, u));
            budget = best_ - s.chosen.size();
            if (bound > static_cast<double>(budget) - 1 + kEps) return;
            low = std::max(independent, static_cast<std::size_t>(std::max(0.0, std::ceil(bound - kEps))));
            // Columns whose reduced cost alone closes the gap to the best cover.
            double gap = static_cast<double>(budget) - 1 - bound + kEps;
            bool fixed = false;
            std::vector<int> take;
            for (std::size_t c = 0; c < cols(); ++c) {
                if (!s.colAlive[c]) continue;
                if (rc[c] > gap) {
                    killCol(s, static_cast<int>(c));
                    fixed = true;
                } else if (-rc[c] > gap) {
                    take.push_back(static_cast<int>(c));
                }
            }
            for (int c : take)
                if (s.colAlive[static_cast<std::size_t>(c)]) {
                    choose(s, c);
                    fixed = true;
                }
            if (!fixed) break;
        }
        // Branch on the row with the fewest live columns: each of its columns in turn, the ones
        // already tried left out of the later branches.
        int pick = -1;
        unsigned pickKey = 0;
        for (std::size_t r = 0; r < rows(); ++r) {
            if (!s.rowAlive[r]) continue;
            unsigned key = shuffle_ ? static_cast<unsigned>(random_()) : 0;
            if (pick < 0 || s.rowCount[r] < s.rowCount[static_cast<std::size_t>(pick)] ||
                (s.rowCount[r] == s.rowCount[static_cast<std::size_t>(pick)] && key < pickKey)) {
                pick = static_cast<int>(r);
                pickKey = key;
            }
        }
        // Columns by reduced cost (to a millionth; ties in a shuffled order after the first search).
        std::vector<std::tuple<double, unsigned, int>> options;
        for (int c : rowCols_[static_cast<std::size_t>(pick)])
            if (s.colAlive[static_cast<std::size_t>(c)])
                options.emplace_back(std::round(rc[static_cast<std::size_t>(c)] * 1e6),
                                     shuffle_ ? static_cast<unsigned>(random_()) : 0U, c);
        std::sort(options.begin(), options.end());
        // A cover as small as the bound of this node or of any node above it ends their search.
        std::size_t floor = s.chosen.size() + std::max<std::size_t>(low, 1);
        floors_.push_back(floors_.empty() ? floor : std::max(floor, floors_.back()));
        for (auto [cost, key, c] : options) {
            if (floors_.back() >= best_) break;
            control_.charge(2 * static_cast<long>(rows() + cols()));
            State child = s;
            choose(child, c);
            search(std::move(child), u, false);
            if (control_.cut || limited_) break;
            killCol(s, c);
        }
        floors_.pop_back();
    }

    std::vector<std::vector<int>> rowCols_;
    std::vector<std::vector<int>> colRows_;
    std::vector<int> tie_;
    long entries_ = 0;  // of the whole matrix, plus its rows and columns: the work of a pass over it
                        // of the whole matrix: the unit of work of a pass over it
    SearchControl& control_;
    std::vector<unsigned> rowMark_;
    std::vector<unsigned> colMark_;
    unsigned mark_ = 0;
    std::size_t best_ = 0;
    bool found_ = false;
    std::vector<int> bestCols_;
    std::vector<std::size_t> floors_;  // per open branching node: the most any cover below it needs
    static constexpr int kRestarts = 10;
    static constexpr long kWorkChunk = 1 << 16;  // work counted before a long pass checks its budget
    static constexpr long kFirstNodes = 100;
    long nodesLeft_ = -1;  // nodes the present search may still open; -1: no limit
    bool limited_ = false;
    bool shuffle_ = false;
    std::mt19937 random_;
    std::vector<double> rootU_;  // the root's multipliers, where each new search starts
};

}  // namespace

CoverSearch solveMinimumCover(const CoverMatrix& m, std::size_t bound, const SearchLimits& limits) {
    SearchControl control{limits.deadline, limits.maxNodes, limits.maxWork};
    control.nodeSteps = limits.nodeSteps;
    Solver solver(m, control);
    solver.run(bound);
    CoverSearch out;
    out.found = solver.found();
    out.complete = !control.cut;
    if (out.found) out.columns = solver.best();
    return out;
}

}  // namespace torvex
