#include "torvex/sampled_cover.h"

#include "torvex/cover_algebra.h"
#include "torvex/exact_cover.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <unordered_set>

namespace torvex {

namespace {

// A point of cube c (one value per input, one output) that g leaves uncovered, written to point;
// false when g covers c. Inputs c leaves free take value `fill` where they can (1: value 0, 2:
// value 1), so that two calls may give two corners of the same region. The cube is split on inputs in which
// cubes of g meeting it have literals, down to a piece whose meeting cubes all hold its inputs: there an
// output none of them has gives the point. Only pieces g does not cover are entered, so the descent never
// backtracks far.
bool uncoveredPoint(const Space& s, std::vector<Word>& c, const Cover& g, std::vector<Word>& point,
                    unsigned fill = 1) {
    if (coveredBy(s, c.data(), g)) return false;
    for (int v = 0; v < s.inputs(); ++v) {
        if (Space::inputBits(c.data(), v) != 3) continue;
        bool split = false;
        for (std::size_t i = 0; i < g.size() && !split; ++i)
            split = Space::inputBits(g[i], v) != 3 && s.intersects(g[i], c.data());
        if (!split) continue;
        bool found = false;
        for (unsigned b : {fill, 3U - fill}) {
            Space::setInputBits(c.data(), v, b);
            if (uncoveredPoint(s, c, g, point, fill)) {
                found = true;
                break;
            }
        }
        Space::setInputBits(c.data(), v, 3);
        return found;
    }
    std::vector<Word> outs(static_cast<std::size_t>(s.words()), 0);
    for (std::size_t i = 0; i < g.size(); ++i)
        if (s.intersects(g[i], c.data()))
            for (int k = s.inputWords(); k < s.words(); ++k) outs[static_cast<std::size_t>(k)] |= g[i][k];
    for (int j = 0; j < s.outputs(); ++j) {
        if (!s.hasOutput(c.data(), j) || s.hasOutput(outs.data(), j)) continue;
        point = c;
        for (int v = 0; v < s.inputs(); ++v)
            if (Space::inputBits(point.data(), v) == 3) Space::setInputBits(point.data(), v, fill);
        for (int k = s.inputWords(); k < s.words(); ++k) point[static_cast<std::size_t>(k)] = 0;
        s.setOutput(point.data(), j, true);
        return true;
    }
    return false;
}

class SampledCover {
public:
    SampledCover(const Problem& p, OffOracle& off, const SampledCoverLimits& limits)
        : p_(p), s_(p.space), off_(off), limits_(limits), cols_(s_.words()), rows_(s_.words()) {}

    Cover run(const Cover& f, const Cover& pool) {
        for (std::size_t i = 0; i < f.size(); ++i) addColumn(f[i]);
        for (std::size_t i = 0; i < pool.size(); ++i) addColumn(pool[i]);
        // One row for each ON cube that is not all don't care.
        std::vector<Word> cube, point;
        for (std::size_t t = 0; t < p_.on.size(); ++t) {
            cube.assign(p_.on[t], p_.on[t] + s_.words());
            if (uncoveredPoint(s_, cube, p_.dontCare, point)) addRow(point);
        }
        // And one for each cube of f at a point only that cube holds (from the other corner): such
        // rows let a search prove soon that f has the fewest cubes the columns allow.
        Cover own(s_.words());
        for (std::size_t i = 0; i < f.size(); ++i) {
            if (!ownPoint(f, i, point)) continue;
            own.push(point.data());
            if (!rowKeys_.count(key(point.data()))) addRow(point);
        }
        // Where no implicant at all holds two of those points, every cover needs a cube for each.
        if (own.size() == f.size() && noTwoShareAnImplicant(own)) return f;
        Cover best = f;
        bool changed = true;
        for (int round = 0;; ++round) {
            if (changed) searchBelow(best);
            if (round == limits_.growRounds) break;
            Growth g = growColumns(best);
            if (g == Growth::None) break;
            changed = g == Growth::NewColumns;
        }
        return best;
    }

private:
    enum class Growth { None, SameColumns, NewColumns };

    std::string key(const Word* c) const {
        return std::string(reinterpret_cast<const char*>(c),
                           static_cast<std::size_t>(s_.words()) * sizeof(Word));
    }

    bool addColumn(const Word* c) {
        if (!colKeys_.insert(key(c)).second) return false;
        int index = static_cast<int>(cols_.size());
        cols_.push(c);
        tie_.push_back(s_.literals(c));
        for (std::size_t r = 0; r < rows_.size(); ++r)
            if (s_.contains(c, rows_[r])) rowCols_[r].push_back(index);
        return true;
    }

    void addRow(const std::vector<Word>& x) {
        rowKeys_.insert(key(x.data()));
        rows_.push(x.data());
        std::vector<int> row;
        for (std::size_t c = 0; c < cols_.size(); ++c)
            if (s_.contains(cols_[c], x.data())) row.push_back(static_cast<int>(c));
        rowCols_.push_back(std::move(row));
        grown_.push_back(0);
    }

    // A point cube i of f holds and no other cube of f nor the don't cares do (free inputs taken
    // as 1, the other corner from the rows of ON cubes); false when there is none.
    bool ownPoint(const Cover& f, std::size_t i, std::vector<Word>& point) const {
        Cover others = p_.dontCare;
        for (std::size_t j = 0; j < f.size(); ++j)
            if (j != i) others.push(f[j]);
        std::vector<Word> cube(f[i], f[i] + s_.words());
        return uncoveredPoint(s_, cube, others, point, 2);
    }

