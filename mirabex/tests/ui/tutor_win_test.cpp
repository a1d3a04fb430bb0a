// The demonstration windows: typing the table, clicking a row, finishing the table and loading
// truth-table files with their messages.

#include "mirabex/tests/ui/ui_test_support.h"
#include "mirabex/ui/kmap_win.h"
#include "mirabex/ui/qc_win.h"

#include <QFile>
#include <QFrame>
#include <QPushButton>
#include <QTemporaryDir>

using namespace mirabex;
using namespace mirabex::testing;

// Qt Test runs each private slot as a test function and calls init before each one. The windows
// are built with corvessa::THelpWin hint windows, so the hint text can be read back.
class TutorWinTest : public QObject {
    Q_OBJECT

private slots:
    // Clearing here stops one test's collected messages from showing up in the next test's
    // comparisons.
    void init() { messages_.clear(); }

    void typingTheTableInEntryMode() {
        corvessa::THelpWin hint;
        TKMapWin w({}, false, true, &hint);
        w.show();
        QVERIFY(!w.entryPanel()->isHidden());
        // During entry the hint window is either hidden or has "Next" disabled.
        QVERIFY(!hint.isVisible() || !w.tutor().nextEnabled());
        QWidget* picture = w.pictureWidget();
        QTest::keyClicks(picture, "1x0");
        QTest::keyClick(picture, Qt::Key_Space);
        // Lower-case x is stored as X. After "1x0", the space writes a 1 on row 3, so the first
        // four rows read 1, X, 0, 1 and the rest keep their zeros.
        QCOMPARE(valuesCodes(w.tutor().values()), std::string("1X01000000000000"));
        QTest::keyClick(picture, Qt::Key_Up);
        // After four entries the marker is on row 4, so Up puts it on row 3.
        QCOMPARE(w.tutor().entry().cursorRow(), 3);
        // A click on row 9 of the table moves the marker there.
        const TutorUnits u = w.units();
        // Rows begin two line heights down, and 10 pixels more lands inside the row. Row 9 is at y
        // = 11 * H + 10.
        press(picture, {20, (9 + 2) * u.H + 10});
        QCOMPARE(w.tutor().entry().cursorRow(), 9);
        w.finishButton()->click();
        QVERIFY(w.entryPanel()->isHidden());
        // Finishing the table hides the entry panel, moves the Karnaugh tutor to step 1 and shows
        // the hint.
        QCOMPARE(w.tutor().step(), 1);
        QVERIFY(hint.isVisible());
        QCOMPARE(hint.text(),
                 QStringLiteral("Now that a Truth Table has been obtained, a Karnaugh Map must now be "
                                "Drawn.\n\nThis will be shown Next."));
        QTest::keyClicks(picture, "1");  // ignored after the entry stage
        QCOMPARE(valuesCodes(w.tutor().values()), std::string("1X01000000000000"));
    }

    void loadingFiles() {
        QTemporaryDir dir;
        const QString good = dir.filePath("good.TRT");
        const QString three = dir.filePath("three.TRT");
        // A table file has a header line, the variable count, one code per row, and a last line.
        // Here 4 variables give 16 codes.
        writeFile(good, "BOOLEAN TRUTH TABLE\r\n4\r\n1010000010100000\r\nABCDEFGHIJKLZ\r\n");
        writeFile(three, "BOOLEAN TRUTH TABLE\r\n3\r\n01101001\r\nABCDEFGHIJKLZ\r\n");
        corvessa::MessageCollector boxes(messages_);
        corvessa::THelpWin hint;
        TQCWin w({}, false, true, &hint);
        w.OpenFile(good);
        QVERIFY(messages_.isEmpty());
        QCOMPARE(valuesCodes(w.tutor().values()), std::string("1010000010100000"));
        w.OpenFile(three);
        // A three-variable file is refused with a message, and the previous values are kept.
        QCOMPARE(messages_, QStringList{"File " + three + " has incorrect format."});
        QCOMPARE(valuesCodes(w.tutor().values()), std::string("1010000010100000"));  // kept
        const QString missing = dir.filePath("none.TRT");
        // The hook stands in for the file dialog. It records the filter it is asked with and
        // answers with a path that does not exist.
        corvessa::setFileDialogHook([&](corvessa::FileDialogKind, const QString& filter, const QString&) {
            lastFilter_ = filter;
            return missing;
        });
        w.command(TutorCommand::LoadTruthTable)->trigger();
        // Removing the hook again means later code gets the real file dialog.
        corvessa::setFileDialogHook({});
        QCOMPARE(lastFilter_, QStringLiteral("Truth Tables (*.TRT)|*.TRT"));
        QCOMPARE(messages_.last(), "File " + missing + " Could not be assigned.");
    }

    void loadingDuringTheLoopPhaseRedoesIt() {
        QTemporaryDir dir;
        const QString corners = dir.filePath("corners.TRT");
        // The file has no last line after the codes, and it still loads without moving the walk
        // back to step zero.
        writeFile(corners, "BOOLEAN TRUTH TABLE\r\n4\r\n1010000010100000\r\n");
        corvessa::THelpWin hint;
        TKMapWin w(codes("1101X1100X11000X"), true, false, &hint);
        // This walks well into the loop phase; the assertion only needs step 21 or later.
        for (int i = 0; i < 22; ++i) w.NextScreen();
        QVERIFY(w.tutor().step() >= 21);
        w.OpenFile(corners);
        // Loading during the loop phase goes back to step 19, with one loop for the corner table.
        QCOMPARE(w.tutor().step(), 19);
        QCOMPARE(w.tutor().loopCount(), 1);
    }

    void quineMcCluskeyFinishKeepsStepZero() {
        corvessa::THelpWin hint;
        TQCWin w({}, false, true, &hint);
        QTest::keyClicks(w.pictureWidget(), "11");
        w.finishButton()->click();
        // Unlike the Karnaugh tutor, the Quine-McCluskey tutor stays at step 0 after finishing,
        // and only "Next" reaches step 1.
        QCOMPARE(w.tutor().step(), 0);
        QCOMPARE(hint.text(),
                 QStringLiteral(
                     "Now that a Truth Table has been obtained, the Prime List table is then determined. "));
        w.NextScreen();
        QCOMPARE(w.tutor().step(), 1);
        QVERIFY(!w.picture().isNull());
    }

private:
    static void writeFile(const QString& path, const QByteArray& bytes) {
        QFile f(path);
        // QVERIFY here returns only from this helper; the failure is recorded, and the calling
        // test carries on.
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    // Filled by the MessageCollector while it is alive, so message boxes are collected here.
    QStringList messages_;
    // Set by the file-dialog hook in loadingFiles.
    QString lastFilter_;
};

QTEST_MAIN(TutorWinTest)
#include "tutor_win_test.moc"
