#include "pelicor/core/quine_mccluskey.h"

#include "pelicor/core/truth_table.h"

#include <algorithm>
#include <array>
#include <bit>

namespace pelicor {

int TImplicant::code(int position, int n) const {
    const int bit = n - position;
    if ((dashes >> bit) & 1) return 3;
    return (value >> bit) & 1;
}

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
    bool& flag;
    ~ComputingGuard() { flag = false; }
};

}  // namespace

PrimeOutcome QuineMcCluskey::initPrime(const TTruthTable& table, const QmProgress& progress) {
    return initPrime(table.inputCount, std::span<const std::uint8_t>(table.codes), progress);
}

PrimeOutcome QuineMcCluskey::initPrime(int n, std::span<const std::uint8_t> codes,
                                       const QmProgress& progress) {
    if (computing_) return PrimeOutcome::Busy;
    computing_ = true;
    failed_ = true;
    ComputingGuard guard{computing_};
    n_ = std::clamp(n, 1, kMaxQmInputs);
    const int rows = std::min<int>(1 << n_, static_cast<int>(codes.size()));
    lists_.assign(kQmLists, {});
    primes_.clear();
    minterms_.clear();

    // Every term of a run is unique within its list, and its dash count names its list, so one
    // index by the ternary form of the term (digit 2 for a dash) finds a term's place in its group.
    std::array<int, kMaxQmInputs + 1> pow3{};
    pow3[0] = 1;
    for (int b = 1; b <= kMaxQmInputs; ++b)
        pow3[static_cast<std::size_t>(b)] = pow3[static_cast<std::size_t>(b - 1)] * 3;
    std::vector<std::int32_t> place(static_cast<std::size_t>(pow3[static_cast<std::size_t>(n_)]), -1);
    std::vector<std::vector<std::int32_t>> keys(kQmLists);  // per list, the ternary keys in term order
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
        if (c == kCodeLow) continue;
        if (c == kCodeHigh) minterms_.push_back(r);
        TImplicant t;
        t.value = static_cast<std::uint16_t>(r);
        t.dontCare = c != kCodeHigh;
        t.rowNumber = t.dontCare ? -r : r;
        byOnes[static_cast<std::size_t>(onesCount(r))].push_back(t);
    }
    std::vector<std::vector<std::int32_t>> groupKeys;  // keys of the current list, per group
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
    for (int j = 1; j <= 12; ++j) {
        QmList& list = lists_[static_cast<std::size_t>(j - 1)];
        const int groups = static_cast<int>(list.size());
        if (groups < 2) break;
        QmList& next = lists_[static_cast<std::size_t>(j)];
        std::vector<std::vector<std::int32_t>> nextKeys;
        for (int l = 1; l < groups; ++l) {
            if (progress.listBar)
                progress.listBar(static_cast<int>((j - 1) * 100 * 0.2 + (20.0 * l) / groups));
            int m = 0;
            QmGroup& gs = list[static_cast<std::size_t>(l - 1)];
            QmGroup& gt = list[static_cast<std::size_t>(l)];
            const auto& ks = groupKeys[static_cast<std::size_t>(l - 1)];
            bool opened = false;
            for (std::size_t si = 0; si < gs.size(); ++si) {
                // The partners of s differ from it in one present input that is 0 in s; taken in
                // the chain order of the next group, as a pairwise scan would meet them.
                partners.clear();
                const unsigned free =
                    ~(static_cast<unsigned>(gs[si].value) | gs[si].dashes) & ((1u << n_) - 1u);
                for (unsigned bits = free; bits != 0; bits &= bits - 1) {
                    const int b = std::countr_zero(bits);
                    const int idx =
                        place[static_cast<std::size_t>(ks[si] + pow3[static_cast<std::size_t>(b)])];
                    if (idx >= 0) partners.emplace_back(idx, b);
                }
                std::sort(partners.begin(), partners.end());
                for (const auto& [ti, b] : partners) {
                    if (n_ >= 6 && m % 50 == 0) {
                        if (progress.combineBar && !progress.combineBar(m / (2 * n_)))
                            return PrimeOutcome::Stopped;
                        if (m > 5000) m = 0;
                    }
                    ++m;
                    gs[si].combined = 1;
                    gt[static_cast<std::size_t>(ti)].combined = 1;
                    if (!opened) {
                        next.emplace_back();
                        nextKeys.emplace_back();
                        opened = true;
                    }
                    const int key = ks[si] + 2 * pow3[static_cast<std::size_t>(b)];
                    if (place[static_cast<std::size_t>(key)] >= 0) continue;  // already in this group
                    TImplicant t;
                    t.value = gs[si].value;
                    t.dashes = static_cast<std::uint16_t>(gs[si].dashes | (1u << b));
                    place[static_cast<std::size_t>(key)] = static_cast<std::int32_t>(next.back().size());
                    next.back().push_back(t);
                    nextKeys.back().push_back(key);
                }
            }
        }
        groupKeys = std::move(nextKeys);
    }
    failed_ = false;
    return PrimeOutcome::Done;
}