    // Whether every two of the points span a cube meeting the OFF-set.
    bool noTwoShareAnImplicant(const Cover& points) const {
        std::vector<Word> sup(static_cast<std::size_t>(s_.words()));
        for (std::size_t i = 0; i < points.size(); ++i)
            for (std::size_t j = i + 1; j < points.size(); ++j) {
                for (int k = 0; k < s_.words(); ++k)
                    sup[static_cast<std::size_t>(k)] = points[i][k] | points[j][k];
                if (!off_.meets(sup.data())) return false;
            }
        return true;
    }

    // Adds a row for every ON cube the cover misses some point of; returns how many.
    std::size_t addMissedRows(const Cover& chosen) {
        Cover g = chosen;
        g.append(p_.dontCare);
        std::size_t added = 0;
        std::vector<Word> cube, point;
        for (std::size_t t = 0; t < p_.on.size(); ++t) {
            const Word* on = p_.on[t];
            bool inOne = false;
            for (std::size_t i = 0; i < chosen.size() && !inOne; ++i) inOne = s_.contains(chosen[i], on);
            if (inOne) continue;
            cube.assign(on, on + s_.words());
            if (uncoveredPoint(s_, cube, g, point)) {
                addRow(point);
                ++added;
            }
        }
        return added;
    }

    // Searches for covers with fewer cubes than `best`, adding the rows each candidate misses, and
    // keeps the smallest whole one found.
    void searchBelow(Cover& best) {
        for (int k = 0; k < limits_.searchesPerRound && best.size() > 1; ++k) {
            CoverMatrix m;
            m.columns = cols_.size();
            m.rows = rowCols_;
            m.tie = tie_;
            CoverSearch r = solveMinimumCover(m, best.size(), std::chrono::steady_clock::time_point::max(),
                                              limits_.nodesPerSearch);
            if (!r.found) return;
            Cover chosen(s_.words());
            for (int c : r.columns) chosen.push(cols_[static_cast<std::size_t>(c)]);
            if (addMissedRows(chosen) > 0) continue;
            best = std::move(chosen);
            if (r.complete) return;  // the fewest the columns allow
        }
    }

    // Grows points not grown before into primes: those only one column holds, else those the
    // fewest columns hold, else new points only one cube of the best cover holds. While the points
    // and rows are few, the points grow towards the rows, so that a prime may take in several.
    Growth growColumns(const Cover& best) {
        std::size_t most = std::clamp<std::size_t>(limits_.seedWork / (p_.off.size() + 1), 16, limits_.seeds);
        std::vector<std::size_t> lonely;
        std::vector<std::pair<std::size_t, std::size_t>> rest;  // (columns, row)
        for (std::size_t r = 0; r < rows_.size(); ++r) {
            if (grown_[r]) continue;
            if (rowCols_[r].size() == 1)
                lonely.push_back(r);
            else
                rest.emplace_back(rowCols_[r].size(), r);
        }
        std::vector<std::size_t> pick;
        if (!lonely.empty()) {
            std::size_t take = std::min(lonely.size(), most);
            for (std::size_t k = 0; k < take; ++k) pick.push_back(lonely[k * lonely.size() / take]);
        } else {
            std::size_t take = std::min(rest.size(), most);
            std::partial_sort(rest.begin(), rest.begin() + static_cast<std::ptrdiff_t>(take), rest.end());
            for (std::size_t k = 0; k < take; ++k) pick.push_back(rest[k].second);
        }
        if (pick.empty()) {
            std::vector<Word> point;
            for (std::size_t i = 0; i < best.size() && pick.size() < most; ++i) {
                if (!ownPoint(best, i, point) || rowKeys_.count(key(point.data()))) continue;
                addRow(point);
                pick.push_back(rows_.size() - 1);
            }
            if (pick.empty()) return Growth::None;
        }
        Cover seeds(s_.words());
        for (std::size_t r : pick) {
            seeds.push(rows_[r]);
            grown_[r] = 1;
        }
        Cover none(s_.words());
        const Cover& towards = rows_.size() * seeds.size() <= limits_.towardsPairs ? rows_ : none;
        Cover grown = expandEach(s_, seeds, towards, off_);
        bool added = false;
        for (std::size_t i = 0; i < grown.size(); ++i) added |= addColumn(grown[i]);
        return added ? Growth::NewColumns : Growth::SameColumns;
    }

    const Problem& p_;
    const Space& s_;
    OffOracle& off_;
    SampledCoverLimits limits_;
    Cover cols_;
    std::vector<int> tie_;  // per column: its literals, which decide between equal covers
    std::unordered_set<std::string> colKeys_;
    Cover rows_;
    std::vector<std::vector<int>> rowCols_;  // per row: the columns holding it
    std::vector<char> grown_;                // per row: already grown into primes
    std::unordered_set<std::string> rowKeys_;
};

}  // namespace

Cover improveBySampledCovering(const Problem& p, const Cover& f, const Cover& pool, OffOracle& off,
                               const SampledCoverLimits& limits) {
    if (f.size() < 2) return f;
    SampledCover search(p, off, limits);
    return search.run(f, pool);
}

}  // namespace torvex
