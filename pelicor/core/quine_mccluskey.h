#pragma once
// The truth-table window's Quine-McCluskey minimiser: the combined lists with their groups in
// opening order and terms in arrival order, the prime list, the prime-implicant chart with the
// chosen cover, and the drawings of the Prime Implicants and Minimal Cover views. Qt-free.

#include "common/model/canvas.h"
#include "common/model/mini_circuit.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace pelicor {

struct TTruthTable;

inline constexpr int kMaxQmInputs = 12;
inline constexpr int kQmLists = 13;

// One product term. Literal position i (1..n) describes input n - i + 1, so position 1 is the most
// significant input. Held as bits: bit b stands for input b + 1.
struct TImplicant {
    std::uint16_t value = 0;     // the input's value where it is present
    std::uint16_t dashes = 0;    // set: the input is absent
    std::uint8_t combined = 0;   // 1 once merged into a term of the next list
    std::int32_t rowNumber = 0;  // list 1 only: r for a row of code 1, -r for a don't-care row
    bool dontCare = false;       // list 1 only: also set for row 0, whose number has no sign

    // The literal code at position 1..n: 0 complemented, 1 plain, 3 absent.
    int code(int position, int n) const;
    // n characters "0", "1", "-", position 1 first.
    std::string text(int n) const;
    // True when the term covers the row.
    bool covers(int row) const {
        return ((static_cast<unsigned>(row) & ~static_cast<unsigned>(dashes)) & 0xFFFu) == value;
    }
    friend bool operator==(const TImplicant& a, const TImplicant& b) {
        return a.value == b.value && a.dashes == b.dashes;
    }
};

using QmGroup = std::vector<TImplicant>;  // terms in arrival order
using QmList = std::vector<QmGroup>;      // groups in opening order, none empty

// The progress dialog of a long run, as callbacks the window connects to its dialog.
struct QmProgress {
    // First bar: the integer percentage of the list pairs done, set before each pair of groups.
    std::function<void(int percent)> listBar;
    // Second bar, every 50 combinations from six inputs on: the window lets its events run and
    // returns false when the user closed the dialog.
    std::function<bool(int value)> combineBar;
};

enum class PrimeOutcome {
    Done,     // the lists are built
    NoTerms,  // no row has code 1 or don't care
    Stopped,  // the user closed the progress dialog ("Process terminated.")
    Busy      // a run is already under way; the request was ignored
};

inline constexpr const char* kProcessTerminated = "Process terminated.";

// "No Logic High Values!" with the output name, as the box shows it (lines split by CR).
std::string noLogicHighMessage(char outputName);
inline constexpr const char* kNoLogicHighShort = "No Logic High Values!";

// The prime-implicant chart and the cover PaintMini chooses on it.
struct QmChart {
    std::vector<int> minterms;    // columns: the ON rows in increasing order
    std::vector<int> coverCount;  // per column: number of covering primes
    std::vector<int> firstCover;  // per column: index of its first covering prime (-1: none)
    std::vector<int> cover;       // indices into the prime list, in the order chosen
    std::vector<bool> essential;  // per entry of cover: taken as an essential prime
};

class QuineMcCluskey {
public:
    // InitPrime on the table's codes of rows 0..2^n-1 (n = 1..12). Codes 1 are ON rows; any other
    // code but 0 takes part in the combining as a don't care.
    PrimeOutcome initPrime(int n, std::span<const std::uint8_t> codes, const QmProgress& progress = {});
    PrimeOutcome initPrime(const TTruthTable& table, const QmProgress& progress = {});

    // InitMini: the never-combined terms of lists 1..12 in list, group and chain order.
    void initMini();
    // The chart and the chosen cover for the current prime list (PaintMini's computation).
    QmChart chooseCover() const;
    // The cover's primes in the order chosen.
    std::vector<TImplicant> minimalCover() const;

    int inputCount() const { return n_; }
    bool computing() const { return computing_; }
    bool failed() const { return failed_; }
    const std::vector<QmList>& lists() const { return lists_; }  // lists_[j - 1] is list j
    const std::vector<TImplicant>& primes() const { return primes_; }
    const std::vector<int>& onMinterms() const { return minterms_; }
    bool anyListCombined() const;  // some list has two or more groups (the view's scroll bar)

    // Scroll maxima of the Minimal Cover view set by InitMini.
    int coverScrollMaxH() const;
    int coverScrollMaxV() const;

private:
    int n_ = 0;
    std::vector<QmList> lists_;
    std::vector<TImplicant> primes_;
    std::vector<int> minterms_;
    bool computing_ = false;
    bool failed_ = false;
};

// The cover as the minimised-circuit drawing takes it: one literal per rail, the most significant
// input first (0 complemented, 1 plain, 3 absent).
std::vector<corvessa::MiniTerm> coverMiniTerms(const std::vector<TImplicant>& cover, int n);

// The Minimal Cover view's repaint on scrolling: the window's 400 ms timer asks for a repaint when
// the scroll positions differ from those last drawn; the request is honoured only 300 ms or more
// after the last drawing and never during one.
class CoverRepaintThrottle {
public:
    bool wantsRepaint(int hScroll, int vScroll) const { return hScroll != lastH_ || vScroll != lastV_; }
    bool mayRepaint(long long nowMs, bool painting) const { return !painting && nowMs - lastPaintMs_ >= 300; }
    void painted(int hScroll, int vScroll, long long nowMs) {
        lastH_ = hScroll;
        lastV_ = vScroll;
        lastPaintMs_ = nowMs;
    }

private:
    int lastH_ = 0;
    int lastV_ = 0;
    long long lastPaintMs_ = -1000000;
};

// ---- Views --------------------------------------------------------------------------------------

// The Prime Implicants view, scrolled down by scrollLine text lines; returns the vertical scroll
// maximum (the largest number of lines of one list minus 25, at least 0).
int paintPrime(corvessa::Canvas& canvas, const QuineMcCluskey& qm, int width, int height, int scrollLine);

// The Minimal Cover view: the chart with the cover marked, scrolled by hScroll characters and
// vScroll text lines (whole rows of two lines). Returns the chart it drew.
QmChart paintMini(corvessa::Canvas& canvas, const QuineMcCluskey& qm, int width, int height, int hScroll,
                  int vScroll);

}  // namespace pelicor
