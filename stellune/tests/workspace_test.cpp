/*
 * Unit tests of Workspace, the model that holds a multi-output truth table, a minimised result,
 * the shown view, the cursor and the window caption. Each test builds its own Workspace and drives
 * it through public calls only: clearing with newTable, opening bytes chosen by file extension,
 * editing and filling, selecting outputs and their circuits, replacing counts or values, and
 * saving. The checks cover what each call resets or keeps, such as names, file name, result,
 * modified flag and cursor. Two helpers build key events and PLA terms; the tests share no state.
 */
#include "stellune/model/workspace.h"

#include "common/tests/temp_folder.h"

#include <gtest/gtest.h>

using namespace stellune;
using corvessa::Key;
using corvessa::KeyEvent;

namespace {

// A plain character key with no modifier, the form Workspace::key takes for typed characters.
KeyEvent ch(char c) {
    return {Key::Character, c, corvessa::NoModifier};
}

// Copies the two lists into the front of the term's literal and output arrays in order; entries
// past the lists keep PlaTerm's starting values.
PlaTerm term(std::initializer_list<int> literals, std::initializer_list<int> outputs) {
    PlaTerm t;
    std::size_t i = 0;
    for (int v : literals) t.literals[i++] = static_cast<std::uint8_t>(v);
    i = 0;
    for (int v : outputs) t.outputs[i++] = static_cast<std::uint8_t>(v);
    return t;
}

}  // namespace

TEST(Workspace, NewGivesAnUnnamedFourInputTable) {
    Workspace w;
    // Every part the test changes here is checked again after newTable, to show what New resets
    // and what it keeps.
    w.table().inputCount = 7;
    w.table().outputCount = 3;
    w.table().fileName = "old.PLA";
    w.table().setValue(2, 9, 1);
    w.table().inputNames[0] = 'Q';
    w.setResult({term({1}, {1})});
    w.cursor().setColumn(3);
    w.newTable();
    EXPECT_EQ(w.caption(), "Stellune");
    EXPECT_EQ(w.table().inputCount, 4);
    EXPECT_EQ(w.table().outputCount, 1);
    EXPECT_EQ(w.table().rowCount, 16);
    EXPECT_EQ(w.table().value(2, 9), 0);
    EXPECT_EQ(w.table().inputNames[0], 'Q');  // names are not part of New
    EXPECT_FALSE(w.hasResult());
    EXPECT_FALSE(w.circuitsEnabled());
    EXPECT_EQ(w.view(), WorkspaceView::Table);
    EXPECT_EQ(w.cursor().column(), 1);
    EXPECT_EQ(w.cursor().top(), 0);
}

TEST(Workspace, OpenReadsByExtension) {
    const std::string pla = ".i 2\r\n.o 2\r\n.p 4\r\n00 10\r\n01 0-\r\n10 11\r\n11 00\r\n";
    const std::string trt = "BOOLEAN TRUTH TABLE\r\n3\r\n01301110\r\nABCZ\r\n";
    Workspace w;
    // With two visible lines, the two downward moves shift the cursor, so the checks after opening
    // show it is put back at row 0 and top 0.
    w.setVisibleLines(2);
    w.cursor().down();
    w.cursor().down();
    EXPECT_EQ(w.openBytes("/x/t.pla", pla), "");
    EXPECT_EQ(w.caption(), "Stellune: /x/t.pla");
    EXPECT_EQ(w.table().outputCount, 2);
    // The second row, "01 0-", has '-' for output 2, which is read as 3.
    EXPECT_EQ(w.table().value(2, 1), 3);
    EXPECT_EQ(w.cursor().top(), 0);
    EXPECT_EQ(w.cursor().row(), 0);
    EXPECT_EQ(w.view(), WorkspaceView::Table);

    // A truth-table file becomes an unnamed one-output table.
    w.setResult({});
    // The upper-case extension still reads as a truth table, so extensions are matched without
    // regard to case; the third digit of the value line, 3, becomes row 2's value.
    EXPECT_EQ(w.openBytes("/x/t.TRT", trt), "");
    EXPECT_EQ(w.caption(), "Stellune");
    EXPECT_FALSE(w.hasResult());
    EXPECT_EQ(w.table().inputCount, 3);
    EXPECT_EQ(w.table().outputCount, 1);
    EXPECT_EQ(w.table().value(1, 2), 3);

    // Any other extension reads nothing and shows the table as it was.
    w.table().fileName = "keep.PLA";
    // An empty return here means no error rather than a read: the counts and file name set earlier
    // stay.
    EXPECT_EQ(w.openBytes("/x/t.txt", pla), "");
    EXPECT_EQ(w.table().inputCount, 3);
    EXPECT_EQ(w.table().fileName, "keep.PLA");
    EXPECT_EQ(w.view(), WorkspaceView::Table);

    // A format error names the file and falls back to four inputs and one output; the name stays.
    EXPECT_EQ(w.openBytes("/x/bad.PLA", ".i 13\r\n.o 1\r\n.p 1\r\n"),
              "File /x/bad.PLA has incorrect format.\rError in read of number of inputs.");
    EXPECT_EQ(w.table().inputCount, 4);
    EXPECT_EQ(w.caption(), "Stellune: /x/bad.PLA");

    EXPECT_EQ(w.open("/no/such/file.PLA"), "File /no/such/file.PLA Could not be Read.");
}

