#pragma once
// Multi-output cubes in positional notation, packed into 64-bit words, and covers (lists of cubes).
//
// A cube has n binary inputs and one m-valued output part. Input i takes two bits of word i / 32:
// bit 2(i % 32) allows the value 0, the next bit allows 1 (so 01 = "0", 10 = "1", 11 = "-").
// Output j is bit j % 64 of word wi + j / 64. A cube is empty when an input allows no value or no
// output bit is set.

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace torvex {

using Word = std::uint64_t;

// The shape of the cubes of one problem and the masks the cube operations need.
class Space {
public:
    Space() = default;
    Space(int inputs, int outputs);

    int inputs() const { return n_; }
    int outputs() const { return m_; }
    int words() const { return w_; }
    int inputWords() const { return wi_; }
    const Word* full() const { return full_.data(); }
    // Per input word: bit 2k set for each input that lives in the word.
    Word low(int k) const { return low_[static_cast<std::size_t>(k)]; }

    static int inputWord(int i) { return i / 32; }
    static int inputShift(int i) { return 2 * (i % 32); }
    // The two bits of input i (1 = value 0 allowed, 2 = value 1 allowed).
    static unsigned inputBits(const Word* c, int i) {
        return static_cast<unsigned>(c[inputWord(i)] >> inputShift(i)) & 3U;
    }
    static void setInputBits(Word* c, int i, unsigned bits) {
        Word& w = c[inputWord(i)];
        w = (w & ~(Word{3} << inputShift(i))) | (Word{bits} << inputShift(i));
    }
    int outputWord(int j) const { return wi_ + j / 64; }
    bool hasOutput(const Word* c, int j) const { return (c[outputWord(j)] >> (j % 64)) & 1U; }
    void setOutput(Word* c, int j, bool on) const {
        Word bit = Word{1} << (j % 64);
        if (on)
            c[outputWord(j)] |= bit;
        else
            c[outputWord(j)] &= ~bit;
    }

    bool isEmpty(const Word* c) const {
        for (int k = 0; k < wi_; ++k)
            if (((c[k] | (c[k] >> 1)) & low_[k]) != low_[k]) return true;
        for (int k = wi_; k < w_; ++k)
            if (c[k]) return false;
        return true;
    }
    bool intersects(const Word* a, const Word* b) const {
        for (int k = 0; k < wi_; ++k) {
            Word t = a[k] & b[k];
            if (((t | (t >> 1)) & low_[k]) != low_[k]) return false;
        }
        for (int k = wi_; k < w_; ++k)
            if (a[k] & b[k]) return true;
        return false;
    }
    // The number of parts (inputs, and the output part as one) in which a and b are disjoint.
    int distance(const Word* a, const Word* b) const {
        int d = 0;
        for (int k = 0; k < wi_; ++k) {
            Word t = a[k] & b[k];
            d += std::popcount(((t | (t >> 1)) & low_[k]) ^ low_[k]);
        }
        bool out = false;
        for (int k = wi_; k < w_; ++k)
            if (a[k] & b[k]) out = true;
        return d + (out ? 0 : 1);
    }
    // a contains b.
    bool contains(const Word* a, const Word* b) const {
        for (int k = 0; k < w_; ++k)
            if (b[k] & ~a[k]) return false;
        return true;
    }
    bool equal(const Word* a, const Word* b) const {
        for (int k = 0; k < w_; ++k)
            if (a[k] != b[k]) return false;
        return true;
    }
    bool isFull(const Word* c) const { return equal(c, full()); }
    bool inputsFull(const Word* c) const {
        for (int k = 0; k < wi_; ++k)
            if (c[k] != full_[k]) return false;
        return true;
    }
    bool outputsFull(const Word* c) const {
        for (int k = wi_; k < w_; ++k)
            if (c[k] != full_[k]) return false;
        return true;
    }
    // Number of inputs with a literal (not "-").
    int literals(const Word* c) const {
        int l = 0;
        for (int k = 0; k < wi_; ++k) l += std::popcount((c[k] & (c[k] >> 1) & low_[k]) ^ low_[k]);
        return l;
    }
    int outputCount(const Word* c) const {
        int l = 0;
        for (int k = wi_; k < w_; ++k) l += std::popcount(c[k]);
        return l;
    }

private:
    int n_ = 0;
    int m_ = 0;
    int wi_ = 0;
    int w_ = 0;
    std::vector<Word> full_;
    std::vector<Word> low_;
};

// An allocator whose resize leaves new words uninitialised: a cube is always written in full
// right after its words are added, so zeroing them first would be wasted work.
template <class T>
struct UninitialisedAllocator : std::allocator<T> {
    template <class U>
    struct rebind {
        using other = UninitialisedAllocator<U>;
    };
    UninitialisedAllocator() = default;
    template <class U>
    UninitialisedAllocator(const UninitialisedAllocator<U>&) noexcept {}
    template <class U>
    void construct(U* p) noexcept {
        ::new (static_cast<void*>(p)) U;
    }
    template <class U, class... Args>
    void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
};

// A list of cubes of one space, stored one after another.
class Cover {
public:
    Cover() = default;
    explicit Cover(int words) : w_(words) {}

    int words() const { return w_; }
    std::size_t size() const { return n_; }
    bool empty() const { return n_ == 0; }
    Word* operator[](std::size_t i) { return data_.data() + i * static_cast<std::size_t>(w_); }
    const Word* operator[](std::size_t i) const { return data_.data() + i * static_cast<std::size_t>(w_); }
    // c may be one of this cover's own cubes.
    void push(const Word* c) {
        std::size_t at = data_.size();
        auto w = static_cast<std::size_t>(w_);
        if (at + w > data_.capacity()) {
            growFor(c);
            return;
        }
        // Within the capacity the words stay where they are, so c does too.
        data_.resize(at + w);
        std::copy_n(c, w, data_.data() + at);
        ++n_;
    }
    // Appends a copy of c and returns it for editing.
    Word* pushCopy(const Word* c) {
        push(c);
        return (*this)[size() - 1];
    }
    void append(const Cover& other) {
        data_.insert(data_.end(), other.data_.begin(), other.data_.end());
        n_ += other.n_;
    }
    void clear() {
        data_.clear();
        n_ = 0;
    }
    void reserve(std::size_t cubes) { data_.reserve(cubes * static_cast<std::size_t>(w_)); }
    // Keeps cube i where keep[i] is true, in order.
    void keepWhere(const std::vector<char>& keep);
    void removeAt(std::size_t i);
    const Word* raw() const { return data_.data(); }

private:
    // push() when the storage must grow: c, which may lie in it, is copied out first.
    void growFor(const Word* c);

    int w_ = 0;
    std::size_t n_ = 0;  // the number of cubes, kept so that size() costs no division
    std::vector<Word, UninitialisedAllocator<Word>> data_;
};

}  // namespace torvex
