#include "torvex/exact_rows.h"

#include "torvex/cover_algebra.h"

#include <algorithm>
#include <bit>
#include <deque>

namespace torvex {

namespace {

class RowFinder {
public:
    RowFinder(const Space& s, const Cover& primes, const Cover& on, const Cover& dc,
              std::chrono::steady_clock::time_point deadline, std::size_t maxEntries, long maxNodes)
        : s_(s),
          primes_(primes),
          on_(on),
          dc_(dc),
          deadline_(deadline),
          maxEntries_(maxEntries),
          maxNodes_(maxNodes),
          byKey_(primes.size()),
          held_(primes.size(), 0) {}

    bool run(CoverMatrix& matrix) {
        std::vector<int> all(primes_.size());
        for (std::size_t i = 0; i < all.size(); ++i) all[i] = static_cast<int>(i);
        std::vector<int> dcAll(dc_.size());
        for (std::size_t i = 0; i < dcAll.size(); ++i) dcAll[i] = static_cast<int>(i);
        // Each ON cube on its own: the primes holding all of it are in every row it gives, so that
        // a row found earlier often rules it out at once. Cubes held by fewer primes come first.
        std::vector<std::pair<int, std::size_t>> order0;
        for (std::size_t i = 0; i < on_.size(); ++i) {
            int holders = 0;
            for (std::size_t p = 0; p < primes_.size(); ++p)
                if (s_.contains(primes_[p], on_[i])) ++holders;
            order0.emplace_back(holders, i);
        }
        std::sort(order0.begin(), order0.end());
        for (auto [holders, i] : order0) {
            std::vector<Word> region(on_[i], on_[i] + s_.words());
            visit(region, all, dcAll, 0, 0);
        }
        // Rows found before a smaller one that they include are dropped.
        std::vector<std::size_t> order(rows_.size());
        for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
        std::stable_sort(order.begin(), order.end(),
                         [&](std::size_t a, std::size_t b) { return rows_[a].size() < rows_[b].size(); });
        for (auto& list : byKey_) list.clear();
        matrix.columns = primes_.size();
        matrix.rows.clear();
        matrix.tie.resize(primes_.size());
        for (std::size_t c = 0; c < primes_.size(); ++c) matrix.tie[c] = s_.literals(primes_[c]);
        for (std::size_t i : order) {
            const std::vector<int>& row = rows_[i];
            for (int c : row) held_[static_cast<std::size_t>(c)] = 1;
            bool dominated = includesRow(row, matrix.rows);
            for (int c : row) held_[static_cast<std::size_t>(c)] = 0;
            if (dominated) continue;
            byKey_[static_cast<std::size_t>(row[0])].push_back(static_cast<int>(matrix.rows.size()));
            matrix.rows.push_back(row);
        }
        return !failed_;
    }

private:
    // Whether one of `rows` (indexed in byKey_) has all its primes among those marked in held_
    // (`cand`: the marked primes).
    bool includesRow(const std::vector<int>& cand, const std::vector<std::vector<int>>& rows) const {
        for (int c : cand)
            for (int r : byKey_[static_cast<std::size_t>(c)]) {
                const std::vector<int>& row = rows[static_cast<std::size_t>(r)];
                bool all = true;
                for (int x : row)
                    if (!held_[static_cast<std::size_t>(x)]) {
                        all = false;
                        break;
                    }
                if (all) return true;
            }
        return false;
    }

