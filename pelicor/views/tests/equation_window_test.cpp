#include "pelicor/views/model/equation_window.h"
#include "pelicor/views/model/equation_editor.h"

#include <gtest/gtest.h>

namespace pelicor {
namespace {

const std::string kNames = kDefaultEquationNames;
const std::string AND(1, kAndChar);

TEST(EquationEditor, KeysButtonsAndUndo) {
    EquationEditor e;
    EXPECT_TRUE(e.key('a', kNames));
    EXPECT_TRUE(e.key('*', kNames));
    EXPECT_FALSE(e.key('q', kNames));
    EXPECT_TRUE(e.button(2, kNames));
    EXPECT_EQ(e.text(), "A" + AND + "B");
    EXPECT_TRUE(e.canUndo());

    // Inversion bar around the selection "A*B": caret after the "[".
    e.selectAll();
    EXPECT_TRUE(e.button(8, kNames));
    EXPECT_EQ(e.text(), "[A" + AND + "B]");
    EXPECT_EQ(e.selStart(), 1);
    e.undo();
    EXPECT_EQ(e.text(), "A" + AND + "B");

    e.select(0, 1);
    EXPECT_TRUE(e.button(9, kNames));
    EXPECT_EQ(e.text(), "(A)" + AND + "B");
    e.select(3, 0);
    EXPECT_TRUE(e.key('\b', kNames));
    EXPECT_EQ(e.text(), "(A" + AND + "B");
    e.select(0, 0);
    EXPECT_FALSE(e.key('\b', kNames));
    EXPECT_TRUE(e.deleteKey());
    EXPECT_EQ(e.text(), "A" + AND + "B");

    e.select(1, 2);
    EXPECT_EQ(e.cut(), AND + "B");
    EXPECT_EQ(e.text(), "A");
    EXPECT_TRUE(e.paste("+C"));
    EXPECT_EQ(e.text(), "A+C");
    EXPECT_FALSE(e.clearSelection());
    e.selectAll();
    EXPECT_TRUE(e.clearSelection());
    EXPECT_EQ(e.text(), "");
    e.undo();
    EXPECT_EQ(e.text(), "A+C");
}

TEST(EquationEditor, PasteKeepsTheFirstLineOnly) {
    EquationEditor e;
    EXPECT_TRUE(e.paste("A+B\r\nC"));
    EXPECT_EQ(e.text(), "A+B");
    EXPECT_FALSE(e.paste("\nA"));
}

// A document state under a name: a new equation's "Noname" name, or a path once read or saved.
corvessa::DocumentState document(const std::string& name, bool untitled, bool modified) {
    corvessa::DocumentState d;
    if (untitled)
        d.startUntitled(name);
    else
        d.setPath(name);
    d.setModified(modified);
    return d;
}

TEST(EquationWindow, CaptionSaveActionAndClosePrompt) {
    EXPECT_EQ(equationCaption(document("Noname3.EQU", true, false)), "Equation: Noname3.EQU");
    EXPECT_EQ(equationCaption(document("/x/a.equ", false, false)), "Equation: /x/a.equ");
    EXPECT_EQ(equationSaveAction(document("/x/a.equ", false, false), "A"), EquationSaveAction::Nothing);
    EXPECT_EQ(equationSaveAction(document("/x/a.equ", false, true), ""), EquationSaveAction::Nothing);
    EXPECT_EQ(equationSaveAction(document("Noname3.EQU", true, true), "A"), EquationSaveAction::SaveAs);
    // The rule is the name's first six characters in their exact case, not whether it is a file yet.
    EXPECT_EQ(equationSaveAction(document("Noname3.EQU", false, true), "A"), EquationSaveAction::SaveAs);
    EXPECT_EQ(equationSaveAction(document("NONAME3.EQU", false, true), "A"), EquationSaveAction::Write);
    EXPECT_EQ(equationSaveAction(document("/x/a.equ", false, true), "A"), EquationSaveAction::Write);
    EXPECT_EQ(equationClosePrompt(document("/x/a.equ", false, true)),
              "File is not Saved.\rDo you wish to Save Changes to '/x/a.equ'?");
}

TEST(EquationWindow, EditItemsAndTheModifiedMark) {
    EXPECT_EQ(equationEditItems(false, false, false), (EquationEditItems{false, false, false, false, false}));
    EXPECT_EQ(equationEditItems(true, false, true), (EquationEditItems{true, false, false, true, false}));
    EXPECT_EQ(equationEditItems(false, true, false), (EquationEditItems{false, true, true, false, true}));
    EXPECT_TRUE(modifiedAfterChange(false, "A"));
    // Clearing the text leaves the mark as it was.
    EXPECT_FALSE(modifiedAfterChange(false, ""));
    EXPECT_TRUE(modifiedAfterChange(true, ""));
}

TEST(EquationWindow, HandOversCarryTheFunctionNamesAndInputCount) {
    // A and C only: the K-map gets three inputs, the multiplexer always four.
    const EquationDocument doc{"P" + AND + "[R]", "PQRSY"};
    const EquationFunction k = kmapHandOver(doc, "/x/f.EQU");
    ASSERT_TRUE(k.ok());
    EXPECT_EQ(k.function.source, "/x/f.EQU");
    // Row r is 1 when input 1 is 1 and input 3 is 0: rows 1, 3, 9, 11.
    EXPECT_EQ(k.function.values, "0101000001010000");
    EXPECT_EQ(k.function.inputNames, "PQRS");
    EXPECT_EQ(k.function.outputName, 'Y');
    EXPECT_EQ(k.function.inputCount, 3);
    const EquationFunction m = multiplexerHandOver(doc, "/x/f.EQU");
    EXPECT_EQ(m.function.values, k.function.values);
    EXPECT_EQ(m.function.inputCount, 4);
    // A single input still gives a map of two.
    EXPECT_EQ(kmapHandOver({"P", "PQRSY"}, "a").function.inputCount, 2);

    // Swapping the names keeps the text: P now stands for input 4.
    const EquationDocument swapped{doc.text, swapEquationNames(doc.names)};
    const EquationFunction s = kmapHandOver(swapped, "a");
    EXPECT_EQ(s.function.inputNames, "SRQP");
    EXPECT_EQ(s.function.values, "0000000011001100");  // input 4 is 1 and input 2 is 0
    EXPECT_EQ(s.function.inputCount, 4);

    const EquationDiagram d = diagramHandOver(doc, "/x/f.EQU", 7);
    ASSERT_TRUE(d.ok());
    EXPECT_EQ(d.diagram.postfix, "AC-*");
    EXPECT_EQ(d.diagram.equationText, doc.text);
    EXPECT_EQ(d.diagram.names, "PQRSY");
    EXPECT_EQ(d.diagram.displayWidth, 7);
    EXPECT_EQ(d.diagram.source, "/x/f.EQU");
}

TEST(EquationWindow, HandOversStopOnAnEquationWithErrors) {
    const EquationDocument bad{"AB", kNames};
    EXPECT_EQ(kmapHandOver(bad, "a").error, "Equation has Errors!");
    EXPECT_EQ(multiplexerHandOver(bad, "a").error, "Equation has Errors!");
    EXPECT_EQ(diagramHandOver(bad, "a", 5).error, "Equation has Errors!");
    EXPECT_EQ(kmapHandOver({"", kNames}, "a").error, "Equation has Errors!");
}

}  // namespace
}  // namespace pelicor
