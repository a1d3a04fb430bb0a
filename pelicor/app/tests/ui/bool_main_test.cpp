// The Evaluator's main window as a frame: new documents and their counter, opening by extension,
// the menus of the active document, closing, settings and the selection dialog. The document windows
// here are small stand-ins made by the test; the real ones have tests of their own.

#include "pelicor/app/ui/bool_main.h"
#include "common/model/ini_file.h"
#include "common/ui/help_win.h"
#include "common/ui/messages.h"
#include "pelicor/app/ui/select_dlg.h"
#include "pelicor/circuit/ui/circuit_win.h"
#include "pelicor/circuit/ui/trace_win.h"
#include "pelicor/views/ui/document_win.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace pelicor;

namespace {

// A document window with one menu of its own and a "&File" menu, that can refuse to close.
class TestDoc : public TDocumentWin {
public:
    // The menus are built with TDocumentWin's helpers, so "&File" has the same New, Open, Close
    // and Exit items a real document has. The extra "&Solve" menu makes the merge visible in the
    // menu bar.
    explicit TestDoc(const DocumentRequest& r) : request(r) {
        setWindowTitle(QString::fromStdString(r.caption));
        QMenu* file = addMenu("&File");
        addNewMenu(file);
        addOpenItem(file);
        addCloseItems(file);
        addExitItem(file);
        addMenu("&Solve");
    }
    // Tests set mayClose to false to make this window refuse closing.
    bool queryClose() override { return mayClose; }
    int firstHintTopic() const override { return request.kind == DocumentKind::TruthTable ? 29 : -1; }
    DocumentRequest request;
    bool mayClose = true;
};

// Returns the titles in order, with their & marks as written.
QStringList menuTitles(QMenuBar* bar) {
    QStringList out;
    for (QAction* a : bar->actions()) out << a->text();
    return out;
}

}  // namespace

