/*
 * Builds a Space's masks and edits a Cover's packed storage, in which cube i is the w_ words from
 * i * w_, so every edit moves whole runs of w_ words and updates n_ with them.
 */
#include "torvex/cube.h"

#include <algorithm>

namespace torvex {

// Example: 33 inputs and 70 outputs give wi_ = 2, two output words and w_ = 4; full_ sets both
// bits of each input and the bit of each output.
Space::Space(int inputs, int outputs) : n_(inputs), m_(outputs) {
    wi_ = (n_ + 31) / 32;
    int wo = (m_ + 63) / 64;
    w_ = wi_ + wo;
    full_.assign(static_cast<std::size_t>(w_), 0);
    low_.assign(static_cast<std::size_t>(std::max(wi_, 1)), 0);
    for (int i = 0; i < n_; ++i) {
        full_[static_cast<std::size_t>(inputWord(i))] |= Word{3} << inputShift(i);
        low_[static_cast<std::size_t>(inputWord(i))] |= Word{1} << inputShift(i);
    }
    for (int j = 0; j < m_; ++j) full_[static_cast<std::size_t>(outputWord(j))] |= Word{1} << (j % 64);
}

void Cover::keepWhere(const std::vector<char>& keep) {
    std::size_t out = 0;
    std::size_t n = size();
    auto w = static_cast<std::size_t>(w_);
    for (std::size_t i = 0; i < n; ++i) {
        if (!keep[i]) continue;
        if (out != i)
            std::copy_n(data_.begin() + static_cast<std::ptrdiff_t>(i * w), w,
                        data_.begin() + static_cast<std::ptrdiff_t>(out * w));
        ++out;
    }
    data_.resize(out * w);
    n_ = out;
}

void Cover::growFor(const Word* c) {
    // Copied before reserve, which may move the storage that c points into.
    std::vector<Word> copy(c, c + w_);
    data_.reserve(std::max(2 * data_.capacity(), data_.size() + static_cast<std::size_t>(w_)));
    data_.insert(data_.end(), copy.begin(), copy.end());
    ++n_;
}

void Cover::removeAt(std::size_t i) {
    auto w = static_cast<std::ptrdiff_t>(w_);
    auto at = data_.begin() + static_cast<std::ptrdiff_t>(i) * w;
    data_.erase(at, at + w);
    --n_;
}

}  // namespace torvex