TEST(Workspace, EditsAndFillsDiscardTheResult) {
    Workspace w;
    // Setting a result switches the view from the table to the AND circuit.
    w.setResult({term({1, 3, 3, 3}, {1})});
    EXPECT_EQ(w.view(), WorkspaceView::AndCircuit);
    EXPECT_FALSE(w.key(ch('1')));  // no typing outside the table view
    EXPECT_TRUE(w.showCircuit(true));
    EXPECT_EQ(w.view(), WorkspaceView::NandCircuit);
    w.showTable();
    EXPECT_TRUE(w.enterEquationEnabled());
    EXPECT_TRUE(w.key(ch('8')));
    EXPECT_TRUE(w.hasResult());  // moving writes nothing
    // Typing a value, unlike the move before it, writes the table, so the result is dropped and
    // circuits can no longer be shown.
    EXPECT_TRUE(w.key(ch('1')));
    EXPECT_FALSE(w.hasResult());
    EXPECT_FALSE(w.showCircuit(false));
    EXPECT_TRUE(w.table().modified);

    corvessa::RandomSource random(7);
    w.table().outputCount = 3;
    w.cursor().setColumn(3);
    w.cursor().down();
    w.setResult({});
    w.showTable();
    // The fill writes the cursor's column, here output 3, from row 0, then moves the cursor to
    // column 1, row 0; column 1 keeps the value typed earlier.
    w.fill(MultiFill::Alternate, random);
    EXPECT_EQ(w.table().value(3, 0), 0);
    EXPECT_EQ(w.table().value(3, 1), 1);
    EXPECT_EQ(w.table().value(1, 0), 1);  // typed before
    EXPECT_EQ(w.cursor().column(), 1);
    EXPECT_EQ(w.cursor().row(), 0);
    EXPECT_FALSE(w.hasResult());
}

TEST(Workspace, TabsShowOneOutputsTermsEach) {
    Workspace w;
    w.table().inputCount = 3;
    w.table().outputCount = 2;
    w.table().outputNames[1] = 'Q';
    w.setResult(
        {term({1, 3, 3}, {1, 0}), term({3, 0, 1}, {1, 1}), term({0, 0, 3}, {0, 1}), term({1, 1, 1}, {0, 1})});
    EXPECT_EQ(w.tabCaptions(), (std::vector<std::string>{"OUTPUT Z", "OUTPUT Q"}));
    // An output's count is the number of terms whose flag for it is 1: output 0 has the first two
    // terms, output 1 the last three.
    EXPECT_EQ(w.termsOfOutput(0), 2);
    EXPECT_EQ(w.termsOfOutput(1), 3);
    w.setEquationScroll(5);
    w.selectOutput(1);
    // Selecting another output starts its equation from the left again.
    EXPECT_EQ(w.equationScroll(), 0);
    const corvessa::MiniCircuit c = w.circuit();
    EXPECT_EQ(c.n, 3);
    EXPECT_EQ(c.names, "ABC");
    EXPECT_EQ(c.output, 1);
    EXPECT_EQ(c.outputName, 'Q');
    // The circuit keeps all four terms, not only those of the selected output, and carries the
    // output index for drawing.
    ASSERT_EQ(c.terms.size(), 4u);
    EXPECT_EQ(c.terms[2].literals, (std::vector<int>{0, 0, 3}));
    EXPECT_EQ(c.terms[2].outputs, (std::vector<int>{0, 1}));

    // For three terms the expected range works out to (230 - 100) / 10 = 13.
    EXPECT_EQ(circuitScrollRange(3, 10, 100), (23 * 10 - 100) / 10);
    EXPECT_EQ(circuitScrollRange(1, 10, 500), 1);
}

