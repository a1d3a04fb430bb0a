// Renders the tutor's windows to PNG files, so they can be looked at and produced again: the
// selection dialog, every kind of screen of both tutors (entry, arrow step, loop phase with its
// explanation, comparison, cover table, final, circuit), the quiz before and after a check, the hint
// window, the about box and the worksheet's pages. The folder is MIRABEX_SCREENSHOT_DIR (default: a
// temporary folder that is removed afterwards).

#include "common/ui/qpainter_canvas.h"
#include "mirabex/model/worksheet.h"
#include "mirabex/tests/ui/ui_test_support.h"
#include "mirabex/ui/about_box.h"
#include "mirabex/ui/batch_pictures.h"
#include "mirabex/ui/kmap_win.h"
#include "mirabex/ui/qc_win.h"
#include "mirabex/ui/solve_map_win.h"

#include <QDir>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>

#include <memory>

using namespace mirabex;
using namespace mirabex::testing;

// Each slot opens a window, drives it to a chosen state and saves it under a fixed file name.
// QtTest runs initTestCase first, then the slots in declaration order, then cleanupTestCase.
class ScreenshotsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void selectionDialog();
    void kmapTutor();
    void qmTutor();
    void quiz();
    void aboutBox();
    void worksheet();

private:
    // Fails the test when the image is empty or cannot be written to the screenshot folder.
    void save(const QImage& image, const QString& name);
    // Presses "Next" until the tutor's state satisfies done, or "Next" is off.
    template <class Win, class Done>
    void nextUntil(Win* w, Done done) {
        // The loop stops after 2000 presses, when done holds, or when "Next" is off. A state that
        // is never reached therefore ends the loop, and the QVERIFY below reports it. A failing
        // QVERIFY returns only from this helper, and the calling slot goes on to its next save.
        for (int i = 0; i < 2000 && !done(w->tutor()) && w->tutor().nextEnabled(); ++i) w->NextScreen();
        QVERIFY(done(w->tutor()));
    }

    // Owns the temporary folder, which QTemporaryDir removes when this object goes. It is created
    // even when the environment variable names another folder.
    std::unique_ptr<QTemporaryDir> temp_;
    QString dir_;
};

// qEnvironmentVariable returns the temporary path only when MIRABEX_SCREENSHOT_DIR is unset, and
// mkpath creates a named folder that doesn't exist yet. The message hook logs each message as a
// warning and answers Ok, so no message box waits for a click during the run.
void ScreenshotsTest::initTestCase() {
    temp_ = std::make_unique<QTemporaryDir>();
    dir_ = qEnvironmentVariable("MIRABEX_SCREENSHOT_DIR", temp_->path());
    QDir().mkpath(dir_);
    corvessa::setMessageHook([](corvessa::MessageKind, const QString& text) {
        qWarning("message: %s", qPrintable(text));
        return int(QMessageBox::Ok);
    });
}

// Clears the message hook and the values source that fixValues set, so they don't carry over into
// anything that runs later.
void ScreenshotsTest::cleanupTestCase() {
    corvessa::setMessageHook({});
    TStartUpDlg::setValuesSource({});
}

void ScreenshotsTest::save(const QImage& image, const QString& name) {
    QVERIFY(!image.isNull());
    QVERIFY(image.save(QDir(dir_).filePath(name)));
}

// The wait makes sure the dialog has been shown and laid out before it is grabbed. The second
// picture is taken after the quiz choice, which hides the data panel.
void ScreenshotsTest::selectionDialog() {
    TStartUpDlg dlg;
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    save(dlg.grab().toImage(), "startup_dialog.png");
    dlg.solveRadio()->setChecked(true);
    save(dlg.grab().toImage(), "startup_dialog_quiz.png");
}

