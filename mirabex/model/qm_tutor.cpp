/*
 * Builds the Quine-McCluskey walkthrough data from a truth table and steps a tutor through it one
 * screen at a time. computeQmWork runs the pelicor core once and reshapes its lists, combinations
 * and chart into QmWork: columns of grouped, ticked rows, every comparison, the primes, the
 * minterms, and the essential and secondary choices. QmTutor holds the values, the work, a step
 * number and counters. NextScreen and PrevScreen move the step, then writeCaption and UpDateBmap
 * rebuild the caption and the QmFrame that paintQmTutor draws. Any change to the values recomputes
 * the work before the frame is rebuilt.
 */
#include "mirabex/model/qm_tutor.h"

#include "mirabex/model/kmap_tutor.h"
#include "pelicor/core/quine_mccluskey.h"

#include <algorithm>

namespace mirabex {

namespace {

// Copies the implicant's code at positions 1 to 4 into codes[0..3].
Term termOf(const pelicor::TImplicant& t) {
    Term out;
    for (int position = 1; position <= 4; ++position)
        out.codes[static_cast<std::size_t>(position - 1)] = t.code(position, 4);
    return out;
}

// Index of a place of the core's lists in its column, groups laid end to end.
int flatIndex(const pelicor::QmList& list, int group, int index) {
    int at = 0;
    for (int g = 0; g < group - 1; ++g) at += static_cast<int>(list[static_cast<std::size_t>(g)].size());
    return at + index;
}

// The leading \r starts a new caption line after the sentence it is appended to.
const std::string kEntryEnding = std::string("\r") + "If there is an output logic High or " +
                                 "Don't Care, this Truth Table value " +
                                 "is entered to the prime list table.";

}  // namespace

// prime must be a valid index into primes.
bool QmWork::covers(int prime, int minterm) const {
    return primes[static_cast<std::size_t>(prime)].term.covers(minterm);
}

QmWork computeQmWork(const TutorValues& values) {
    // Turns the core's steps into the tutor's flat view, where a row is addressed by column and
    // flat index, as the drawing code expects.
    QmWork w;
    const pelicor::QmSteps steps = pelicor::quineMcCluskeySteps(4, values);
    for (std::size_t k = 0; k < steps.lists.size(); ++k) {
        const auto& list = steps.lists[k];
        std::vector<QmRow> column;
        int group = 0;
        for (const auto& g : list) {
            ++group;
            for (const auto& t : g) {
                QmRow row;
                row.term = termOf(t);
                row.group = group;
                row.tick = t.combined != 0;
                // Only first-column rows carry a truth table row, with its sign dropped.
                if (k == 0) row.tableRow = t.rowNumber < 0 ? -t.rowNumber : t.rowNumber;
                column.push_back(row);
            }
        }
        // The first empty list ends the columns; later lists add none.
        if (column.empty()) break;
        w.columns.push_back(std::move(column));
    }

    // Every pair of rows of neighbouring groups, in the order the combining visits them; the core
    // recorded the pairs that differ in one place, in the same order, with whether each was new.
    std::size_t made = 0;
    for (std::size_t k = 0; k < steps.lists.size(); ++k) {
        const auto& list = steps.lists[k];
        for (std::size_t g = 0; g + 1 < list.size(); ++g) {
            for (std::size_t s = 0; s < list[g].size(); ++s) {
                for (std::size_t t = 0; t < list[g + 1].size(); ++t) {
                    QmComparison c;
                    c.column = static_cast<int>(k);
                    c.first = flatIndex(list, static_cast<int>(g) + 1, static_cast<int>(s));
                    c.second = flatIndex(list, static_cast<int>(g) + 2, static_cast<int>(t));
                    const Term a = termOf(list[g][s]);
                    const Term b = termOf(list[g + 1][t]);
                    int count = 0;
                    for (unsigned v = 0; v < 4; ++v)
                        if (a.codes[v] != b.codes[v]) {
                            c.differences |= 1u << v;
                            ++count;
                        }
                    // Each one-difference pair takes the next combination the core recorded, so
                    // both must follow the same order. Pairs left over once the records run out
                    // keep the default outcome and made.
                    if (count == 1 && made < steps.combinations.size()) {
                        const pelicor::QmCombination& m = steps.combinations[made++];
                        c.outcome = m.kept ? QmComparison::Outcome::New : QmComparison::Outcome::Duplicate;
                        // The result's group and index are flattened within list k+1, the same
                        // indexing columns use, so rowY can find the row.
                        c.made = flatIndex(steps.lists[k + 1], m.made.group, m.made.index);
                    }
                    w.comparisons.push_back(c);
                }
            }
        }
    }

    // The primes are the unticked rows, in column-then-row order, with their position remembered
    // for the prime list arrows.
    for (std::size_t k = 0; k < w.columns.size(); ++k)
        for (std::size_t r = 0; r < w.columns[k].size(); ++r)
            if (!w.columns[k][r].tick)
                w.primes.push_back({w.columns[k][r].term, static_cast<int>(k), static_cast<int>(r)});

    // Only rows equal to kHigh become minterms, in row order; they are the cover table's columns.
    for (int r = 0; r < kRows; ++r)
        if (values[static_cast<std::size_t>(r)] == kHigh) w.minterms.push_back(r);
    // Both lists run per minterm column: -1 marks no essential, and essentialCovered holds the
    // choice's covered count.
    w.essentialOfColumn.assign(w.minterms.size(), -1);
    w.essentialCovered.assign(w.minterms.size(), 0);
    w.selected.assign(w.primes.size(), false);
    // The chart's choices are applied only when there are primes to index.
    if (!w.primes.empty()) {
        for (const auto& choice : steps.chart.choices) {
            w.selected[static_cast<std::size_t>(choice.prime)] = true;
            if (choice.essential) {
                w.essentialOfColumn[static_cast<std::size_t>(choice.column)] = choice.prime;
                w.essentialCovered[static_cast<std::size_t>(choice.column)] = choice.covered;
            } else {
                w.secondaries.push_back(choice.prime);
            }
        }
    }
    // The equation lists the selected primes from highest index down: with 0 and 3 selected, the
    // equation is {3, 0}.
    for (std::size_t p = w.primes.size(); p-- > 0;)
        if (w.selected[p]) w.equation.push_back(static_cast<int>(p));
    return w;
}

std::string qmEquationText(const QmWork& work) {
    // The same three cases as drawEquation, as plain text.
    if (work.primes.empty()) return "Z = \"0\"";
    std::string s = "Z = ";
    if (work.equation.empty()) return s + kNoLogicHighSuffix;
    for (std::size_t i = 0; i < work.equation.size(); ++i) {
        if (i > 0) s += " + ";
        s += work.primes[static_cast<std::size_t>(work.equation[i])].term.text();
    }
    if (work.equation.size() == 1 && work.primes[static_cast<std::size_t>(work.equation[0])].term.size() == 4)
        s += kAllHighSuffix;
    return s;
}

QmTutor::QmTutor(const TutorValues& values, bool random, bool entryMode)
    : values_(values), work_(computeQmWork(values)), random_(random), entering_(entryMode) {
    caption_ = kFirstHintText;
    // In entry mode the walkthrough stays at step 0 with Next off until finishTable; otherwise it
    // starts right away.
    if (entryMode)
        nextEnabled_ = false;  // the demonstration waits for the finished table
    else
        finishTable();
    UpDateBmap();
}

bool QmTutor::typeChar(char c) {
    if (!entering_) return false;
    // Each accepted character recomputes the whole work and frame, so the picture follows the
    // table as it is typed.
    const bool used = entry_.typeChar(c, values_);
    if (used) {
        work_ = computeQmWork(values_);
        UpDateBmap();
    }
    return used;
}

bool QmTutor::keyUp() {
    // Keys and clicks are consumed only while entering; otherwise false lets the caller handle
    // them.
    if (!entering_) return false;
    entry_.up();
    return true;
}

bool QmTutor::keyDown() {
    if (!entering_) return false;
    entry_.down();
    return true;
}

bool QmTutor::click(int y, int lineHeight) {
    if (!entering_) return false;
    entry_.click(y, lineHeight);
    return true;
}

// Leaves entry mode and starts the walkthrough at step 0, with Next on and Previous off, from
// freshly computed work.
void QmTutor::finishTable() {
    entering_ = false;
    step_ = 0;
    nextEnabled_ = true;
    previousEnabled_ = false;
    work_ = computeQmWork(values_);
    writeCaption();
    UpDateBmap();
}

void QmTutor::setValues(const TutorValues& values) {
    values_ = values;
    work_ = computeQmWork(values_);
    // Past step 0 the walkthrough restarts, so no counter keeps pointing into the old work's
    // lists. At step 0, or while entering, the step is kept.
    if (!entering_ && step_ > 0) {
        step_ = 0;
        counter_ = 0;
        circuitStep_ = 0;
        nextEnabled_ = true;
        previousEnabled_ = false;
        writeCaption();
    }
    UpDateBmap();
}

std::vector<Term> QmTutor::equationTerms() const {
    std::vector<Term> out;
    // The equation's terms in equation order, for the circuit drawing.
    for (const int p : work_.equation) out.push_back(work_.primes[static_cast<std::size_t>(p)].term);
    return out;
}

int QmTutor::columnOfComparison(int index) const {
    return work_.comparisons[static_cast<std::size_t>(index)].column;
}

// Returns -1 when the column has no comparisons.
int QmTutor::firstComparisonOfColumn(int column) const {
    for (std::size_t i = 0; i < work_.comparisons.size(); ++i)
        if (work_.comparisons[i].column == column) return static_cast<int>(i);
    return -1;
}

void QmTutor::enterSecondaries() {
    // Step 32 starts with the first secondary shown. With none, secondariesDone_ is set at once,
    // so the frame reports full coverage and the next Next goes to 33.
    step_ = 32;
    counter_ = work_.secondaries.empty() ? 0 : 1;
    secondariesDone_ = work_.secondaries.empty();
}

// Advances one screen. Steps that reveal items one by one stay put while incrementing a counter,
// and the writeCaption and UpDateBmap calls at the end must follow every change.
void QmTutor::NextScreen() {
    if (!nextEnabled_) return;
    previousEnabled_ = true;
    const int primes = static_cast<int>(work_.primes.size());
    const int minterms = static_cast<int>(work_.minterms.size());
    const int comparisons = static_cast<int>(work_.comparisons.size());
    switch (step_) {
        // 20 skips to 22; 21 is reached only by going back from 23.
        case 20:
            step_ = 22;
            counter_ = 1;
            break;
        case 22:
            if (comparisons > 0) {
                step_ = 23;
                comparison_ = 0;
            } else {
                step_ = 24;
            }
            break;
        case 23:
            // Past the last comparison the index is clamped, so it stays valid.
            if (++comparison_ >= comparisons) {
                comparison_ = comparisons - 1;
                step_ = 24;
            }
            break;
        case 24:
            step_ = 25;
            counter_ = std::min(1, primes);
            break;
        case 25:
            // With the counter starting at 1, n primes take n screens before 26; with no primes,
            // 26 comes next.
            if (counter_ >= primes)
                step_ = 26;
            else
                ++counter_;
            break;
        case 26:
            step_ = 27;
            counter_ = 0;
            mintermsDone_ = false;
            break;
        case 27:
            // UpDateBmap sets mintermsDone_ once counter_ reaches the minterm count, so one more
            // Next after the last minterm appears moves to 28.
            if (mintermsDone_)
                step_ = 28;
            else
                ++counter_;
            break;
        case 29:
            step_ = 30;
            counter_ = std::min(1, primes);
            break;
        case 30:
            // X rows appear one prime at a time; then essentials are searched one minterm column
            // at a time, starting at column 1.
            if (counter_ >= primes) {
                step_ = 31;
                counter_ = std::min(1, minterms);
            } else {
                ++counter_;
            }
            break;
        case 31:
            if (counter_ >= minterms)
                enterSecondaries();
            else
                ++counter_;
            break;
        case 32:
            // Each secondary takes one screen, then one screen reports full coverage, then 33.
            if (secondariesDone_)
                step_ = 33;
            else if (counter_ < static_cast<int>(work_.secondaries.size()))
                ++counter_;
            else
                secondariesDone_ = true;
            break;
        case 34:
            step_ = 35;
            circuitStep_ = 0;
            break;
        case 35:
            ++circuitStep_;
            break;
        default:
            ++step_;  // below 20, 21, 28, 33
            break;
    }
    // Next turns off once circuitStep_ passes selectedCount() + 1; UpDateBmap also clamps the
    // value it passes on.
    if (step_ == 35 && circuitStep_ > selectedCount() + 1) nextEnabled_ = false;
    writeCaption();
    UpDateBmap();
}

// Goes back one screen and turns Next back on. Partial reveals restart at their first item rather
// than their last.
void QmTutor::PrevScreen() {
    if (!previousEnabled_) return;
    nextEnabled_ = true;
    const int comparisons = static_cast<int>(work_.comparisons.size());
    switch (step_) {
        case 23: {
            // Back moves a column at a time: inside a column it returns to that column's first
            // comparison. From there it goes to the first comparison of the nearest earlier column
            // that has one, and otherwise to step 21.
            const int column = columnOfComparison(comparison_);
            const int first = firstComparisonOfColumn(column);
            if (comparison_ != first) {
                comparison_ = first;
            } else {
                int previous = -1;
                for (int c = column - 1; c >= 0 && previous < 0; --c) previous = firstComparisonOfColumn(c);
                if (previous >= 0)
                    comparison_ = previous;
                else
                    step_ = 21;
            }
            break;
        }
        case 24:
            // With no comparisons, Next went from 22 straight to 24, so back goes to 20.
            if (comparisons > 0) {
                step_ = 23;
                comparison_ = comparisons - 1;
            } else {
                step_ = 20;
            }
            break;
        case 25:
            step_ = 24;
            break;
        case 26:
            step_ = 25;
            counter_ = std::min(1, static_cast<int>(work_.primes.size()));
            break;
        case 27:
            step_ = 26;
            break;
        case 28:
            step_ = 27;
            counter_ = 0;
            mintermsDone_ = false;
            break;
        case 31:
            step_ = 30;
            counter_ = std::min(1, static_cast<int>(work_.primes.size()));
            break;
        case 32:
            step_ = 31;
            counter_ = std::min(1, static_cast<int>(work_.minterms.size()));
            break;
        case 33:
        case 34:
            step_ = 32;
            // Back from 33 or 34 shows every secondary, with the covered message.
            counter_ = static_cast<int>(work_.secondaries.size());
            secondariesDone_ = true;
            break;
        case 35:
            // Below circuit step 0 the equation screen returns.
            if (--circuitStep_ < 0) {
                circuitStep_ = 0;
                step_ = 34;
            }
            break;
        default:
            // Clamped at 0; step 0 then turns Previous off below.
            step_ = std::max(0, step_ - 1);  // below 23 (22 goes to 21), 29, 30
            break;
    }
    if (step_ == 0) previousEnabled_ = false;
    writeCaption();
    UpDateBmap();
}

std::string QmTutor::ShowHCaption() const {
    const int s = step_;
    // Steps 4-19 each describe one position of kFirstColumnOrder: step 4 has no ones, 5-8 one,
    // 9-14 two, 15-18 three and 19 four.
    if (s >= 4 && s <= 19) {
        const std::string p = std::to_string(kFirstColumnOrder[static_cast<std::size_t>(s - 4)]);
        if (s == 4)
            return "The First truth table position has NO (zero) ones in the 4 bit binary value.\rIf there "
                   "is "
                   "an output logic High or Don't Care, this Truth Table value is entered to the prime list "
                   "table.";
        if (s <= 8)
            return "The next truth table position (number " + p +
                   ") has ONE logic high in the binary value. " + kEntryEnding;
        if (s <= 14)
            return "The next truth table position (number " + p +
                   ") has TWO logic highs in the binary value. " + kEntryEnding;
        if (s <= 18)
            return "The next truth table position (number " + p + ") has THREE logic highs in the value. " +
                   kEntryEnding;
        return "The Final truth table position (number " + p + ") has FOUR logic highs in the value. " +
               kEntryEnding;
    }
    switch (s) {
        case 0:
            return "Now that a Truth Table has been obtained, the Prime List table is then determined. ";
        case 1:
            return "Now that a Truth Table has been obtained, the Prime List table is then determined. "
                   "\r\rThe "
                   "outline of the first column will now be shown.";
        case 2:
            return "Values are now entered into the first column, the values are obtained from the truth "
                   "table.\rOnly Truth Table positions that have a logic high or Don't Care are entered.";
        case 3:
            return "The Truth Table values are entered according to the number of logic highs (ones) in the "
                   "binary value at the specific Truth Table position.";
        case 20:
            return "Other columns in the Prime List are now to be determined. \rFor this, the first column "
                   "will "
                   "be moved to left of the screen.";
        case 21:
        case 22:
            return "The next column of the prime list is determined from the first column. \rEach value in a "
                   "prime list group is compared to all the values in the next prime list group.";
        case 23:
            return "The next column of the prime list is determined from the previous column. \rEach value "
                   "in "
                   "a prime list group is compared to all the values in the next prime list group.";
        case 24:
            return "There are no more values in the list to compare.\r\rThe Prime Implicants are now "
                   "required.";
        case 25:
            return "Prime list values that remain un-ticked are entered in the Primes list.\r\rThis value is "
                   "not "
                   "ticked, it is enterd to the table. ";
        case 26:
            return "Now that the final Prime list values are obtained, it is left to find which of these are "
                   "Essential Primes.";
        case 27:
            return "The Min Term values are now required, which is obtained from the positions a logic high "
                   "is "
                   "in the truth table.";
        case 28:
            return "The Min Term values and Prime List values are placed as headings to a Minimal Cover "
                   "table.  ";
        case 29:
            return "Now that the Minimal Cover table is obtained, an X is placed at appropriate  places in "
                   "the "
                   "table. ";
        case 30:
            return "An X is placed along the table, at locations where the prime values cover the Min Term "
                   "values. \rNote: Dashes in the value could be a logic zero or one. ";
        case 31:
            return "Now that the approriate prime values are marked at the correct minterm positions, The "
                   "ESSENTIAL PRIMES are determined.";
        case 32:
            return "The remaining prime values have more than one possible link, so a prime is choosen that "
                   "will cover the most primes. \rThus the SECONDARY PRIMES are determined.";
        case 33:
            return "All possible ESSENTIAL PRIMES and SECONDARY PRIMES are determined.\rThe final looped Min "
                   "Terms are thus the minimised function";
        case 34:
            return "The Final Simplified Equation can be determined from the looped Primes.\rNote: The dash "
                   "(-) "
                   "represent no variable, \r           0 & 1 represent the variable. ";
        case 35:
            return circuitCaption(circuitStep_, selectedCount());
        default:
            // Any other step keeps the stored caption, such as kFirstHintText until writeCaption
            // first runs.
            return caption_;
    }
}

void QmTutor::writeCaption() {
    caption_ = ShowHCaption();
}

// Turns the step and counters into a QmFrame, stores it and returns it. At step 27 it also sets
// mintermsDone_, which NextScreen reads.
QmFrame QmTutor::UpDateBmap() {
    QmFrame f;
    f.step = step_;
    const int s = step_;
    const int minterms = static_cast<int>(work_.minterms.size());
    const int firstColumnSize = work_.columns.empty() ? 0 : static_cast<int>(work_.columns.front().size());
    if (s <= 19) {
        f.table = true;
        // From step 2 the first column's outline shows, with no rows.
        if (s >= 2) f.firstColumnRows = 0;
        if (s >= 4) {
            const int row = kFirstColumnOrder[static_cast<std::size_t>(s - 4)];
            f.highlightRow = row;
            int entered = 0;
            // Counts the positions visited so far whose value is not kLow. Example: at step 6,
            // with High, Low and Don't Care in the first three positions, 2 rows show.
            for (int i = 0; i <= s - 4; ++i)
                if (values_[static_cast<std::size_t>(kFirstColumnOrder[static_cast<std::size_t>(i)])] != kLow)
                    ++entered;
            // Clamped so a count never exceeds the rows the work actually has.
            f.firstColumnRows = std::min(entered, firstColumnSize);
            f.arrowToColumn = values_[static_cast<std::size_t>(row)] != kLow;
        }
    } else if (s <= 26) {
        f.primeTable = true;
        // Steps 20-22 show only column 1; later steps show every column.
        f.columnsShown = s <= 22 ? 1 : static_cast<int>(work_.columns.size());
        if (s == 23) {
            f.comparison = comparison_;
            // Shows up to the comparison's column; columnStates then adds the column being built.
            f.columnsShown = work_.comparisons[static_cast<std::size_t>(comparison_)].column + 1;
            const QmComparison& c = work_.comparisons[static_cast<std::size_t>(comparison_)];
            f.messages = {"These two positions are compared,", "values that are different are",
                          "replaced by a dash."};
            if (c.outcome == QmComparison::Outcome::New) {
                f.messages.insert(f.messages.end(),
                                  {"There is ONE difference, the", "compared result is placed in the",
                                   "next row of the column."});
            } else if (c.outcome == QmComparison::Outcome::Duplicate) {
                f.messages.insert(f.messages.end(),
                                  {"There is ONE difference,", "however this value is a duplicate",
                                   "so it is NOT listed a second time."});
            } else {
                f.messages.insert(f.messages.end(), {"In this case there is MORE than", "ONE difference.",
                                                     "Hence, NO new value is listed."});
            }
            // One-difference results, new or duplicate, tick both compared rows.
            if (c.outcome != QmComparison::Outcome::MoreThanOne)
                f.messages.insert(f.messages.end(),
                                  {"Tick marks are placed beside the", "original compared values."});
        }
        if (s == 25) f.primesListed = counter_;
        if (s == 26) f.primesListed = static_cast<int>(work_.primes.size());
    } else if (s == 27) {
        f.table = true;
        f.mintermsShown = std::min(counter_, minterms);
        if (minterms == 0) f.messages = {"None of the Logic High positions."};
        // Once every minterm is shown, the next Next moves on.
        if (counter_ >= minterms) mintermsDone_ = true;
    } else if (s <= 34) {
        f.coverTable = true;
        const int primes = static_cast<int>(work_.primes.size());
        // No X's before step 30, one prime's row per counter value at 30, and all rows after.
        f.xRows = s < 30 ? 0 : s == 30 ? counter_ : primes;
        if (s == 31) {
            // counter_ is the column just reached; at 0 no column is boxed, since searchedColumn
            // is then -1.
            f.searchedColumn = counter_ - 1;
            f.essentialsUpTo = counter_;
            if (counter_ >= 1) {
                const auto col = static_cast<std::size_t>(counter_ - 1);
                if (work_.essentialOfColumn[col] >= 0) {
                    f.messages = {"This column is searched for a single X, which there is,",
                                  "so a Prime Implicant is needed to cover this column."};
                    // More than one covered minterm means other X's are removed along with this
                    // column.
                    if (work_.essentialCovered[col] > 1)
                        f.messages.push_back(
                            "This Prime Implicant covers other min-terms (other X's) so theses are removed.");
                } else {
                    f.messages = {"This column is searched for a single X, however there is not,",
                                  "so NO Prime Implicant is needed for this column."};
                }
            }
        }
        // From step 32 every column's essential is shown.
        if (s >= 32) f.essentialsUpTo = minterms;
        if (s == 32) {
            f.secondariesShown = counter_;
            if (secondariesDone_)
                f.messages = {"All Min Terms are covered so no Secondary Primes are needed. "};
            else
                f.messages = {"This Prime has the most (or equal most) remaining X marks along the row,",
                              "the prime is thus a Secondary Prime and is looped."};
        }
        if (s >= 33) f.secondariesShown = static_cast<int>(work_.secondaries.size());
        if (s == 34) {
            f.equation = true;
            f.messages = {qmEquationText(work_)};
        }
    } else {
        f.circuit = true;
        // Clamped to 0..selectedCount() + 2 for the circuit drawing.
        f.circuitStep = std::clamp(circuitStep_, 0, selectedCount() + 2);
    }
    frame_ = f;
    return f;
}

}  // namespace mirabex