TEST(Workspace, VariablesAndEquationReplaceCountsKeepingTheFileName) {
    Workspace w;
    w.table().fileName = "f.PLA";
    w.table().setValue(1, 20, 1);
    w.setResult({});
    std::array<char, 12> in{};
    std::array<char, 8> out{};
    for (int i = 0; i < 12; ++i) in[static_cast<std::size_t>(i)] = static_cast<char>('M' + i);
    for (int k = 0; k < 8; ++k) out[static_cast<std::size_t>(k)] = static_cast<char>('A' + k);
    w.applyVariables(6, 3, in, out);
    // Six inputs give 2^6 = 64 rows; row 20 exists in both the old and new sizes, so its value can
    // be checked to stay.
    EXPECT_EQ(w.table().rowCount, 64);
    EXPECT_EQ(w.table().inputNames[0], 'M');
    EXPECT_EQ(w.table().value(1, 20), 1);  // the values stay
    EXPECT_FALSE(w.hasResult());
    EXPECT_TRUE(w.table().modified);

    w.table().modified = false;
    // Applying the same counts and names again leaves the modified flag as it was.
    w.applyVariables(6, 3, in, out);  // the same counts: nothing the file holds changed
    EXPECT_FALSE(w.table().modified);

    std::vector<std::uint8_t> values(4096, 0);
    values[3] = 1;
    values[4095] = 1;  // beyond 2^n: the table keeps what it is given
    // An equation replaces the whole table: row 20 from before is cleared, three inputs and one
    // output remain, and the file name in the caption stays.
    w.applyEquation(3, values);
    EXPECT_EQ(w.table().inputCount, 3);
    EXPECT_EQ(w.table().outputCount, 1);
    EXPECT_EQ(w.table().value(1, 3), 1);
    EXPECT_EQ(w.table().value(1, 20), 0);
    EXPECT_EQ(w.caption(), "Stellune: f.PLA");
    EXPECT_TRUE(w.table().modified);
}

TEST(Workspace, ListItemsFollowTheFilesOnDisk) {
    const corvessa::testing::TempFolder dir("stellune_list");
    Workspace w;
    EXPECT_FALSE(w.listSavedEnabled());
    // Saving clears the modified flag and enables listing the saved file; listing the minimised
    // file waits until t.OUT exists beside it.
    EXPECT_EQ(w.saveAs(dir.file("t.PLA")), "");
    EXPECT_FALSE(w.table().modified);
    EXPECT_TRUE(w.listSavedEnabled());
    EXPECT_FALSE(w.listMinimisedEnabled());
    dir.write("t.OUT", ".i 4\r\n");
    EXPECT_TRUE(w.listMinimisedEnabled());
    // Only the last path part's extension is replaced, so the dot in "b.c" is left alone.
    EXPECT_EQ(minimisedFilePath("a/b.c/t.pla"), "a/b.c/t.OUT");
    EXPECT_EQ(openKind("x.Pla"), OpenKind::Pla);
    EXPECT_EQ(openKind("x.trt"), OpenKind::TruthTable);
    // A folder with a .PLA name does not count, since only the file's own extension is looked at.
    EXPECT_EQ(openKind("dir.PLA/x"), OpenKind::Other);
}
