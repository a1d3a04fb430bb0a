#pragma once
// The Quine-McCluskey minimiser of the truth table: the combined lists with their groups in opening
// order and terms in arrival order, the prime list, and the prime-implicant chart with the chosen
// cover. Every step is kept as data (the combinations made, the chart, the choices in order) so
// that a tutor can walk them and a text dump can show them. Qt-free.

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

// Where a term sits in the lists: list j and group g (both counted from 1), and its index in the
// group's chain (from 0).
struct QmPlace {
    int list = 0;
    int group = 0;
    int index = 0;
    friend bool operator==(const QmPlace&, const QmPlace&) = default;
};

// One combination made while the lists were built: two terms of neighbouring groups of one list
// that differ in exactly one input, and the term they make in the next list.
struct QmCombination {
    QmPlace first;     // a term of group l
    QmPlace second;    // a term of group l + 1 of the same list
    QmPlace made;      // where the term made sits in the next list (the earlier copy when dropped)
    TImplicant term;   // the codes of the term made
    bool kept = true;  // false: the group it feeds already held it, so this copy was dropped
};

// One prime taken into the cover.
struct QmChoice {
    int prime = 0;           // index into the prime list
    bool essential = false;  // taken because a column had no other cover
    int column = -1;         // essential: that column (index into the chart's minterms); else -1
    int covered = 0;         // columns not yet covered that it covered when taken
    friend bool operator==(const QmChoice&, const QmChoice&) = default;
};

// The prime-implicant chart and the cover PaintMini chooses on it: the essential primes column by
// column, then one further prime per pass, the one covering the most uncovered columns.
struct QmChart {
    std::vector<int> minterms;      // columns: the ON rows in increasing order
    std::vector<int> coverCount;    // per column: number of covering primes
    std::vector<int> firstCover;    // per column: index of its first covering prime (-1: none)
    std::vector<QmChoice> choices;  // in the order taken: the essential ones first
    // The cover: indices into the prime list, in the order chosen.
    std::vector<int> cover() const;
};

class QuineMcCluskey {
public:
    // InitPrime on the table's codes of rows 0..2^n-1 (n = 1..12). Codes 1 are ON rows; any other
    // code but 0 takes part in the combining as a don't care. The combinations are kept while
    // recordCombinations is on.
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

    // Keep every combination of the next runs (off by default: a twelve-input table makes millions).
    void recordCombinations(bool on) { recording_ = on; }
    // The combinations of the last run, in the order made (empty unless recorded).
    const std::vector<QmCombination>& combinations() const { return combinations_; }

private:
    int n_ = 0;
    std::vector<QmList> lists_;
    std::vector<TImplicant> primes_;
    std::vector<int> minterms_;
    std::vector<QmCombination> combinations_;
    bool recording_ = false;
    bool computing_ = false;
    bool failed_ = false;
};

// A whole run on a table, step by step: what a tutor walks and the golden texts show.
struct QmSteps {
    int inputCount = 0;
    PrimeOutcome outcome = PrimeOutcome::NoTerms;
    std::vector<QmList> lists;                // lists[j - 1] is list j, with its combined marks
    std::vector<QmCombination> combinations;  // in the order made
    std::vector<TImplicant> primes;           // in list, group and chain order
    QmChart chart;                            // columns, counts, first covers and the choices
};

// Runs InitPrime, InitMini and the cover choice on the codes of rows 0..2^n-1.
QmSteps quineMcCluskeySteps(int n, std::span<const std::uint8_t> codes);

// The steps as plain lines: the lists group by group (a term is written as its codes, "*" marks a
// don't-care row of list 1 and "'" a combined term), each combination, the primes, the chart (its
// columns named by their minterms), each choice and the cover.
std::string qmStepsText(const QmSteps& steps);

}  // namespace pelicor