// The tutor and the quiz get the same fixed values. With false, openWindow gives the entry screen,
// and only the first 12 of the 16 codes are typed, so the table is caught half filled.
void ScreenshotsTest::kmapTutor() {
    fixValues(codes("1101X1100X11000X"), codes("1101X1100X11000X"));
    TStartUpDlg dlg;
    dlg.show();
    auto* entry = qobject_cast<TKMapWin*>(openWindow(dlg, dlg.kmapRadio(), false));
    QVERIFY(entry);
    for (const char c : std::string("1101X1100X11")) entry->typeKey(0, QString(QChar(c)));
    save(entry->grab().toImage(), "kmap_entry.png");
    save(dlg.helpWin()->grab().toImage(), "hint_kmap_entry.png");
    entry->close();

    auto* w = qobject_cast<TKMapWin*>(openWindow(dlg, dlg.kmapRadio(), true));
    QVERIFY(w);
    save(w->grab().toImage(), "kmap_step01_table.png");
    // Each wait continues from where the previous one stopped, so the targets must come in the
    // order the tutor reaches them. A target already passed can only end when "Next" goes off.
    nextUntil(w, [](const KMapTutor& t) { return t.step() == 8; });
    save(w->grab().toImage(), "kmap_step08_arrow.png");
    save(dlg.helpWin()->grab().toImage(), "hint_kmap_arrow.png");
    nextUntil(w, [](const KMapTutor& t) { return t.step() == 20; });
    save(w->grab().toImage(), "kmap_step20_no16.png");
    nextUntil(w, [](const KMapTutor& t) { return t.frame().newLoop == 1; });
    save(w->grab().toImage(), "kmap_loop1_explained.png");
    nextUntil(w, [](const KMapTutor& t) { return t.frame().newLoop == 3; });
    save(w->grab().toImage(), "kmap_loop3_explained.png");
    save(dlg.helpWin()->grab().toImage(), "hint_kmap_loops.png");
    nextUntil(w, [](const KMapTutor& t) { return t.step() == 25; });
    save(w->grab().toImage(), "kmap_final.png");
    nextUntil(w, [](const KMapTutor& t) { return t.step() == 27 && t.circuitStep() == 2; });
    save(w->grab().toImage(), "kmap_circuit_and2.png");
    nextUntil(w, [](const KMapTutor& t) { return t.step() == 27 && t.circuitStep() == 5; });
    save(w->grab().toImage(), "kmap_circuit_or.png");
    nextUntil(w, [](const KMapTutor& t) { return !t.nextEnabled(); });
    save(w->grab().toImage(), "kmap_circuit_done.png");
    w->close();

    // The four corners, the whole map and the empty map.
    fixValues(codes("1010000010100000"), codes("0000000000000000"));
    // Each new table is fixed before openWindow, and the window is opened again. Unlike the first
    // opening, these casts are not checked.
    w = qobject_cast<TKMapWin*>(openWindow(dlg, dlg.kmapRadio(), true));
    nextUntil(w, [](const KMapTutor& t) { return t.frame().newLoop == 1; });
    save(w->grab().toImage(), "kmap_corners.png");
    w->close();
    fixValues(codes("1X11111111X11111"), codes("0000000000000000"));
    w = qobject_cast<TKMapWin*>(openWindow(dlg, dlg.kmapRadio(), true));
    nextUntil(w, [](const KMapTutor& t) { return t.step() == 20; });
    save(w->grab().toImage(), "kmap_whole_map.png");
    nextUntil(w, [](const KMapTutor& t) { return !t.nextEnabled(); });
    save(w->grab().toImage(), "kmap_whole_map_circuit.png");
    w->close();
    fixValues(codes("0000000000000000"), codes("0000000000000000"));
    w = qobject_cast<TKMapWin*>(openWindow(dlg, dlg.kmapRadio(), true));
    nextUntil(w, [](const KMapTutor& t) { return t.step() == 20; });
    save(w->grab().toImage(), "kmap_all_zero.png");
    nextUntil(w, [](const KMapTutor& t) { return !t.nextEnabled(); });
    save(w->grab().toImage(), "kmap_all_zero_circuit.png");
    w->close();
}

