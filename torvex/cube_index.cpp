/*
 * Keeps, per input value and per output, a row of bits over cube indices, and answers queries by
 * ANDing, ORing and complementing rows word by word. A cube filed on must later be filed off with
 * the same words, since off clears only the bits those words select.
 */
#include "torvex/cube_index.h"

#include <algorithm>

namespace torvex {

// Example: 100 cubes take words_ = 2, and bits 36 to 63 of the last word stand for no cube.
CubeIndex::CubeIndex(const Space& s, std::size_t cubes) : s_(s), cubes_(cubes), words_((cubes + 63) / 64) {
    literal_.assign(2 * static_cast<std::size_t>(s.inputs()) * words_, 0);
    output_.assign(static_cast<std::size_t>(s.outputs()) * words_, 0);
}

void CubeIndex::file(std::size_t k, const Word* c, bool on) {
    Word bit = Word{1} << (k % 64);
    std::size_t wd = k / 64;
    auto mark = [&](Word& x) { x = on ? x | bit : x & ~bit; };
    for (int v = 0; v < s_.inputs(); ++v) {
        unsigned b = Space::inputBits(c, v);
        if (!(b & 1U)) mark(literal_[2 * static_cast<std::size_t>(v) * words_ + wd]);
        if (!(b & 2U)) mark(literal_[(2 * static_cast<std::size_t>(v) + 1) * words_ + wd]);
    }
    for (int j = 0; j < s_.outputs(); ++j)
        if (s_.hasOutput(c, j)) mark(output_[static_cast<std::size_t>(j) * words_ + wd]);
}

void CubeIndex::sharingAnOutput(const Word* c, std::vector<Word>& out) const {
    out.assign(words_, 0);
    for (int k = s_.inputWords(); k < s_.words(); ++k)
        for (Word bits = c[k]; bits; bits &= bits - 1) {
            // Output bit b of word k is output (k - wi) * 64 + b, and the cubes of its row are
            // ORed in.
            int j = (k - s_.inputWords()) * 64 + std::countr_zero(bits);
            const Word* row = &output_[static_cast<std::size_t>(j) * words_];
            for (std::size_t wd = 0; wd < words_; ++wd) out[wd] |= row[wd];
        }
}

void CubeIndex::mayMeet(const Word* c, std::vector<Word>& out) const {
    sharingAnOutput(c, out);
    for (int v = 0; v < s_.inputs(); ++v) {
        unsigned b = Space::inputBits(c, v);
        // A "-" excludes no cube, and an input that allows nothing is skipped.
        if (b == 3 || b == 0) continue;
        // Cubes that cannot take the value c has at v miss it.
        const Word* row = withoutValue(v, b == 1 ? 0 : 1);
        for (std::size_t wd = 0; wd < words_; ++wd) out[wd] &= ~row[wd];
    }
}

void CubeIndex::mayBeNear(const Word* c, std::vector<Word>& out) const {
    // Counts, per cube, the parts in which it is disjoint from c, up to two: `ones` holds the odd
    // counts below two, `twos` the cubes that reached two.
    std::vector<Word>& ones = scratch_;
    sharingAnOutput(c, ones);
    // Complementing also sets the bits past the last cube, which are cleared at the end.
    for (std::size_t wd = 0; wd < words_; ++wd) ones[wd] = ~ones[wd];  // disjoint in the outputs
    out.assign(words_, 0);
    std::vector<Word>& twos = out;
    for (int v = 0; v < s_.inputs(); ++v) {
        unsigned b = Space::inputBits(c, v);
        if (b == 3 || b == 0) continue;
        const Word* row = withoutValue(v, b == 1 ? 0 : 1);
        for (std::size_t wd = 0; wd < words_; ++wd) {
            // A cube already counted once and missing c's value here reaches two. Example: a cube
            // disjoint in the outputs and at one literal input ends in twos.
            twos[wd] |= ones[wd] & row[wd];
            ones[wd] ^= row[wd];
        }
    }
    for (std::size_t wd = 0; wd < words_; ++wd) out[wd] = ~twos[wd];
    if (cubes_ % 64) out[words_ - 1] &= (Word{1} << (cubes_ % 64)) - 1;
}

}  // namespace torvex
