#pragma once
// The Quine-McCluskey tutor's demonstration as a step machine: the first column of the prime list
// built from the truth table row by row, every comparison of neighbouring groups one "Next" at a
// time, the primes collected, the min terms, the cover table with its X's, the essential primes
// column by column, the secondary primes one by one, the equation and the circuit. The combining
// and the cover come from the Boolean core's steps; this class walks them.

#include "mirabex/model/kmap_loops.h"
#include "mirabex/model/tutor_values.h"

#include <array>
#include <string>
#include <vector>

namespace mirabex {

inline constexpr int kQmLastStep = 35;
inline constexpr int kQmColumns = 6;
inline constexpr int kQmColumnRows = 64;
// Truth-table rows in the order they enter the first column: by number of ones, then by value.
inline constexpr std::array<int, kRows> kFirstColumnOrder = {0, 1,  2,  4, 8,  3,  5,  6,
                                                             9, 10, 12, 7, 11, 13, 14, 15};

// One row of the prime list table.
struct QmRow {
    Term term;
    int group = 0;      // 1-based group number within its column
    bool tick = false;  // combined into the next column (its final state)
    int tableRow = -1;  // first column: the truth-table row it stands for
};

// One comparison of two rows of neighbouring groups of a column.
struct QmComparison {
    enum class Outcome { MoreThanOne, New, Duplicate };
    int column = 0;  // 0-based: the column whose rows are compared
    int first = 0;   // row indices in that column
    int second = 0;
    unsigned differences = 0;  // bit v set: variable v (0 = D .. 3 = A) differs
    Outcome outcome = Outcome::MoreThanOne;
    int made = -1;  // row of column + 1 made (New) or already there (Duplicate)
};

// A prime and where it sits in the table.
struct QmPrime {
    Term term;
    int column = 0;
    int row = 0;
};

// What the table and the cover come to for a set of values.
struct QmWork {
    std::vector<std::vector<QmRow>> columns;  // columns[k] holds column k + 1; empty columns left out
    std::vector<QmComparison> comparisons;    // in the order shown
    std::vector<QmPrime> primes;
    std::vector<int> minterms;           // rows of value 1, increasing
    std::vector<int> essentialOfColumn;  // per min term: the prime it makes essential, or -1
    std::vector<int> essentialCovered;   // per min term: min terms that prime still covered
    std::vector<int> secondaries;        // prime indices in the order chosen
    std::vector<bool> selected;          // per prime
    // The equation's terms: the selected primes from the last in the list to the first.
    std::vector<int> equation;
    bool covers(int prime, int minterm) const;
};
QmWork computeQmWork(const TutorValues& values);

inline constexpr const char* kNoLogicHighSuffix = "  \"0\"       (No logic high positions)";
inline constexpr const char* kAllHighSuffix = "  \"1\"       (All positions are logic high)";
// The final equation as plain text: "Z = " and the terms' codes joined by " + " (with the texts for
// no selected prime and for the whole table); 'Z = "0"' when no row is 1 or a don't care.
std::string qmEquationText(const QmWork& work);

// What one screen shows.
struct QmFrame {
    int step = 0;
    bool table = false;        // the truth table at the left
    int highlightRow = -1;     // truth-table row being considered (steps 4..19)
    int firstColumnRows = -1;  // steps 2..19: rows of the first column shown beside the table (-1: none)
    bool arrowToColumn = false;
    bool primeTable = false;  // the prime list table at the left (steps 20..26)
    int columnsShown = 0;     // columns drawn in full (their final ticks)
    int comparison = -1;      // step 23: the comparison shown
    int primesListed = 0;     // steps 25, 26
    int mintermsShown = -1;   // step 27 (-1: none)
    bool coverTable = false;  // steps 28..34
    int xRows = 0;            // prime rows whose X's are placed
    int searchedColumn = -1;  // step 31: the min-term column searched (0-based)
    int essentialsUpTo = 0;   // min-term columns whose essential prime is marked
    int secondariesShown = 0;
    bool equation = false;
    bool circuit = false;
    int circuitStep = 0;
    std::vector<std::string> messages;
};

class QmTutor {
public:
    QmTutor(const TutorValues& values, bool random, bool entryMode);

    const TutorValues& values() const { return values_; }
    const QmWork& work() const { return work_; }
    bool random() const { return random_; }
    int step() const { return step_; }
    int counter() const { return counter_; }
    int comparison() const { return comparison_; }
    int circuitStep() const { return circuitStep_; }
    bool entering() const { return entering_; }
    bool nextEnabled() const { return nextEnabled_; }
    bool previousEnabled() const { return previousEnabled_; }
    const std::string& caption() const { return caption_; }
    int selectedCount() const { return static_cast<int>(work_.equation.size()); }

    TableEntry& entry() { return entry_; }
    const TableEntry& entry() const { return entry_; }
    bool typeChar(char c);
    bool keyUp();
    bool keyDown();
    bool click(int y, int lineHeight);

    // "&Finished Truth Table" (or the first resize in random mode): the entry stage ends, the step
    // stays 0 and its text is written.
    void finishTable();
    // New values: the work is redone and a demonstration under way starts again from step 0.
    void setValues(const TutorValues& values);

    void NextScreen();
    void PrevScreen();
    std::string ShowHCaption() const;
    QmFrame UpDateBmap();
    const QmFrame& frame() const { return frame_; }

    // The terms of the equation (and circuit), in its order.
    std::vector<Term> equationTerms() const;

private:
    void writeCaption();
    void enterSecondaries();
    int columnOfComparison(int index) const;
    int firstComparisonOfColumn(int column) const;

    TutorValues values_;
    QmWork work_;
    TableEntry entry_;
    bool random_ = false;
    bool entering_ = false;
    int step_ = 0;
    int counter_ = 0;
    int comparison_ = 0;
    bool mintermsDone_ = false;
    bool secondariesDone_ = false;
    int circuitStep_ = 0;
    bool nextEnabled_ = true;
    bool previousEnabled_ = false;
    std::string caption_;
    QmFrame frame_;
};

}  // namespace mirabex