// The entry window is saved at once, with no keys typed. The QM tutor opened with true starts at
// step 0.
void ScreenshotsTest::qmTutor() {
    fixValues(codes("1101X1100X11000X"), codes("0000000000000000"));
    TStartUpDlg dlg;
    dlg.show();
    auto* entry = qobject_cast<TQCWin*>(openWindow(dlg, dlg.qmRadio(), false));
    QVERIFY(entry);
    save(entry->grab().toImage(), "qm_entry.png");
    entry->close();

    auto* w = qobject_cast<TQCWin*>(openWindow(dlg, dlg.qmRadio(), true));
    QVERIFY(w);
    save(w->grab().toImage(), "qm_step00_table.png");
    nextUntil(w, [](const QmTutor& t) { return t.step() == 4; });
    save(dlg.helpWin()->grab().toImage(), "hint_qm_longest.png");
    nextUntil(w, [](const QmTutor& t) { return t.step() == 12; });
    save(w->grab().toImage(), "qm_step12_first_column.png");
    nextUntil(w, [](const QmTutor& t) { return t.step() == 20; });
    save(w->grab().toImage(), "qm_step20_moved.png");
    nextUntil(w, [](const QmTutor& t) { return t.step() == 23 && t.comparison() == 1; });
    save(w->grab().toImage(), "qm_compare_new.png");
    save(dlg.helpWin()->grab().toImage(), "hint_qm_compare.png");
    // comparison() is an int used as an index into the comparisons. This waits for the first
    // comparison at step 23 whose outcome is MoreThanOne, and the next wait does the same for
    // Duplicate.
    nextUntil(w, [](const QmTutor& t) {
        return t.step() == 23 && t.work().comparisons[static_cast<std::size_t>(t.comparison())].outcome ==
                                     QmComparison::Outcome::MoreThanOne;
    });
    save(w->grab().toImage(), "qm_compare_more.png");
    nextUntil(w, [](const QmTutor& t) {
        return t.step() == 23 && t.work().comparisons[static_cast<std::size_t>(t.comparison())].outcome ==
                                     QmComparison::Outcome::Duplicate;
    });
    save(w->grab().toImage(), "qm_compare_duplicate.png");
    // At steps 25 to 35 the tutor's counter or circuitStep marks a point within a step. A step
    // number alone would match its first screen.
    nextUntil(w, [](const QmTutor& t) { return t.step() == 25 && t.counter() == 2; });
    save(w->grab().toImage(), "qm_prime_list.png");
    nextUntil(w, [](const QmTutor& t) { return t.step() == 27 && t.counter() == 3; });
    save(w->grab().toImage(), "qm_min_terms.png");
    nextUntil(w, [](const QmTutor& t) { return t.step() == 30 && t.counter() == 3; });
    save(w->grab().toImage(), "qm_cover_x.png");
    nextUntil(w, [](const QmTutor& t) { return t.step() == 31 && t.counter() == 1; });
    save(w->grab().toImage(), "qm_essential.png");
    nextUntil(w, [](const QmTutor& t) { return t.step() == 34; });
    save(w->grab().toImage(), "qm_equation.png");
    nextUntil(w, [](const QmTutor& t) { return t.step() == 35 && t.circuitStep() == 1; });
    save(w->grab().toImage(), "qm_circuit_and1.png");
    nextUntil(w, [](const QmTutor& t) { return !t.nextEnabled(); });
    save(w->grab().toImage(), "qm_circuit_done.png");
    w->close();

    // The cyclic cover: no essential prime, secondaries chosen one by one.
    fixValues(codes("1110011100000000"), codes("0000000000000000"));
    // These values lead to step 32, where secondary primes are picked one at a time. The wait
    // stops at the second pick.
    w = qobject_cast<TQCWin*>(openWindow(dlg, dlg.qmRadio(), true));
    nextUntil(w, [](const QmTutor& t) { return t.step() == 32 && t.counter() == 2; });
    save(w->grab().toImage(), "qm_secondary.png");
    w->close();
}

// Here only the quiz gets values. drag, press and release take points in the map area's own
// pixels.
void ScreenshotsTest::quiz() {
    fixValues(codes("0000000000000000"), codes("1101X1100X11000X"));
    TStartUpDlg dlg;
    dlg.show();
    auto* w = qobject_cast<TSolveMapWin*>(openWindow(dlg, dlg.solveRadio(), true));
    QVERIFY(w);
    QWidget* area = w->area();
    save(w->grab().toImage(), "quiz_new.png");
    w->wireBut()->click();
    // Rows 00-01 by columns 00-01 (D'B'), rows 00 and 10 by columns 01-11 (C'A) wrapping, and a
    // loop of three columns (an error loop).
    drag(area, {100, 150}, {185, 215});
    drag(area, {145, 260}, {235, 335});
    drag(area, {95, 225}, {235, 255});
    save(w->grab().toImage(), "quiz_loops.png");
    w->arrowBut()->click();
    // With the SELECT tool, pressing and releasing inside the first loop selects it before the
    // check.
    press(area, {120, 170});
    release(area, {120, 170});
    save(w->grab().toImage(), "quiz_selected.png");
    w->SolveBtnClick();
    save(w->grab().toImage(), "quiz_incorrect.png");

    w->close();
    fixValues(codes("0000000000000000"), codes("1100110000000000"));
    // One loop covers these four 1s, so the check that follows is correct.
    w = qobject_cast<TSolveMapWin*>(openWindow(dlg, dlg.solveRadio(), true));
    w->wireBut()->click();
    drag(w->area(), {95, 145}, {185, 215});
    w->SolveBtnClick();
    save(w->grab().toImage(), "quiz_correct.png");
    save(dlg.helpWin()->grab().toImage(), "hint_quiz.png");
    w->close();
}

// The box is grabbed right after show, with no wait for it to be exposed.
void ScreenshotsTest::aboutBox() {
    TAboutBox box;
    box.show();
    save(box.grab().toImage(), "about_box.png");
}

void ScreenshotsTest::worksheet() {
    // Eight exercises with seed 42. Each page is painted onto an image the size of a worksheet
    // page, and the files are numbered from 1.
    const Worksheet sheet = makeWorksheet(8, 42);
    for (int p = 0; p < worksheetPageCount(sheet); ++p) {
        corvessa::ImageCanvas image(kWorksheetPageWidth, kWorksheetPageHeight);
        paintWorksheetPage(image.canvas(), sheet, p);
        save(image.finish(), QStringLiteral("worksheet_page%1.png").arg(p + 1));
    }
    // An empty string back from writeWorksheetPdf means the file was written.
    QCOMPARE(writeWorksheetPdf(QDir(dir_).filePath("worksheet.pdf"), sheet), QString());
}

QTEST_MAIN(ScreenshotsTest)
#include "screenshots_test.moc"