    // Rows of the care points of `region` (which lies inside the ON-set and the don't cares):
    // `cand` lists the primes that may meet it, `dcCand` the don't-care cubes.
    // `checkedRows`: the rows the parent's holders were checked against.
    void visit(const std::vector<Word>& region, const std::vector<int>& cand, const std::vector<int>& dcCand,
               std::size_t checkedRows, std::size_t depth) {
        if (failed_) return;
        // Each depth keeps its lists from one node to the next: no allocation per node.
        if (levels_.size() <= depth) levels_.resize(depth + 1);
        Level& level = levels_[depth];
        if (++nodes_ > maxNodes_ || ((nodes_ & 1023) == 0 && std::chrono::steady_clock::now() > deadline_)) {
            failed_ = true;
            return;
        }
        const Word* r = region.data();
        // Don't-care cubes meeting the region; one holding it all ends the branch.
        std::vector<int>& dcHere = level.dcHere;
        dcHere.clear();
        for (int d : dcCand) {
            const Word* c = dc_[static_cast<std::size_t>(d)];
            if (!s_.intersects(c, r)) continue;
            if (s_.contains(c, r)) return;
            dcHere.push_back(d);
        }
        std::size_t heldBefore = heldList_.size();
        std::vector<int>& partial = level.partial;
        partial.clear();
        for (int p : cand) {
            const Word* c = primes_[static_cast<std::size_t>(p)];
            if (!s_.intersects(c, r)) continue;
            if (s_.contains(c, r)) {
                held_[static_cast<std::size_t>(p)] = 1;
                heldList_.push_back(p);
            } else {
                partial.push_back(p);
            }
        }
        auto undo = [&] {
            for (std::size_t i = heldBefore; i < heldList_.size(); ++i)
                held_[static_cast<std::size_t>(heldList_[i])] = 0;
            heldList_.resize(heldBefore);
        };
        // Holders including a row listed already: every point's row here would include it too.
        std::size_t checked = rows_.size();
        if (!heldList_.empty() && (heldList_.size() > heldBefore || checkedRows < checked) &&
            includesRow(heldList_, rows_)) {
            undo();
            return;
        }
        if (partial.empty()) {
            if (!heldList_.empty() && !inDontCare(r, dcHere)) addRow();
            undo();
            return;
        }
        // Split on the input most partly-holding primes have a literal in where the region has
        // none; when they differ from it in the outputs only, on the first one's outputs.
        std::vector<int>& count = level.count;
        count.assign(static_cast<std::size_t>(s_.inputs()), 0);
        int wi = s_.inputWords();
        for (int p : partial) {
            const Word* c = primes_[static_cast<std::size_t>(p)];
            // Inputs where the region is free and the prime has a literal; primes that few such
            // inputs keep from holding the region weigh most, so that holders appear soon.
            int cut = 0;
            for (int k = 0; k < wi; ++k) {
                Word freeHere = r[k] & (r[k] >> 1) & s_.low(k);
                Word literal = ((c[k] & (c[k] >> 1)) ^ s_.low(k)) & s_.low(k);
                cut += std::popcount(freeHere & literal);
            }
            int weight = 64 >> std::min(cut, 6);
            for (int k = 0; k < wi; ++k) {
                Word freeHere = r[k] & (r[k] >> 1) & s_.low(k);
                Word literal = ((c[k] & (c[k] >> 1)) ^ s_.low(k)) & s_.low(k);
                for (Word bits = freeHere & literal; bits; bits &= bits - 1)
                    count[static_cast<std::size_t>(k * 32 + std::countr_zero(bits) / 2)] += weight;
            }
        }
        int var = -1;
        for (int v = 0; v < s_.inputs(); ++v)
            if (count[static_cast<std::size_t>(v)] > 0 &&
                (var < 0 || count[static_cast<std::size_t>(v)] > count[static_cast<std::size_t>(var)]))
                var = v;
        std::vector<Word>& child = level.child;
        child = region;
        if (var >= 0) {
            Space::setInputBits(child.data(), var, 1);
            visit(child, partial, dcHere, checked, depth + 1);
            Space::setInputBits(child.data(), var, 2);
            visit(child, partial, dcHere, checked, depth + 1);
        } else {
            const Word* c = primes_[static_cast<std::size_t>(partial[0])];
            for (int k = wi; k < s_.words(); ++k) child[static_cast<std::size_t>(k)] = r[k] & c[k];
            visit(child, partial, dcHere, checked, depth + 1);
            for (int k = wi; k < s_.words(); ++k) child[static_cast<std::size_t>(k)] = r[k] & ~c[k];
            visit(child, partial, dcHere, checked, depth + 1);
        }
        undo();
    }

    bool inDontCare(const Word* r, const std::vector<int>& dcHere) const {
        if (dcHere.empty()) return false;
        Cover d(s_.words());
        for (int i : dcHere) d.push(dc_[static_cast<std::size_t>(i)]);
        return coveredBy(s_, r, d);
    }

    void addRow() {
        std::vector<int> row = heldList_;
        std::sort(row.begin(), row.end());
        entries_ += row.size();
        if (entries_ > maxEntries_) {
            failed_ = true;
            return;
        }
        byKey_[static_cast<std::size_t>(row[0])].push_back(static_cast<int>(rows_.size()));
        rows_.push_back(std::move(row));
    }

    struct Level {
        std::vector<int> dcHere;
        std::vector<int> partial;
        std::vector<int> count;
        std::vector<Word> child;
    };

