/*
 * Builds the Quine-McCluskey lists from a table of row codes, collects the never-combined terms as
 * primes, and picks a cover on the prime-implicant chart. initPrime fills lists_ and minterms_
 * (and combinations_ while recording), initMini reads lists_ into primes_, and chooseCover reads
 * primes_ and minterms_, so the three must run in that order on one object. Terms are keyed by the
 * base-3 reading of their literals, so a partner or a duplicate is found by one lookup rather than
 * a scan. quineMcCluskeySteps runs the chain on a fresh object and qmStepsText writes its result
 * as text.
 */
#include "pelicor/core/quine_mccluskey.h"

#include "pelicor/core/truth_table.h"

#include <algorithm>
#include <array>
#include <bit>

namespace pelicor {

// Position 1 maps to bit n - 1 and position n to bit 0; a dash wins over the value bit.
int TImplicant::code(int position, int n) const {
    const int bit = n - position;
    if ((dashes >> bit) & 1) return 3;
    return (value >> bit) & 1;
}

// Example: value 0101, dashes 0010, n = 4 gives "01-1".
std::string TImplicant::text(int n) const {
    std::string s;
    for (int i = 1; i <= n; ++i) {
        const int c = code(i, n);
        s += c == 3 ? '-' : static_cast<char>('0' + c);
    }
    return s;
}

std::string noLogicHighMessage(char outputName) {
    return std::string("No Logic High Values!\rOutput ") + outputName + " = 0\rCircuit is connected to 0V";
}

namespace {

// Clears the computing flag however the run ends.
struct ComputingGuard {
    // Created only after computing_ is set, so every later return, NoTerms and Stopped included,
    // clears it; the Busy return comes before it and leaves the running call's flag alone.
    bool& flag;
    ~ComputingGuard() { flag = false; }
};

}  // namespace

PrimeOutcome QuineMcCluskey::initPrime(const TTruthTable& table, const QmProgress& progress) {
    return initPrime(table.inputCount, std::span<const std::uint8_t>(table.codes), progress);
}

PrimeOutcome QuineMcCluskey::initPrime(int n, std::span<const std::uint8_t> codes,
                                       const QmProgress& progress) {
    // A call made while a run is under way, such as from within a progress callback, returns Busy.
    if (computing_) return PrimeOutcome::Busy;
    computing_ = true;
    // Cleared only after the last round, so NoTerms and Stopped leave failed() true.
    failed_ = true;
    ComputingGuard guard{computing_};
    n_ = std::clamp(n, 1, kMaxQmInputs);
    // Rows past the end of codes are treated like code 0.
    const int rows = std::min<int>(1 << n_, static_cast<int>(codes.size()));
    lists_.assign(kQmLists, {});
    primes_.clear();
    minterms_.clear();
    combinations_.clear();

    // Every term of a run is unique within its list, and its dash count names its list, so one
    // index by the ternary form of the term (digit 2 for a dash) finds a term's place in its group.
    std::array<int, kMaxQmInputs + 1> pow3{};
    pow3[0] = 1;
    for (int b = 1; b <= kMaxQmInputs; ++b)
        pow3[static_cast<std::size_t>(b)] = pow3[static_cast<std::size_t>(b - 1)] * 3;
    // place maps a ternary key to the term's index in its group, -1 when unseen; n = 12 gives 3^12
    // = 531441 slots.
    std::vector<std::int32_t> place(static_cast<std::size_t>(pow3[static_cast<std::size_t>(n_)]), -1);
    std::vector<std::vector<std::int32_t>> keys(kQmLists);  // per list, the ternary keys in term order
    // Reads the row's binary digits as base-3 digits: row 5 (101) gives 1 + 9 = 10.
    auto ternary = [&](int row) {
        int key = 0;
        for (int b = 0; b < n_; ++b)
            if ((row >> b) & 1) key += pow3[static_cast<std::size_t>(b)];
        return key;
    };

    // List 1: rows grouped by their ones count, each group in row order.
    std::vector<QmGroup> byOnes(static_cast<std::size_t>(n_ + 1));
    for (int r = 0; r < rows; ++r) {
        const std::uint8_t c = codes[static_cast<std::size_t>(r)];
        // Any code other than 0 and 1 becomes a don't care; only code-1 rows become columns, so
        // minterms_ ends in increasing row order.
        if (c == kCodeLow) continue;
        if (c == kCodeHigh) minterms_.push_back(r);
        TImplicant t;
        t.value = static_cast<std::uint16_t>(r);
        t.dontCare = c != kCodeHigh;
        t.rowNumber = t.dontCare ? -r : r;
        byOnes[static_cast<std::size_t>(onesCount(r))].push_back(t);
    }
    std::vector<std::vector<std::int32_t>> groupKeys;  // keys of the current list, per group
    // Empty ones-count groups are dropped, so a group's index need not equal its ones count;
    // groupKeys stays aligned with the groups kept.
    for (auto& g : byOnes) {
        if (g.empty()) continue;
        std::vector<std::int32_t> gk;
        for (std::size_t i = 0; i < g.size(); ++i) {
            const int key = ternary(g[i].value);
            place[static_cast<std::size_t>(key)] = static_cast<std::int32_t>(i);
            gk.push_back(key);
        }
        lists_[0].push_back(std::move(g));
        groupKeys.push_back(std::move(gk));
    }
    if (lists_[0].empty()) return PrimeOutcome::NoTerms;

    std::vector<std::pair<std::int32_t, int>> partners;  // (index in the next group, bit)
    // Round j combines list j into list j + 1; twelve rounds fill at most the thirteenth list.
    for (int j = 1; j <= 12; ++j) {
        QmList& list = lists_[static_cast<std::size_t>(j - 1)];
        const int groups = static_cast<int>(list.size());
        // With fewer than two groups there is no neighbouring pair, and every later list stays
        // empty.
        if (groups < 2) break;
        QmList& next = lists_[static_cast<std::size_t>(j)];
        std::vector<std::vector<std::int32_t>> nextKeys;
        for (int l = 1; l < groups; ++l) {
            if (progress.listBar)
                progress.listBar(static_cast<int>((j - 1) * 100 * 0.2 + (20.0 * l) / groups));
            // m counts the combinations of this pair of groups only.
            int m = 0;
            QmGroup& gs = list[static_cast<std::size_t>(l - 1)];
            QmGroup& gt = list[static_cast<std::size_t>(l)];
            const auto& ks = groupKeys[static_cast<std::size_t>(l - 1)];
            // The next list's group opens on the first combination, so a pair with none opens no
            // empty group.
            bool opened = false;
            for (std::size_t si = 0; si < gs.size(); ++si) {
                // The partners of s differ from it in one present input that is 0 in s; taken in
                // the chain order of the next group, as a pairwise scan would meet them.
                partners.clear();
                // Example: n = 4, value 0101, dashes 0010 gives free 1000, so only bit 3 can be
                // raised.
                const unsigned free =
                    ~(static_cast<unsigned>(gs[si].value) | gs[si].dashes) & ((1u << n_) - 1u);
                for (unsigned bits = free; bits != 0; bits &= bits - 1) {
                    const int b = std::countr_zero(bits);
                    // Raising digit b from 0 to 1 gives the key of s with input b + 1 set; place
                    // yields that term's index in its group, or -1.
                    const int idx =
                        place[static_cast<std::size_t>(ks[si] + pow3[static_cast<std::size_t>(b)])];
                    if (idx >= 0) partners.emplace_back(idx, b);
                }
                std::sort(partners.begin(), partners.end());
                for (const auto& [ti, b] : partners) {
                    // The first check falls at m = 0; the value sent is m / (2n), and m restarts
                    // once past 5000 so the value stays bounded. A false return leaves the lists
                    // half built.
                    if (n_ >= 6 && m % 50 == 0) {
                        if (progress.combineBar && !progress.combineBar(m / (2 * n_)))
                            return PrimeOutcome::Stopped;
                        if (m > 5000) m = 0;
                    }
                    ++m;
                    // Both terms are marked even when the result is a duplicate, since either way
                    // neither is prime.
                    gs[si].combined = 1;
                    gt[static_cast<std::size_t>(ti)].combined = 1;
                    if (!opened) {
                        next.emplace_back();
                        nextKeys.emplace_back();
                        opened = true;
                    }
                    // Digit b becomes 2 for the dash: s key 10 with b = 1 gives 10 + 2 * 3 = 16.
                    const int key = ks[si] + 2 * pow3[static_cast<std::size_t>(b)];
                    TImplicant t;
                    t.value = gs[si].value;
                    t.dashes = static_cast<std::uint16_t>(gs[si].dashes | (1u << b));
                    const std::int32_t at = place[static_cast<std::size_t>(key)];
                    if (recording_) {
                        // The made index is the earlier copy's, or the one the new term is about
                        // to take at the end of the open group.
                        const int made = at >= 0 ? at : static_cast<int>(next.back().size());
                        combinations_.push_back({{j, l, static_cast<int>(si)},
                                                 {j, l + 1, static_cast<int>(ti)},
                                                 {j + 1, static_cast<int>(next.size()), made},
                                                 t,
                                                 at < 0});
                    }
                    if (at >= 0) continue;  // already in this group
                    // Registering the key lets a later pair of this group find the term as a
                    // duplicate.
                    place[static_cast<std::size_t>(key)] = static_cast<std::int32_t>(next.back().size());
                    next.back().push_back(t);
                    nextKeys.back().push_back(key);
                }
            }
        }
        // The new keys stay aligned with next's groups for the following round.
        groupKeys = std::move(nextKeys);
    }
    failed_ = false;
    return PrimeOutcome::Done;
}

// Only value and dashes are copied, so the primes carry no combined, row or don't-care marks. A
// don't-care row that never combined becomes a prime covering no column, which chooseCover never
// takes.
void QuineMcCluskey::initMini() {
    primes_.clear();
    // All thirteen lists: with twelve inputs the last one can hold the all-dash term.
    for (const auto& list : lists_)
        for (const auto& group : list)
            for (const auto& t : group)
                if (!t.combined) {
                    TImplicant copy;
                    copy.value = t.value;
                    copy.dashes = t.dashes;
                    primes_.push_back(copy);
                }
}

std::vector<int> QmChart::cover() const {
    std::vector<int> out;
    out.reserve(choices.size());
    for (const QmChoice& c : choices) out.push_back(c.prime);
    return out;
}

QmChart QuineMcCluskey::chooseCover() const {
    QmChart chart;
    // An empty prime list gives a chart without columns or choices.
    if (primes_.empty()) return chart;
    chart.minterms = minterms_;
    const std::size_t columns = minterms_.size();
    // columnOf maps a row to its column index, -1 for rows that are not ON.
    std::vector<std::int32_t> columnOf(static_cast<std::size_t>(1) << n_, -1);
    for (std::size_t c = 0; c < columns; ++c)
        columnOf[static_cast<std::size_t>(minterms_[c])] = static_cast<std::int32_t>(c);

    // Each prime's columns, found by walking the rows of its sub-cube, and each column's primes.
    std::vector<std::vector<std::int32_t>> columnsOf(primes_.size());
    std::vector<std::vector<std::int32_t>> primesOf(columns);
    for (std::size_t p = 0; p < primes_.size(); ++p) {
        const unsigned d = primes_[p].dashes;
        unsigned sub = 0;
        // (sub - d) & d steps through every submask of the dash bits and wraps to 0: d = 0110
        // visits 0000, 0010, 0100, 0110. Each dash comes from a bit that was 0 in the source term,
        // so OR with value gives each row of the sub-cube.
        do {
            const std::int32_t c = columnOf[primes_[p].value | sub];
            if (c >= 0) columnsOf[p].push_back(c);
            sub = (sub - d) & d;
        } while (sub != 0);
        // primesOf fills in increasing prime order, so firstCover is the lowest-numbered covering
        // prime.
        std::sort(columnsOf[p].begin(), columnsOf[p].end());
        for (std::int32_t c : columnsOf[p])
            primesOf[static_cast<std::size_t>(c)].push_back(static_cast<std::int32_t>(p));
    }
    chart.coverCount.assign(columns, 0);
    chart.firstCover.assign(columns, -1);
    for (std::size_t c = 0; c < columns; ++c) {
        chart.coverCount[c] = static_cast<int>(primesOf[c].size());
        if (!primesOf[c].empty()) chart.firstCover[c] = primesOf[c].front();
    }

    // uncovered[p]: the columns of prime p not yet covered, kept up to date as columns are covered.
    std::vector<int> uncovered(primes_.size());
    for (std::size_t p = 0; p < primes_.size(); ++p) uncovered[p] = static_cast<int>(columnsOf[p].size());
    std::vector<bool> covered(columns, false);
    // Records the prime's uncovered count before covering, then marks its new columns and lowers
    // the count of every prime sharing them, its own falling to 0.
    auto take = [&](int p, int column) {
        QmChoice choice{p, column >= 0, column, uncovered[static_cast<std::size_t>(p)]};
        chart.choices.push_back(choice);
        for (std::int32_t c : columnsOf[static_cast<std::size_t>(p)]) {
            if (covered[static_cast<std::size_t>(c)]) continue;
            covered[static_cast<std::size_t>(c)] = true;
            for (std::int32_t q : primesOf[static_cast<std::size_t>(c)])
                --uncovered[static_cast<std::size_t>(q)];
        }
    };
    // A column already covered by an earlier essential prime is passed over, so no prime is taken
    // twice here.
    for (std::size_t c = 0; c < columns; ++c)
        if (!covered[c] && chart.coverCount[c] == 1) take(chart.firstCover[c], static_cast<int>(c));

    // Example: uncovered counts 2, 3, 3 pick prime 2. The loop ends once no prime has an uncovered
    // column.
    for (;;) {
        int best = -1;
        int bestCount = 0;
        for (std::size_t p = 0; p < primes_.size(); ++p)
            if (uncovered[p] > 0 && uncovered[p] >= bestCount) {  // equal counts go to the later prime
                best = static_cast<int>(p);
                bestCount = uncovered[p];
            }
        if (bestCount == 0) break;
        take(best, -1);
    }
    return chart;
}

// Builds the chart again on each call.
std::vector<TImplicant> QuineMcCluskey::minimalCover() const {
    std::vector<TImplicant> out;
    for (const QmChoice& c : chooseCover().choices) out.push_back(primes_[static_cast<std::size_t>(c.prime)]);
    return out;
}

// ---- Steps ----------------------------------------------------------------------------------------

QmSteps quineMcCluskeySteps(int n, std::span<const std::uint8_t> codes) {
    QuineMcCluskey qm;
    qm.recordCombinations(true);
    QmSteps steps;
    // A fresh object with no progress callbacks can end only as Done or NoTerms; the later steps
    // still run, and on NoTerms give no primes and an empty chart.
    steps.outcome = qm.initPrime(n, codes);
    qm.initMini();
    steps.inputCount = qm.inputCount();
    steps.lists = qm.lists();
    steps.combinations = qm.combinations();
    steps.primes = qm.primes();
    steps.chart = qm.chooseCover();
    return steps;
}

namespace {

// The "*" mark is written for list 1 only, the one list where dontCare is set.
std::string termText(const TImplicant& t, int n, bool firstList) {
    std::string s = t.text(n);
    if (firstList && t.dontCare) s += '*';
    if (t.combined) s += '\'';
    return s;
}

const TImplicant& termAt(const QmSteps& steps, const QmPlace& at) {
    return steps.lists[static_cast<std::size_t>(at.list - 1)][static_cast<std::size_t>(at.group - 1)]
                      [static_cast<std::size_t>(at.index)];
}

}  // namespace

std::string qmStepsText(const QmSteps& steps) {
    const int n = steps.inputCount;
    std::string out = "inputs " + std::to_string(n) + "\n";
    if (steps.outcome == PrimeOutcome::NoTerms) return out + "no terms\n";
    for (std::size_t j = 0; j < steps.lists.size(); ++j)
        for (std::size_t g = 0; g < steps.lists[j].size(); ++g) {
            out += "list " + std::to_string(j + 1) + " group " + std::to_string(g + 1) + ":";
            for (const TImplicant& t : steps.lists[j][g]) out += " " + termText(t, n, j == 0);
            out += "\n";
        }
    for (const QmCombination& c : steps.combinations) {
        out += "combine list " + std::to_string(c.first.list) + " groups " + std::to_string(c.first.group) +
               " and " + std::to_string(c.second.group) + ": " + termAt(steps, c.first).text(n) + " + " +
               termAt(steps, c.second).text(n) + " = " + c.term.text(n) + " in list " +
               std::to_string(c.made.list) + " group " + std::to_string(c.made.group) +
               (c.kept ? "" : ", duplicate dropped") + "\n";
    }
    // -1 appears in firstCover for a column with no covering prime.
    const auto primeText = [&](int p) {
        return p < 0 ? std::string("none") : steps.primes[static_cast<std::size_t>(p)].text(n);
    };
    const QmChart& chart = steps.chart;
    out += "primes:";
    for (const TImplicant& p : steps.primes) out += " " + p.text(n);
    out += "\ncolumns:";
    for (int m : chart.minterms) out += " " + std::to_string(m);
    out += "\ncover counts:";
    for (int count : chart.coverCount) out += " " + std::to_string(count);
    out += "\nfirst covers:";
    for (int p : chart.firstCover) out += " " + primeText(p);
    out += "\n";
    // Only greedy choices are numbered as passes; essential ones name their column's row instead.
    int pass = 0;
    for (const QmChoice& c : chart.choices) {
        if (c.essential)
            out += "essential " + primeText(c.prime) + " for column " +
                   std::to_string(chart.minterms[static_cast<std::size_t>(c.column)]);
        else
            out += "pass " + std::to_string(++pass) + ": " + primeText(c.prime);
        out += ", covers " + std::to_string(c.covered) + "\n";
    }
    out += "cover:";
    for (int p : chart.cover()) out += " " + primeText(p);
    return out + "\n";
}

}  // namespace pelicor