bool QuineMcCluskey::anyListCombined() const {
    return std::any_of(lists_.begin(), lists_.end(), [](const QmList& l) { return l.size() >= 2; });
}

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

int QuineMcCluskey::coverScrollMaxH() const {
    return 4 * std::max(0, static_cast<int>(minterms_.size()) - 14);
}

int QuineMcCluskey::coverScrollMaxV() const {
    return 2 * std::max(0, static_cast<int>(primes_.size()) - 10);
}

QmChart QuineMcCluskey::chooseCover() const {
    QmChart chart;
    if (primes_.empty()) return chart;
    chart.minterms = minterms_;
    const std::size_t columns = minterms_.size();
    std::vector<std::int32_t> columnOf(static_cast<std::size_t>(1) << n_, -1);
    for (std::size_t c = 0; c < columns; ++c)
        columnOf[static_cast<std::size_t>(minterms_[c])] = static_cast<std::int32_t>(c);

    // Each prime's columns, found by walking the rows of its sub-cube, and each column's primes.
    std::vector<std::vector<std::int32_t>> columnsOf(primes_.size());
    std::vector<std::vector<std::int32_t>> primesOf(columns);
    for (std::size_t p = 0; p < primes_.size(); ++p) {
        const unsigned d = primes_[p].dashes;
        unsigned sub = 0;
        do {
            const std::int32_t c = columnOf[primes_[p].value | sub];
            if (c >= 0) columnsOf[p].push_back(c);
            sub = (sub - d) & d;
        } while (sub != 0);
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
    auto take = [&](int p, bool essential) {
        chart.cover.push_back(p);
        chart.essential.push_back(essential);
        for (std::int32_t c : columnsOf[static_cast<std::size_t>(p)]) {
            if (covered[static_cast<std::size_t>(c)]) continue;
            covered[static_cast<std::size_t>(c)] = true;
            for (std::int32_t q : primesOf[static_cast<std::size_t>(c)])
                --uncovered[static_cast<std::size_t>(q)];
        }
    };
    for (std::size_t c = 0; c < columns; ++c)
        if (!covered[c] && chart.coverCount[c] == 1) take(chart.firstCover[c], true);

    for (;;) {
        int best = -1;
        int bestCount = 0;
        for (std::size_t p = 0; p < primes_.size(); ++p)
            if (uncovered[p] > 0 && uncovered[p] >= bestCount) {  // equal counts go to the later prime
                best = static_cast<int>(p);
                bestCount = uncovered[p];
            }
        if (bestCount == 0) break;
        take(best, false);
    }
    return chart;
}

std::vector<TImplicant> QuineMcCluskey::minimalCover() const {
    std::vector<TImplicant> out;
    for (int p : chooseCover().cover) out.push_back(primes_[static_cast<std::size_t>(p)]);
    return out;
}

std::vector<corvessa::MiniTerm> coverMiniTerms(const std::vector<TImplicant>& cover, int n) {
    std::vector<corvessa::MiniTerm> out;
    for (const auto& p : cover) {
        corvessa::MiniTerm t;
        for (int i = 1; i <= n; ++i) t.literals.push_back(p.code(i, n));
        out.push_back(std::move(t));
    }
    return out;
}

// ---- Views --------------------------------------------------------------------------------------

namespace {

corvessa::Font viewFont(corvessa::Color color, bool bold = false) {
    corvessa::Font f;
    f.family = "Courier New";
    f.pointSize = 10;
    f.bold = bold;
    f.color = color;
    return f;
}

void drawTick(corvessa::Canvas& canvas, int x, int y, int cw, int lh) {
    canvas.setPen({corvessa::colors::Red, 2, corvessa::PenStyle::Solid});
    canvas.polyline({{x, y + lh / 2}, {x + cw / 3, y + lh - 3}, {x + cw, y + 2}});
}

}  // namespace

int paintPrime(corvessa::Canvas& canvas, const QuineMcCluskey& qm, int width, int height, int scrollLine) {
    using namespace corvessa;
    canvas.fillRect({0, 0, width, height}, colors::White);
    const int n = qm.inputCount();
    canvas.setFont(viewFont(colors::Black));
    const int cw = canvas.textWidth("0");
    const int lh = canvas.textHeight("H");
    const int top = kButtonStripHeight + 8;
    const int firstLine = top + 2 * lh;
    const int rowDigits = std::max(3, static_cast<int>(std::to_string((1 << n) - 1).size()));

    int maxLines = 0;
    int x = 8;
    const auto& lists = qm.lists();
    for (std::size_t j = 0; j < lists.size(); ++j) {
        const QmList& list = lists[j];
        if (list.empty()) continue;
        const bool first = j == 0;
        const int termX = x + (first ? (rowDigits + 1) * cw : 0);
        const int columnWidth = (termX - x) + (n + 4) * cw;  // room for the tick before the rule
        canvas.setFont(viewFont(colors::Black, true));
        canvas.text({x, top}, "List " + std::to_string(j + 1));

        int line = 0;
        for (std::size_t g = 0; g < list.size(); ++g) {
            if (g > 0) ++line;  // blank line between groups
            for (const TImplicant& t : list[g]) {
                const int y = firstLine + (line - scrollLine) * lh;
                ++line;
                if (y < firstLine || y + lh > height) continue;
                if (first) {
                    std::string number = std::to_string(std::abs(t.rowNumber));
                    number.insert(
                        0, static_cast<std::size_t>(std::max(0, rowDigits - static_cast<int>(number.size()))),
                        ' ');
                    canvas.setFont(viewFont(t.dontCare ? colors::Green : colors::Navy));
                    canvas.text({x, y}, number);
                }
                canvas.setFont(viewFont(colors::Black));
                canvas.text({termX, y}, t.text(n));
                if (t.combined) drawTick(canvas, termX + (n + 1) * cw, y, cw, lh);
            }
        }
        maxLines = std::max(maxLines, line);
        x += columnWidth;
        canvas.setPen({colors::Black, 1, PenStyle::Solid});
        canvas.moveLine(x - cw, top, x - cw, height);
        x += cw;
    }
    return std::max(0, maxLines - 25);
}

QmChart paintMini(corvessa::Canvas& canvas, const QuineMcCluskey& qm, int width, int height, int hScroll,
                  int vScroll) {
    using namespace corvessa;
    canvas.fillRect({0, 0, width, height}, colors::White);
    const QmChart chart = qm.chooseCover();
    const auto& primes = qm.primes();
    if (primes.empty()) return chart;
    const int n = qm.inputCount();
    canvas.setFont(viewFont(colors::Black));
    const int cw = canvas.textWidth("0");
    const int lh = canvas.textHeight("H");
    const int rowPitch = 2 * lh;
    const int top = kButtonStripHeight + 8;
    const int xPrimes = 8 + cw;
    const int xCols = xPrimes + (n + 2) * cw;
    const int yHead = top + 2 * lh;     // minterm numbers
    const int yChart = yHead + 2 * lh;  // first prime row
    const int firstRow = std::max(0, vScroll / 2);
    const int columns = static_cast<int>(chart.minterms.size());
    auto colLeft = [&](int c) { return xCols + (4 * c - hScroll) * cw; };
    auto rowTop = [&](int p) { return yChart + (p - firstRow) * rowPitch; };
    const int lastRow =
        std::min(static_cast<int>(primes.size()), firstRow + std::max(0, (height - yChart) / rowPitch));
    const int chartBottom = rowTop(lastRow);
    const int chartRight = std::min(width, colLeft(columns));

    canvas.setFont(viewFont(colors::Black, true));
    canvas.text({xPrimes, top}, "Primes");
    canvas.text({std::max(xCols, xPrimes + canvas.textWidth("Primes") + 2 * cw), top}, "Min-Terms");

    canvas.setClip({xCols, 0, width, height});
    for (int c = 0; c < columns; ++c) {
        const int m = chart.minterms[static_cast<std::size_t>(c)];
        const std::string label = (m < 10 ? " " : "") + std::to_string(m);
        canvas.setFont(viewFont(colors::Black));
        canvas.text({colLeft(c) + 3 * cw - canvas.textWidth(label), yHead}, label);
    }
    canvas.clearClip();

    // Grid.
    canvas.setPen({colors::Green, 1, PenStyle::Solid});
    for (int p = firstRow; p <= lastRow; ++p) canvas.moveLine(xPrimes - cw, rowTop(p), chartRight, rowTop(p));
    canvas.setClip({xCols, 0, width, height});
    for (int c = 0; c <= columns; ++c) canvas.moveLine(colLeft(c), yHead, colLeft(c), chartBottom);
    canvas.clearClip();
    canvas.moveLine(xCols, yHead, xCols, chartBottom);

    // The chosen primes: essential ones in red, further ones in maroon. Their lines go under the
    // crosses, so the crosses stay readable.
    for (std::size_t k = 0; k < chart.cover.size(); ++k) {
        const int p = chart.cover[k];
        canvas.setPen({chart.essential[k] ? colors::Red : colors::Maroon, 2, PenStyle::Solid});
        canvas.setClip({0, yChart, width, height});
        if (p >= firstRow && p < lastRow)
            canvas.moveLine(xPrimes + n * cw + cw / 2, rowTop(p) + lh, chartRight, rowTop(p) + lh);
        canvas.setClip({xCols, yChart, width, height});
        for (int c = 0; c < columns; ++c)
            if (primes[static_cast<std::size_t>(p)].covers(chart.minterms[static_cast<std::size_t>(c)])) {
                const int x = colLeft(c) + 2 * cw + cw / 2;
                canvas.moveLine(x, yChart, x, chartBottom);
            }
        canvas.clearClip();
    }

    // Primes and their crosses.
    for (int p = firstRow; p < lastRow; ++p) {
        const int y = rowTop(p) + lh / 2;
        canvas.setFont(viewFont(colors::Blue));
        canvas.text({xPrimes, y}, primes[static_cast<std::size_t>(p)].text(n));
        canvas.setFont(viewFont(colors::Navy));
        canvas.setClip({xCols, 0, width, height});
        for (int c = 0; c < columns; ++c)
            if (primes[static_cast<std::size_t>(p)].covers(chart.minterms[static_cast<std::size_t>(c)]))
                canvas.text({colLeft(c) + cw, y}, " X");
        canvas.clearClip();
    }

    canvas.setBrush({colors::White, false});
    for (std::size_t k = 0; k < chart.cover.size(); ++k) {
        const int p = chart.cover[k];
        if (p < firstRow || p >= lastRow) continue;
        canvas.setPen({chart.essential[k] ? colors::Red : colors::Maroon, 2, PenStyle::Solid});
        canvas.ellipse(
            {xPrimes - cw / 2, rowTop(p) + 2, xPrimes + n * cw + cw / 2, rowTop(p) + rowPitch - 1});
    }
    return chart;
}

}  // namespace pelicor