    const Space& s_;
    const Cover& primes_;
    const Cover& on_;
    const Cover& dc_;
    std::chrono::steady_clock::time_point deadline_;
    std::size_t maxEntries_;
    long maxNodes_;
    std::vector<std::vector<int>> rows_;
    std::vector<std::vector<int>> byKey_;  // per prime: the rows whose first prime it is
    std::vector<char> held_;               // primes holding the present region
    std::vector<int> heldList_;
    std::size_t entries_ = 0;
    long nodes_ = 0;
    std::deque<Level> levels_;  // a deque: a level stays where it is while deeper ones are added
    bool failed_ = false;
};

// A point of `region` that no cube of `cubes` holds, written to `point`; false when they hold it all.
bool findMissed(const Space& s, std::vector<Word>& region, const std::vector<const Word*>& cubes,
                Word* point) {
    const Word* r = region.data();
    std::vector<const Word*> here;
    for (const Word* c : cubes) {
        if (!s.intersects(c, r)) continue;
        if (s.contains(c, r)) return false;
        here.push_back(c);
    }
    int wi = s.inputWords();
    int w = s.words();
    if (here.empty()) {
        // The region's first point: each free input at 0, its first output.
        std::copy(r, r + w, point);
        for (int v = 0; v < s.inputs(); ++v)
            if (Space::inputBits(point, v) == 3) Space::setInputBits(point, v, 1);
        bool first = true;
        for (int k = wi; k < w; ++k) {
            Word bits = first ? point[k] & (~point[k] + 1) : 0;
            if (bits) first = false;
            point[k] = bits;
        }
        return true;
    }
    for (const Word* c : here)
        for (int v = 0; v < s.inputs(); ++v) {
            unsigned cb = Space::inputBits(c, v);
            if (cb == 3 || Space::inputBits(r, v) != 3) continue;
            for (unsigned half : {1U, 2U}) {
                Space::setInputBits(region.data(), v, half);
                bool found = findMissed(s, region, here, point);
                Space::setInputBits(region.data(), v, 3);
                if (found) return true;
            }
            return false;
        }
    // The cubes differ from the region in the outputs only.
    std::vector<Word> saved(r + wi, r + w);
    const Word* c = here[0];
    bool found = false;
    for (int side = 0; side < 2 && !found; ++side) {
        for (int k = wi; k < w; ++k)
            region[static_cast<std::size_t>(k)] =
                saved[static_cast<std::size_t>(k - wi)] & (side ? ~c[k] : c[k]);
        bool any = false;
        for (int k = wi; k < w; ++k) any |= region[static_cast<std::size_t>(k)] != 0;
        if (any) found = findMissed(s, region, here, point);
    }
    std::copy(saved.begin(), saved.end(), region.begin() + wi);
    return found;
}

}  // namespace

namespace {

// Adds to rows the row of a point of `cube` that none of `cubes` holds (the primes holding it),
// when there is one.
void addMissedRow(const Space& s, const Cover& primes, const Word* cube,
                  const std::vector<const Word*>& cubes, std::vector<std::vector<int>>& rows) {
    std::vector<Word> point(static_cast<std::size_t>(s.words()));
    std::vector<Word> region(cube, cube + s.words());
    if (!findMissed(s, region, cubes, point.data())) return;
    std::vector<int> row;
    for (std::size_t c = 0; c < primes.size(); ++c)
        if (s.contains(primes[c], point.data())) row.push_back(static_cast<int>(c));
    rows.push_back(std::move(row));
}

}  // namespace

std::vector<std::vector<int>> missedRows(const Space& s, const Cover& primes, const Cover& on,
                                         const Cover& dontCare, const Cover& cover) {
    std::vector<std::vector<int>> rows;
    std::vector<const Word*> cubes;
    for (std::size_t j = 0; j < cover.size(); ++j) cubes.push_back(cover[j]);
    for (std::size_t j = 0; j < dontCare.size(); ++j) cubes.push_back(dontCare[j]);
    for (std::size_t i = 0; i < on.size(); ++i) addMissedRow(s, primes, on[i], cubes, rows);
    return rows;
}

std::vector<std::vector<int>> ownRows(const Space& s, const Cover& primes, const Cover& cover,
                                      const Cover& dontCare) {
    std::vector<std::vector<int>> rows;
    std::vector<const Word*> cubes;
    for (std::size_t i = 0; i < cover.size(); ++i) {
        cubes.clear();
        for (std::size_t j = 0; j < cover.size(); ++j)
            if (j != i && s.intersects(cover[j], cover[i])) cubes.push_back(cover[j]);
        for (std::size_t j = 0; j < dontCare.size(); ++j)
            if (s.intersects(dontCare[j], cover[i])) cubes.push_back(dontCare[j]);
        addMissedRow(s, primes, cover[i], cubes, rows);
    }
    return rows;
}

bool regionRows(const Space& s, const Cover& primes, const Cover& on, const Cover& dontCare,
                std::chrono::steady_clock::time_point deadline, std::size_t maxEntries, long maxNodes,
                CoverMatrix& matrix) {
    RowFinder finder(s, primes, on, dontCare, deadline, maxEntries, maxNodes);
    return finder.run(matrix);
}

}  // namespace torvex
