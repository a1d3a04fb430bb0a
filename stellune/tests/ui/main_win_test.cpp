// The workspace window on the offscreen platform: a user's whole path from a new table to a saved
// equation, the minimiser's failure paths with stand-in programs, and the window's own rules.

#include "stellune/ui/main_win.h"
#include "common/ui/help_win.h"
#include "common/ui/name_box.h"
#include "stellune/model/minimise_run.h"
#include "stellune/tests/ui/ui_test_support.h"
#include "stellune/ui/alt_var_q_dlg.h"
#include "stellune/ui/equ_win.h"
#include "stellune/ui/status_dlg.h"

#include <QClipboard>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

using namespace stellune;
using namespace stellune::testing;

namespace {

// The window as a test starts it: shown, with the hint window off.
std::unique_ptr<TMainWin> startWindow() {
    auto w = std::make_unique<TMainWin>();
    w->setHintShown(false);
    w->show();
    return w;
}

void typeKeys(QWidget* view, const QString& keys) {
    for (const QChar c : keys) QTest::keyClick(view, c.toLatin1());
}

QPoint cellCentre(TMainWin& w, int column, int line) {
    TableCursor probe;
    probe.init(w.workspace().table().rowCount, line + 1);
    probe.setColumn(column);
    for (int i = 0; i < line; ++i) probe.down();
    const corvessa::Rect f = cursorFrame(probe, w.workspace().table().inputCount, w.units());
    return {(f.left + f.right) / 2, (f.top + f.bottom) / 2};
}

QString columnOf(const MultiTruthTable& t, int output) {
    QString s;
    for (int r = 0; r < t.rowCount; ++r) s += QChar('0' + t.value(output, r));
    return s;
}

// Every printed sum of products gives the table's value on every row that is not a don't care.
void verifyResult(const MultiTruthTable& t, const std::vector<PlaTerm>& terms) {
    const std::vector<std::string> lines = resultLines(terms, t);
    QCOMPARE(int(lines.size()), t.outputCount);
    std::string names(t.inputNames.begin(), t.inputNames.begin() + t.inputCount);
    for (int k = 1; k <= t.outputCount; ++k) {
        const std::string sum = lines[std::size_t(k - 1)].substr(4);
        for (int r = 0; r < t.rowCount; ++r) {
            const int v = t.value(k, r);
            if (v == 3) continue;
            QVERIFY2(evaluateSum(sum, unsigned(r), names) == (v == 1), lines[std::size_t(k - 1)].c_str());
        }
    }
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

}  // namespace

class MainWinTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        qputenv("CORVESSA_INI_DIR", dir_.path().toLocal8Bit());
        TMainWin::setTextEditorHook([](const QString&) { return true; });
    }

    void aUsersPathFromANewTableToASavedEquation() {
        if (!QFileInfo(realMinimiserFolder() + "/torvex").isExecutable()) QSKIP("the minimiser is not built");
        const MinimiserFolder minimiser(realMinimiserFolder());
        Answers answers;
        auto w = startWindow();
        Workspace& ws = w->workspace();
        QWidget* view = w->view();
        QCOMPARE(w->windowTitle(), QString("Stellune"));

        // Six inputs and three outputs, the first output named Q.
        onModal<TAltVarQDlg>([](TAltVarQDlg* d) {
            for (int i = 0; i < 2; ++i) d->inputCountBox()->stepUp();
            for (int i = 0; i < 3; ++i) d->outputCountBox()->stepUp();
            d->outputCountBox()->stepDown();
            // F is input 6's name: OK refuses it, with the pair's message, until the output is renamed.
            QTest::keyClick(d->outputBox(1), 'f');
            QCOMPARE(d->outputBox(1)->name(), 'F');
            QVERIFY(d->outputBox(1)->duplicate());
            d->accept();
            QVERIFY(d->isVisible());
            QTest::keyClick(d->outputBox(1), 'q');
            QVERIFY(!d->outputBox(1)->duplicate());
            d->accept();
        });
        w->mnVariablesClick();
        QCOMPARE(ws.table().inputCount, 6);
        QCOMPARE(ws.table().outputCount, 3);
        QCOMPARE(ws.table().rowCount, 64);
        QCOMPARE(answers.take(),
                 QStringList{"Character [ F ] is currently used by Variable 6 and Variable 13"});
        QCOMPARE(ws.table().outputNames[0], 'Q');
        QVERIFY(w->verticalBar()->isEnabled());
        QCOMPARE(w->verticalBar()->maximum(), 64 - visibleTableLines(view->height(), w->units()));

        // Fills: output Q alternates; output Y all ones (asked first, as the table is modified).
        QVERIFY(w->fillAction(MultiFill::Alternate)->isEnabled());
        w->fillAction(MultiFill::Alternate)->trigger();
        QCOMPARE(answers.take(), QStringList{"Do you wish to modify the outputs?"});
        QCOMPARE(columnOf(ws.table(), 1).left(4), QString("0101"));
        QTest::keyClick(view, Qt::Key_Right);
        QCOMPARE(ws.cursor().column(), 2);
        answers.answer = QMessageBox::No;
        w->fillAction(MultiFill::Ones)->trigger();
        QCOMPARE(ws.table().value(2, 0), 0);  // "No" cancels the fill
        answers.answer = QMessageBox::Yes;
        w->fillAction(MultiFill::Ones)->trigger();
        QCOMPARE(ws.table().value(2, 63), 1);
        QCOMPARE(ws.cursor().column(), 1);
        answers.take();

        // Typing in output X: a click on its cell of line 2, then 1, 0, X and a blank.
        QTest::mouseClick(view, Qt::LeftButton, {}, cellCentre(*w, 3, 2));
        QCOMPARE(ws.cursor().column(), 3);
        QCOMPARE(ws.cursor().row(), 2);
        typeKeys(view, "10x ");
        QCOMPARE(columnOf(ws.table(), 3).left(8), QString("00103100"));
        QCOMPARE(ws.cursor().row(), 6);
        QCOMPARE(w->modifiedLabel()->text(), QString("Modified"));

        // Save as a PLA file.
        const QString pla = dir_.filePath("path.PLA");
        answers.path = pla;
        QVERIFY(w->mnSaveClick());
        QCOMPARE(w->windowTitle(), "Stellune: " + pla);
        QCOMPARE(fileBytes(pla), QByteArray::fromStdString(multiPlaText(ws.table())));
        QCOMPARE(w->modifiedLabel()->text(), QString());
        QVERIFY(w->command(Command::ListSaved)->isEnabled());

        // Minimise: one tab per output, the AND view of the first.
        const MultiTruthTable table = ws.table();
        w->mnMinEspClick();
        QCOMPARE(answers.take(), QStringList());
        QVERIFY(ws.hasResult());
        verifyResult(table, ws.result());
        QCOMPARE(ws.view(), WorkspaceView::AndCircuit);
        QVERIFY(w->tabBar()->isVisible());
        QCOMPARE(w->tabBar()->count(), 3);
        QCOMPARE(w->tabBar()->tabText(0), QString("OUTPUT Q"));
        QCOMPARE(w->tabBar()->tabText(2), QString("OUTPUT X"));
        QVERIFY(w->equationPanel()->isVisible());
        QVERIFY(w->command(Command::ShowAndCircuit)->isChecked());
        QVERIFY(w->toolButton("Show NAND Circuit")->isEnabled());
        QVERIFY(QFile::exists(dir_.filePath("path.OUT")));
        const QImage first = w->picture();
        w->tabBar()->setCurrentIndex(1);
        QCOMPARE(ws.shownOutput(), 1);
        QCOMPARE(ws.circuit().outputName, 'Y');
        QVERIFY(w->picture() != first);
        w->toolButton("Show NAND Circuit")->click();
        QCOMPARE(ws.view(), WorkspaceView::NandCircuit);
        QVERIFY(w->command(Command::ShowNandCircuit)->isChecked());
        QVERIFY(!w->command(Command::EnterFunction)->isEnabled());
        const QImage copy = w->completeOutputPicture();
        QVERIFY(!copy.isNull());

        // Reopen the saved table: the same values, the table view, no result.
        ws.table().clearTruth();
        ws.table().modified = false;
        answers.path = pla;
        w->mnOpenClick();
        QCOMPARE(answers.take(), QStringList());
        QCOMPARE(ws.view(), WorkspaceView::Table);
        QVERIFY(!ws.hasResult());
        QVERIFY(!w->tabBar()->isVisible());
        for (int k = 1; k <= 3; ++k) QCOMPARE(columnOf(ws.table(), k), columnOf(table, k));
        QCOMPARE(w->windowTitle(), "Stellune: " + pla);

        // Import a truth-table file: the note first, then an unnamed one-output table.
        const QString trt = dir_.filePath("four.TRT");
        writeFile(trt, "BOOLEAN TRUTH TABLE\r\n4\r\n0110100110010113\r\nABCDZ\r\n");
        answers.path = trt;
        w->mnOpenClick();
        QCOMPARE(answers.take(), QStringList{QString::fromLatin1(kTrtImportNote)});
        QCOMPARE(w->windowTitle(), QString("Stellune"));
        QCOMPARE(ws.table().outputCount, 1);
        QCOMPARE(columnOf(ws.table(), 1), QString("0110100110010113"));

        // Enter an equation, saving its terms as a .TQV file on the way.
        const QString tqv = dir_.filePath("terms.TQV");
        answers.path = tqv;
        onModal<TEquWin>([](TEquWin* d) {
            QTest::keyClick(d->picture(), Qt::Key_A);
            QTest::keyClick(d->picture(), Qt::Key_B);
            QTest::keyClick(d->picture(), Qt::Key_Plus);
            QTest::keyClick(d->picture(), Qt::Key_Minus);
            QTest::keyClick(d->picture(), Qt::Key_C);
            QCOMPARE(d->entry().terms().terms, (std::vector<std::string>{"AB", "c"}));
            d->button("Save")->click();
            d->button("Ok")->click();
        });
        w->mnEnterFunctionClick();
        QCOMPARE(fileBytes(tqv), QByteArray("Stellune Equation\r\n2\r\nAB\r\nc\r\n"));
        QCOMPARE(ws.table().inputCount, 3);
        QCOMPARE(columnOf(ws.table(), 1), QString("11110001"));
        QCOMPARE(ws.view(), WorkspaceView::Table);

        // Load the .TQV file in the dialog again and take it.
        onModal<TEquWin>([](TEquWin* d) {
            QTest::keyClick(d->picture(), Qt::Key_L);
            d->button("Open")->click();
            QCOMPARE(d->entry().terms().terms, (std::vector<std::string>{"AB", "c"}));
            d->button("Ok")->click();
        });
        answers.answer = QMessageBox::No;  // the table is modified: not saved
        w->mnEnterFunctionClick();
        QCOMPARE(answers.take(), QStringList{QString(kSaveQuestion)});
        QCOMPARE(ws.table().inputCount, 3);
        QCOMPARE(columnOf(ws.table(), 1), QString("11110001"));
        w->workspace().table().modified = false;
    }

    // Documents named on the command line or handed over by a second start: a PLA file opens as
    // "&Open ..." opens it, a .TQV file in the equation dialog as its "Open" loads it.
    void documentsFromOutside() {
        Answers answers;
        auto w = startWindow();
        Workspace& ws = w->workspace();
        const QString pla = dir_.filePath("handed.pla");
        writeFile(pla, ".i 2\r\n.o 1\r\n.p 4\r\n00 0\r\n01 1\r\n10 1\r\n11 0\r\n.e\r\n");
        w->openDocument(pla);
        QCOMPARE(answers.take(), QStringList{});
        QCOMPARE(ws.table().inputCount, 2);
        QCOMPARE(columnOf(ws.table(), 1), QString("0110"));

        const QString tqv = dir_.filePath("handed.tqv");
        writeFile(tqv, "Stellune Equation\r\n2\r\nAB\r\nc\r\n");
        QStringList loaded;
        onModal<TEquWin>([&loaded](TEquWin* d) {
            // The terms arrive once the dialog is up.
            QTRY_COMPARE(int(d->entry().terms().terms.size()), 2);
            for (const std::string& t : d->entry().terms().terms) loaded << QString::fromStdString(t);
            d->button("Ok")->click();
        });
        w->openDocument(tqv);
        QCOMPARE(loaded, (QStringList{"AB", "c"}));
        QCOMPARE(ws.table().inputCount, 3);
        QCOMPARE(columnOf(ws.table(), 1), QString("11110001"));

        // The table the equation made is not saved yet: the question comes first, as the menu's
        // command asks it. A wrong .TQV file then gets the dialog's own message and no terms.
        const QString wrong = dir_.filePath("wrong.TQV");
        writeFile(wrong, "Not an equation\r\n1\r\nA\r\n");
        answers.answer = QMessageBox::No;
        const QStringList told{QString(kSaveQuestion), QString(kTqvFormatError)};
        onModal<TEquWin>([&answers, told](TEquWin* d) {
            QTRY_COMPARE(answers.messages, told);
            QCOMPARE(int(d->entry().terms().terms.size()), 0);
            d->reject();
        });
        w->openDocument(wrong);
        QCOMPARE(answers.take(), told);
        QCOMPARE(ws.table().inputCount, 3);
        w->workspace().table().modified = false;
    }

    void minimiserFailures_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("message");
        QTest::newRow("never ends") << QByteArray("exec sleep 60")
                                    << "Espresso Library \"TORVEX.EXE\" Timed Out.";
        QTest::newRow("writes nothing") << QByteArray("exit 0") << "File does NOT exists: %OUT%";
        QTest::newRow("writes a wrong .i")
            << QByteArray("printf '.i 9\\r\\n.o 2\\r\\n.p 0\\r\\n.e\\r\\n' > \"$2\"")
            << "File %OUT% has incorrect format.\rError in read of number of inputs.";
        QTest::newRow("fails to start") << QByteArray() << "Espresso Library \"TORVEX.EXE\" NOT found.";
    }

    void minimiserFailures() {
        QFETCH(QByteArray, body);
        QFETCH(QString, message);
        QTemporaryDir scripts;
        const QString folder = body.isEmpty() ? scripts.path() : standInMinimiser(scripts, "stand-in", body);
        const MinimiserFolder minimiser(folder);
        Answers answers;
        auto w = startWindow();
        Workspace& ws = w->workspace();
        onModal<QInputDialog>([](QInputDialog* d) {
            QCOMPARE(d->windowTitle(), QString("Enter Time out Period"));
            QCOMPARE(d->labelText(), QString("Time (sec) = "));
            QCOMPARE(d->textValue(), QString("90"));
            d->setTextValue("1");
            d->accept();
        });
        w->mnTimeOutValClick();
        QCOMPARE(w->timeOut(), 1);

        // A named table, saved, with a high in each output.
        const QString pla = dir_.filePath("fail.PLA");
        ws.table().outputCount = 2;
        ws.table().setValue(1, 3, 1);
        ws.table().setValue(2, 5, 1);
        ws.table().setValue(2, 6, 3);
        answers.path = pla;
        QVERIFY(w->mnSaveAsClick());
        const MultiTruthTable before = ws.table();
        // A stale result of an earlier run is removed before this one.
        writeFile(dir_.filePath("fail.OUT"), "stale");

        QStringList countdowns;
        bool disabled = false, busy = true;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (TStatusDlg* s = w->statusDlg()) {
                if (countdowns.isEmpty() || countdowns.last() != s->countdown()) countdowns << s->countdown();
                disabled = disabled || !w->isEnabled();
                busy = busy && ws.view() == WorkspaceView::Busy;
            }
        });
        watch.start(20);
        w->mnMinEspClick();
        watch.stop();

        message.replace("%OUT%", dir_.filePath("fail.OUT"));
        QCOMPARE(answers.take(), QStringList{message});
        QVERIFY(w->isEnabled());
        QVERIFY(!w->statusDlg());
        QCOMPARE(ws.view(), WorkspaceView::Table);
        QVERIFY(!ws.hasResult());
        QVERIFY(!w->command(Command::ShowAndCircuit)->isEnabled());
        QCOMPARE(ws.table().values, before.values);
        QCOMPARE(ws.table().inputCount, before.inputCount);
        QCOMPARE(ws.table().outputCount, before.outputCount);
        QCOMPARE(ws.table().fileName, before.fileName);
        QCOMPARE(fileBytes(pla), QByteArray::fromStdString(multiPlaText(before)));
        QVERIFY(busy);
        if (QTest::currentDataTag() == QByteArray("never ends")) {
            // The window stays painted and its status box counts down, while nothing can be used.
            QCOMPARE(countdowns.mid(0, 2), (QStringList{"Time out in: 1 s", "Time out in: 0 s"}));
            QVERIFY(disabled);
        }
        if (QTest::currentDataTag() == QByteArray("writes nothing"))
            QVERIFY(!QFile::exists(dir_.filePath("fail.OUT")));
    }

    void anUnnamedTableLeavesNoFilesAndStaysUnnamed() {
        QTemporaryDir scripts;
        for (const QByteArray& body :
             {QByteArray("sleep 0.3; exit 0"),
              QByteArray(
                  "sleep 0.3; printf '.i 4\\r\\n.o 1\\r\\n.p 1\\r\\n11-- 1\\r\\n.e\\r\\n' > \"$2\"")}) {
            const MinimiserFolder minimiser(
                standInMinimiser(scripts, "s" + QString::number(body.size()), body));
            Answers answers;
            auto w = startWindow();
            Workspace& ws = w->workspace();
            ws.table().setValue(1, 12, 1);
            ws.table().modified = true;
            QString seenPla;
            QTimer watch;
            QObject::connect(&watch, &QTimer::timeout, [&] {
                if (w->statusDlg()) seenPla = QString::fromStdString(ws.table().fileName);
            });
            watch.start(5);
            w->mnMinEspClick();
            watch.stop();
            QVERIFY(ws.table().fileName.empty());
            QVERIFY(ws.table().modified);
            QCOMPARE(w->windowTitle(), QString("Stellune"));
            QVERIFY(QFileInfo(seenPla).fileName().startsWith("PLA"));
            QVERIFY(seenPla.endsWith(".tmp"));
            QVERIFY(!QFile::exists(seenPla));
            QVERIFY(!QDir(QFileInfo(seenPla).path()).exists());
            if (body.endsWith("exit 0")) {
                QCOMPARE(answers.take().size(), 1);
            } else {
                QCOMPARE(answers.take(), QStringList());
                QVERIFY(ws.hasResult());
                QCOMPARE(resultLines(ws.result(), ws.table()), (std::vector<std::string>{"Z = D*C"}));
            }
            ws.table().modified = false;
        }
    }

    void noHighsNeedNoRun() {
        const MinimiserFolder minimiser("/nonexistent");
        Answers answers;
        auto w = startWindow();
        Workspace& ws = w->workspace();
        ws.table().outputCount = 2;
        ws.table().setValue(1, 0, 3);
        w->mnMinEspClick();
        QCOMPARE(answers.take(), QStringList{QString::fromLatin1(kNoHighsMessage)});
        QCOMPARE(ws.view(), WorkspaceView::AndCircuit);
        QCOMPARE(w->tabBar()->count(), 2);
        QCOMPARE(ws.termsOfOutput(0), 0);
        QCOMPARE(ws.termsOfOutput(1), 0);
        QVERIFY(ws.table().fileName.empty());
    }

    void savePromptAndClosing() {
        Answers answers;
        auto w = startWindow();
        QTest::keyClick(w->view(), '1');
        // Cancel keeps the table; No drops it.
        answers.answer = QMessageBox::Cancel;
        w->mnNewClick();
        QCOMPARE(answers.take(), QStringList{QString(kSaveQuestion)});
        QCOMPARE(w->workspace().table().value(1, 0), 1);
        answers.answer = QMessageBox::No;
        w->mnNewClick();
        QCOMPARE(w->workspace().table().value(1, 0), 0);
        answers.take();
        // A table without unsaved changes closes without a question, and the settings are written.
        QVERIFY(w->close());
        QCOMPARE(answers.take(), QStringList());
        const QByteArray ini = fileBytes(dir_.filePath("Quillon.ini"));
        QVERIFY2(ini.contains("[Espresso]") && ini.contains("TimeOut=90") && ini.contains("ShowHelp=1"),
                 ini.constData());
    }

    void tableViewRules() {
        Answers answers;
        auto w = startWindow();
        Workspace& ws = w->workspace();
        // A name other than .PLA or .TRT reads nothing.
        ws.table().setValue(1, 1, 1);
        answers.path = dir_.filePath("other.txt");
        writeFile(answers.path, ".i 2\r\n.o 1\r\n.p 4\r\n00 1\r\n01 1\r\n10 1\r\n11 1\r\n");
        w->mnOpenClick();
        QCOMPARE(ws.view(), WorkspaceView::Table);
        QCOMPARE(ws.table().value(1, 0), 0);
        QCOMPARE(ws.table().value(1, 1), 1);
        answers.take();
        // The circuits cannot be shown without a result; the popup's fills only in the table view.
        w->toolButton("Show AND Circuit")->click();
        QCOMPARE(ws.view(), WorkspaceView::Table);
        QVERIFY(!w->toolButton("Show AND Circuit")->isChecked());
        // Twelve inputs: 4096 rows; a copy draws the first 512.
        ws.applyVariables(12, 2, ws.table().inputNames, ws.table().outputNames);
        w->mnShowTruthClick();
        QCOMPARE(w->verticalBar()->maximum(), 4096 - visibleTableLines(w->view()->height(), w->units()));
        QCOMPARE(w->verticalBar()->pageStep(), 8);
        const QImage whole = w->completeOutputPicture();
        QCOMPARE(whole.height(), 514 * w->units().h);
        // The copies: the PLA text, and the display region without the tool strip's 29 pixels.
        w->mnCopyTextClick();
        QCOMPARE(QApplication::clipboard()->text(), QString::fromStdString(multiPlaText(ws.table())));
        w->mnCopyDisplayClick();
        QCOMPARE(QApplication::clipboard()->image().height(), w->picture().height() - 29);
        // The vertical bar scrolls the rows; the cursor keeps its line.
        w->verticalBar()->setValue(100);
        QCOMPARE(ws.cursor().top(), 100);
        // List: the hook stands for the text editor.
        QStringList listed;
        TMainWin::setTextEditorHook([&](const QString& p) {
            listed << p;
            return false;
        });
        answers.path = dir_.filePath("list.PLA");
        QVERIFY(w->mnSaveAsClick());
        w->mnListClick(1);
        QCOMPARE(listed, QStringList{answers.path});
        QCOMPARE(answers.take(),
                 QStringList{"No text editor could be started to list " + answers.path + "."});
        TMainWin::setTextEditorHook([](const QString&) { return true; });
    }
};

QTEST_MAIN(MainWinTest)
#include "main_win_test.moc"