class BoolMainTest : public QObject {
    Q_OBJECT
private slots:
    // Each test gets a fresh settings directory through CORVESSA_INI_DIR, where
    // settingsAreReadAndWritten later reads the file back, and an empty message list.
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        qputenv("CORVESSA_INI_DIR", dir_->path().toUtf8());
        messages_.clear();
    }

    void newDocumentsShareOneCounter() {
        TBoolMain w;
        w.setDocumentFactory([](const DocumentRequest& r) { return new TestDoc(r); });
        w.newDocument(DocumentKind::Circuit);
        w.newDocument(DocumentKind::Equation);
        // The menu command shares the counter with newDocument, so the third document gets number
        // 2.
        w.command(MainCommand::NewTruthTable)->trigger();
        QStringList captions;
        for (TDocumentWin* d : w.documents()) captions << d->windowTitle();
        QCOMPARE(captions,
                 (QStringList{"Circuit: Noname0.CIR", "Equation: Noname1.EQU", "Truth Table: Noname2.TRT"}));
        QCOMPARE(w.helpWin()->topic(), 29);  // the truth-table window points the hint window at its topic
        // After the counter is set to 100, the caption has no number: "Noname.MUX".
        w.setDocumentCounter(100);
        QCOMPARE(w.newDocument(DocumentKind::Multiplexer)->windowTitle(), QString("Multiplexer: Noname.MUX"));
    }

    void openingGoesByTheExtension() {
        TBoolMain w;
        QList<DocumentRequest> made;
        w.setDocumentFactory([&made](const DocumentRequest& r) {
            made << r;
            return new TestDoc(r);
        });
        const corvessa::MessageCollector collect(messages_);
        // .MUX is not an extension planOpen accepts, so only the error message appears and the
        // factory is never called.
        w.openDocument("/x/a.MUX");
        QCOMPARE(messages_, QStringList{"Unknown file type: /x/a.MUX"});
        QVERIFY(made.isEmpty());
        messages_.clear();
        // The PLA note comes first; then a truth-table window is made with the ImportPla source
        // and the truth-table caption.
        w.openDocument("/x/b.pla");
        QCOMPARE(messages_.size(), 1);
        QVERIFY(
            messages_[0].startsWith("Note: PLA file will be loaded and converted to a Corvessa TruthTable."));
        QCOMPARE(made.size(), 1);
        QCOMPARE(made[0].source, DocumentRequest::Source::ImportPla);
        QCOMPARE(made[0].caption, std::string("Truth Table: /x/b.pla"));
        w.openDocument("/x/c.equ");
        QCOMPARE(made[1].kind, DocumentKind::Equation);
        QCOMPARE(made[1].source, DocumentRequest::Source::Open);
        QCOMPARE(made[1].path, std::string("/x/c.equ"));
    }

    void theActiveDocumentsMenusLead() {
        TBoolMain w;
        w.setDocumentFactory([](const DocumentRequest& r) { return new TestDoc(r); });
        QCOMPARE(menuTitles(w.menuBar()), (QStringList{"&File", "&Window", "&Options", "&Help"}));
        TDocumentWin* doc = w.newDocument(DocumentKind::TruthTable);
        QCOMPARE(menuTitles(w.menuBar()), (QStringList{"&File", "&Solve", "&Window", "&Options", "&Help"}));
        // Pointer equality: the bar's first menu is the document's own "&File" menu object.
        QVERIFY(w.menuBar()->actions().first()->menu() == doc->menus().first());
        // A document's "&New" and "&Open..." go to the main window.
        doc->menus().first()->actions().first()->menu()->actions().at(1)->trigger();  // "New &Equation"
        QCOMPARE(w.documents().size(), 2);
        QCOMPARE(w.documents().last()->windowTitle(), QString("Equation: Noname1.EQU"));
        // With every document closed the main window's menus are back.
        QVERIFY(w.closeAll());
        QApplication::processEvents();
        QTRY_COMPARE(menuTitles(w.menuBar()), (QStringList{"&File", "&Window", "&Options", "&Help"}));
    }

    void closeAllStopsAtADocumentThatStays() {
        TBoolMain w;
        w.setDocumentFactory([](const DocumentRequest& r) { return new TestDoc(r); });
        w.newDocument(DocumentKind::Circuit);
        auto* keep = static_cast<TestDoc*>(w.newDocument(DocumentKind::Equation));
        keep->mayClose = false;
        // closeAll stops at the refusing document: the circuit is gone and the equation stays.
        QVERIFY(!w.closeAll());
        QCOMPARE(w.documents().size(), 1);
        QCOMPARE(w.documents().first(), keep);
        QVERIFY(!w.close());  // leaving the program asks it too
        keep->mayClose = true;
        QVERIFY(w.close());
    }

    void settingsAreReadAndWritten() {
        {
            // The ini file is written before the window exists, so the window reads it when it is
            // constructed; the unrelated "Vantrel" key checks that saving keeps other sections.
            corvessa::IniFile ini(QDir(dir_->path()).filePath("Quillon.ini").toStdString());
            ini.writeBool("Options", "ShowHelp", false);
            ini.writeBool("Options", "MaxWindows", true);
            ini.writeString("Vantrel", "Speed", "3");
            QCOMPARE(ini.save(), std::string());
        }
        {
            TBoolMain w;
            // ShowHelp=false leaves both hint commands unchecked, while the missing DrawGrid key
            // takes its default, true.
            QVERIFY(!w.command(MainCommand::ShowHint)->isChecked());
            QVERIFY(!w.command(MainCommand::ShowHintOnStart)->isChecked());
            QVERIFY(w.command(MainCommand::DrawGrid)->isChecked());
            QVERIFY(w.command(MainCommand::MaximizeWindows)->isChecked());
            w.setDocumentFactory([](const DocumentRequest& r) { return new TestDoc(r); });
            w.show();
            QTimer::singleShot(0, [] {});
            w.newDocument(DocumentKind::Circuit);
            // MaxWindows=true makes a new sub-window open maximized.
            QVERIFY(w.mdiArea()->subWindowList().first()->isMaximized());
            // These triggers turn the grid off and hint-on-start on; closing then writes the
            // settings back.
            w.command(MainCommand::DrawGrid)->trigger();
            w.command(MainCommand::ShowHintOnStart)->trigger();
            QVERIFY(w.close());
        }
        corvessa::IniFile back(QDir(dir_->path()).filePath("Quillon.ini").toStdString());
        QVERIFY(back.load());
        // ShowHelp is now true from the toggle, DrawGrid is false, and MaxWindows is unchanged.
        QVERIFY(back.readBool("Options", "ShowHelp", false));
        QVERIFY(!back.readBool("Options", "DrawGrid", true));
        QVERIFY(back.readBool("Options", "MaxWindows", false));
        QCOMPARE(back.readString("Vantrel", "Speed", ""), std::string("3"));  // another program's key stays
    }

    void theSelectionDialogIsOneChoice() {
        TNewCircFunTab d;
        QCOMPARE(d.windowTitle(), QString("Select the Pelicor Operation"));
        // NewSchematic is the starting choice; checking another button clears the previous one, so
        // choice() reports exactly one.
        QCOMPARE(d.choice(), TNewCircFunTab::Choice::NewSchematic);
        d.button(TNewCircFunTab::Choice::LoadFile)->setChecked(true);
        QVERIFY(!d.button(TNewCircFunTab::Choice::NewSchematic)->isChecked());
        QCOMPARE(d.choice(), TNewCircFunTab::Choice::LoadFile);
        d.button(TNewCircFunTab::Choice::NewTruthTable)->setChecked(true);
        QVERIFY(!d.button(TNewCircFunTab::Choice::LoadFile)->isChecked());
        QCOMPARE(d.choice(), TNewCircFunTab::Choice::NewTruthTable);
    }

    void theMainWindowLooksRight() {
        TBoolMain w;
        w.setDocumentFactory([](const DocumentRequest& r) { return new TestDoc(r); });
        w.resize(1000, 700);
        w.newDocument(DocumentKind::Circuit);
        w.newDocument(DocumentKind::Equation);
        w.newDocument(DocumentKind::TruthTable);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.command(MainCommand::TileVertical)->trigger();
        // A screenshot is saved only when PELICOR_SCREENSHOT_DIR is set; the width check below
        // runs either way.
        const QString dir = qEnvironmentVariable("PELICOR_SCREENSHOT_DIR");
        if (!dir.isEmpty()) QVERIFY(w.grab().save(QDir(dir).filePath("main_three_documents_tiled.png")));
        const QSize client = w.mdiArea()->viewport()->size();
        // Vertical tiling gives each of the three sub-windows a third of the viewport width, with
        // one pixel allowed for rounding.
        for (QMdiSubWindow* sub : w.mdiArea()->subWindowList())
            QVERIFY(qAbs(sub->width() - client.width() / 3) <= 1);
    }

    void threeRealDocumentsTiled() {
        // The Evaluator's own windows in its frame: each opens with its menus merged and its caption.
        TBoolMain w;
        w.resize(1200, 800);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // With no factory set, the main window makes its real windows, so the truth table's own
        // menus, such as "&Variables", are merged in.
        TDocumentWin* table = w.newDocument(DocumentKind::TruthTable);
        QVERIFY(table);
        QCOMPARE(menuTitles(w.menuBar()).first(), QString("&File"));
        QVERIFY(menuTitles(w.menuBar()).contains("&Variables"));
        TDocumentWin* equation = w.newDocument(DocumentKind::Equation);
        QVERIFY(equation);
        TDocumentWin* mux = w.newDocument(DocumentKind::Multiplexer);
        QVERIFY(mux);
        // The MUX is the third new document, so it gets number 2.
        QCOMPARE(mux->windowTitle(), QString("Multiplexer: Noname2.MUX"));
        w.command(MainCommand::TileVertical)->trigger();
        QTest::qWait(50);
        const QString dir = qEnvironmentVariable("PELICOR_SCREENSHOT_DIR");
        if (!dir.isEmpty()) QVERIFY(w.grab().save(QDir(dir).filePath("main_three_real_documents_tiled.png")));
        QVERIFY(w.closeAll());
    }

    void aCircuitWindowOpensItsTracerInTheFrame() {
        const corvessa::MessageCollector boxes(messages_);
        TBoolMain w;
        w.resize(1200, 800);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QString path = dir_->filePath("nand.CIR");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // A one-gate circuit in the circuit file format, opened through openDocument by its .CIR
        // extension.
        f.write(
            "BOOLEAN CIRCUIT\r\n     1\r\n"
            "     5   100   200     0     0     1     2     0     0    12     3\r\n"
            "     3\r\n     2     1   140    65   240    65\r\n     2     1   100    75   240    75\r\n"
            "     3   500   309    80   309   300   690   300\r\n     1     3\r\n    34    14\r\n");
        f.close();
        w.openDocument(path);
        auto* circuit = qobject_cast<TCircuitWin*>(w.activeDocument());
        QVERIFY(circuit);
        QCOMPARE(circuit->windowTitle(), "Circuit: " + path);
        // The circuit window sends the hint window to topic 3; the tracer later sends it to 47.
        QCOMPARE(w.helpWin()->topic(), 3);
        // Trace opens a second document in the same frame; that document becomes active, with its
        // caption built from the circuit's path.
        circuit->command(CircuitCommand::Trace)->trigger();
        QCOMPARE(w.documents().size(), 2);
        auto* tracer = qobject_cast<TTraceWin*>(w.activeDocument());
        QVERIFY(tracer);
        QCOMPARE(w.mdiArea()->activeSubWindow()->windowTitle(), "Logic Tracer: " + path);
        QCOMPARE(w.helpWin()->topic(), 47);
        // The tracer's menus now lead the menu bar, ahead of the main window's own.
        QCOMPARE(menuTitles(w.menuBar()),
                 (QStringList{"&File", "&Edit", "Sca&le", "&Solve", "&Window", "&Options", "&Help"}));
        w.command(MainCommand::TileVertical)->trigger();
        QTest::qWait(50);
        const QString dir = qEnvironmentVariable("PELICOR_SCREENSHOT_DIR");
        if (!dir.isEmpty()) QVERIFY(w.grab().save(QDir(dir).filePath("main_circuit_and_tracer.png")));
        // The grid option reaches the circuit window.
        w.command(MainCommand::DrawGrid)->trigger();
        // After the toggle, the circuit window's grid matches the main window's setting.
        QCOMPARE(circuit->look().grid, w.settings().drawGrid);
        QVERIFY(w.closeAll());
        // No message box was raised during the whole run.
        QVERIFY(messages_.isEmpty());
    }

private:
    std::unique_ptr<QTemporaryDir> dir_;
    QStringList messages_;
};

QTEST_MAIN(BoolMainTest)
#include "bool_main_test.moc"
