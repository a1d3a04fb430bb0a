#include "torvex/verify.h"

#include "torvex/cover_algebra.h"

namespace torvex {

namespace {

std::string pointText(int inputs, std::size_t row, int output) {
    std::string text;
    for (int i = 0; i < inputs; ++i) text.push_back(((row >> i) & 1U) ? '1' : '0');
    return "inputs " + text + ", output " + std::to_string(output + 1);
}

std::string cubeText(const Space& s, const Word* c) {
    std::string text;
    for (int i = 0; i < s.inputs(); ++i) {
        unsigned b = Space::inputBits(c, i);
        text.push_back(b == 1 ? '0' : b == 2 ? '1' : '-');
    }
    text.push_back(' ');
    for (int j = 0; j < s.outputs(); ++j) text.push_back(s.hasOutput(c, j) ? '1' : '0');
    return text;
}

// Per output, the set of input rows a cover reaches, as bit sets over all 2^n rows.
class RowSets {
public:
    RowSets(int inputs, int outputs) : inputs_(inputs), outputs_(outputs) {
        words_ = inputs >= 6 ? (std::size_t{1} << inputs) / 64 : 1;
        sets_.assign(words_ * static_cast<std::size_t>(outputs), 0);
    }
    void add(const Space& s, const Cover& cover, std::vector<Word>& rows) {
        for (std::size_t t = 0; t < cover.size(); ++t) {
            cubeRows(s, cover[t], rows);
            for (int j = 0; j < outputs_; ++j) {
                if (!s.hasOutput(cover[t], j)) continue;
                Word* set = row(j);
                for (std::size_t k = 0; k < words_; ++k) set[k] |= rows[k];
            }
        }
    }
    Word* row(int output) { return sets_.data() + static_cast<std::size_t>(output) * words_; }
    std::size_t words() const { return words_; }

    // The rows inside the input part of c.
    void cubeRows(const Space&, const Word* c, std::vector<Word>& rows) const {
        rows.assign(words_, ~Word{0});
        if (inputs_ < 6) rows[0] = (Word{1} << (std::size_t{1} << inputs_)) - 1;
        for (int i = 0; i < inputs_; ++i) {
            unsigned b = Space::inputBits(c, i);
            if (b == 3) continue;
            bool one = b == 2;
            if (b == 0) {
                std::fill(rows.begin(), rows.end(), 0);
                return;
            }
            if (i < 6) {
                static constexpr Word kPattern[6] = {0xAAAAAAAAAAAAAAAAULL, 0xCCCCCCCCCCCCCCCCULL,
                                                     0xF0F0F0F0F0F0F0F0ULL, 0xFF00FF00FF00FF00ULL,
                                                     0xFFFF0000FFFF0000ULL, 0xFFFFFFFF00000000ULL};
                Word m = one ? kPattern[i] : ~kPattern[i];
                for (auto& r : rows) r &= m;
            } else {
                std::size_t stride = std::size_t{1} << (i - 6);
                for (std::size_t k = 0; k < words_; ++k)
                    if (((k / stride) & 1U) != (one ? 1U : 0U)) rows[k] = 0;
            }
        }
    }

private:
    int inputs_;
    int outputs_;
    std::size_t words_;
    std::vector<Word> sets_;
};

VerifyResult exhaustive(const Pla& pla, const Cover& result) {
    const Space& s = pla.space;
    int n = pla.inputs;
    int m = pla.outputs;
    RowSets on(n, m), dc(n, m), off(n, m), res(n, m);
    std::vector<Word> rows;
    on.add(s, pla.on, rows);
    if (pla.hasD) dc.add(s, pla.dontCare, rows);
    if (pla.hasR) off.add(s, pla.off, rows);
    res.add(s, result, rows);
    std::size_t words = on.words();
    Word lastMask = n >= 6 ? ~Word{0} : (Word{1} << (std::size_t{1} << n)) - 1;
    for (int j = 0; j < m; ++j) {
        const Word* o = on.row(j);
        const Word* d = dc.row(j);
        const Word* r = off.row(j);
        const Word* x = res.row(j);
        for (std::size_t k = 0; k < words; ++k) {
            // Free rows: given as don't care, or (with an OFF-set given) given as nothing.
            Word dcAll = d[k] | (pla.hasR ? ~(o[k] | r[k]) & lastMask : 0);
            Word needed = o[k] & ~dcAll;
            Word allowed = o[k] | dcAll;
            Word missing = needed & ~x[k];
            Word wrong = x[k] & ~allowed;
            if (missing | wrong) {
                bool isMissing = missing != 0;
                Word bits = isMissing ? missing : wrong;
                std::size_t rowNo = k * 64 + static_cast<std::size_t>(std::countr_zero(bits));
                return {false, std::string(isMissing ? "ON point not covered: " : "OFF point covered: ") +
                                   pointText(n, rowNo, j)};
            }
        }
    }
    return {true, {}};
}

VerifyResult byContainment(const Pla& pla, const Cover& result) {
    const Space& s = pla.space;
    Cover dcGiven = pla.hasD ? pla.dontCare : Cover(s.words());
    Cover resultAndDc = result;
    resultAndDc.append(dcGiven);
    for (std::size_t i = 0; i < pla.on.size(); ++i)
        if (!coveredBy(s, pla.on[i], resultAndDc))
            return {false, "ON term not covered: " + cubeText(s, pla.on[i])};
    Cover allowed = pla.on;
    allowed.append(dcGiven);
    std::vector<Word> meet(static_cast<std::size_t>(s.words()));
    for (std::size_t i = 0; i < result.size(); ++i) {
        if (!pla.hasR) {
            if (!coveredBy(s, result[i], allowed))
                return {false, "term reaches the OFF-set: " + cubeText(s, result[i])};
            continue;
        }
        for (std::size_t r = 0; r < pla.off.size(); ++r) {
            if (!s.intersects(result[i], pla.off[r])) continue;
            for (int k = 0; k < s.words(); ++k)
                meet[static_cast<std::size_t>(k)] = result[i][k] & pla.off[r][k];
            if (!coveredBy(s, meet.data(), allowed))
                return {false, "term reaches the OFF-set: " + cubeText(s, result[i])};
        }
    }
    return {true, {}};
}

}  // namespace

VerifyResult verifyCover(const Pla& pla, const Cover& result) {
    if (pla.inputs <= 16) return exhaustive(pla, result);
    return byContainment(pla, result);
}

}  // namespace torvex
