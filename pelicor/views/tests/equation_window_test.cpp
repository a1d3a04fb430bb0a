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

}  // namespace
}  // namespace pelicor
