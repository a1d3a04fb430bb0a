// The main window: its menus, shortcuts and tool buttons with their exact texts, scales, the save
// offer and the open error, the settings keys and the start geometry, the keys, the pop-up menu,
// the enabling of copy and print, the copies on the clipboard, printing and the hint window.

#include "common/ui/help_win.h"
#include "common/ui/settings.h"
#include "lintrove/model/wir_file.h"
#include "lintrove/tests/sample_circuit.h"
#include "lintrove/tests/ui/ui_test_support.h"
#include "lintrove/ui/dialogs.h"

#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPdfWriter>
#include <QPrinter>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QToolButton>

using namespace lintrove;
using namespace lintrove::testing;

// init and cleanup run around every test function. Each test therefore starts with a fresh ini
// directory, no recorded messages, the answer No and an empty path.
class MainWinTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void menusShortcutsAndToolButtons();
    void scalesAndZoom();
    void saveOfferAndOpenErrors();
    void settingsAndGeometry();
    void keysAndThePopUpMenu();
    void copyPrintAndUndoEnabling();
    void clipboardAndPrinting();
    void hintWindowTopics();
    void documentFromTheCommandLine();

private:
    void writeSample(const QString& path);
    // Held by pointer so init can replace it for each test. The previous directory and its files
    // are removed when it is replaced.
    std::unique_ptr<QTemporaryDir> dir_;
    // The hook keeps referring to these three members. A test can change answer_ or path_ partway
    // through, and the next box or file dialog uses the new value.
    QStringList messages_;
    int answer_ = QMessageBox::No;
    QString path_;
};

void MainWinTest::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    // Settings are read from and written to this directory, so each window starts from default
    // options. settingsAndGeometry depends on that.
    qputenv("CORVESSA_INI_DIR", dir_->path().toUtf8());
    messages_.clear();
    answer_ = QMessageBox::No;
    path_.clear();
    hookBoxesAndDialogs(messages_, answer_, path_);
}

void MainWinTest::cleanup() {
    unhook();
}

void MainWinTest::writeSample(const QString& path) {
    // writeWirFile returns an empty string on success and the error text otherwise.
    QVERIFY(writeWirFile(path.toStdString(), testing::sampleCircuit()).empty());
}

void MainWinTest::menusShortcutsAndToolButtons() {
    TMainWin win;
    // An empty key string means no shortcut, since an empty QKeySequence prints as "".
    const std::vector<std::tuple<Command, const char*, const char*>> items = {
        {Command::New, "&New...", ""},
        {Command::Open, "&Open...", ""},
        {Command::Save, "&Save", "Ctrl+S"},
        {Command::SaveAs, "Save &As...", ""},
        {Command::Print, "&Print...", ""},
        {Command::PrinterSetup, "Printer Se&tup", ""},
        {Command::Undo, "&Undo last Change", "Ctrl+Z"},
        {Command::Redraw, "&Redraw", "Ctrl+R"},
        {Command::CopyBitmap, "&Copy Circuit as Bitmap", "Ctrl+C"},
        {Command::CopyMetafile, "&Copy Circuit as &Metafile", ""},
        {Command::ScaleTiny, "&Tiny", "F1"},
        {Command::ScaleSmall, "&Small", "F2"},
        {Command::ScaleNormal, "&Normal", "F3"},
        {Command::ScaleLarge, "&Large", "F4"},
        {Command::ScaleHuge, "&Huge", "F5"},
        {Command::DrawGrid, "Draw &Grid Lines", ""},
        {Command::DrawInternal, "Draw &Internal Schematics", "Ctrl+I"},
        {Command::ShowHintAtStart, "Show Hint &Window at Start", ""},
        {Command::HelpContents, "&Contents", ""},
        {Command::ShowHint, "Show &Hint", ""},
        {Command::About, "&About...", ""},
        {Command::EndConnector, "&End Connector - ESC", ""},
    };
    for (const auto& [id, caption, key] : items) {
        QAction* a = win.command(id);
        // Checked before use, so a missing command fails with its caption rather than
        // dereferencing null.
        QVERIFY2(a, caption);
        QCOMPARE(a->text(), QString(caption));
        QCOMPARE(a->shortcut().toString(), QString(key));
    }
    const std::vector<std::pair<Tool, const char*>> tools = {
        {Tool::Select, "Select Circuit Items"},           {Tool::Move, "Move Placed Items"},
        {Tool::Wire, "Connect Items with Wires"},         {Tool::Joiner, "Place a Wire Joiner"},
        {Tool::Terminal, "Places Input/Output Terminal"}, {Tool::Chip, "Places Digital Chips"},
        {Tool::Component, "Places Components"},           {Tool::Text, "Places Text"}};
    for (const auto& [tool, hint] : tools) QCOMPARE(win.toolButton(tool)->toolTip(), QString(hint));
    QCOMPARE(win.undoButton()->toolTip(), QString("Undo Last Change"));
    QCOMPARE(win.deleteButton()->toolTip(), QString("Deletes Placed Items"));
    QCOMPARE(win.zoomInButton()->toolTip(), QString("Zooms to Larger Size"));
    QCOMPARE(win.zoomOutButton()->toolTip(), QString("Zooms to Smaller Size"));
    // At start: the select tool down, undo and delete disabled, "Normal", the caption.
    QVERIFY(win.toolButton(Tool::Select)->isChecked());
    QVERIFY(!win.undoButton()->isEnabled());
    QVERIFY(!win.deleteButton()->isEnabled());
    QVERIFY(win.command(Command::ScaleNormal)->isChecked());
    QCOMPARE(win.windowTitle(), QString("Wiring Diagram"));
    // The scroll ranges at start: horizontal 0–200 in pages of 10, vertical 0–20 in pages of 5.
    QCOMPARE(win.horizontalBar()->maximum(), 200);
    QCOMPARE(win.horizontalBar()->pageStep(), 10);
    QCOMPARE(win.verticalBar()->maximum(), 20);
    QCOMPARE(win.verticalBar()->pageStep(), 5);
    QCOMPARE(win.selChipDlg()->windowTitle(), QString("Select Chip Type"));
    QCOMPARE(win.selCompDlg()->windowTitle(), QString("Select Component Type"));
    QCOMPARE(win.strgInDlg()->windowTitle(), QString("Enter the Text"));
}

// Zoom steps through the scale menu and stops at both ends. Normal is 7, one step in gives Large
// at 9, and further steps stay at Huge (11). Tiny is 3 and zooming out from it stays at 3.
void MainWinTest::scalesAndZoom() {
    TMainWin win;
    win.zoomInButton()->click();
    QCOMPARE(win.scale(), 9);
    QVERIFY(win.command(Command::ScaleLarge)->isChecked());
    win.zoomInButton()->click();
    win.zoomInButton()->click();
    QCOMPARE(win.scale(), 11);  // "Huge" stays "Huge"
    win.command(Command::ScaleTiny)->trigger();
    QCOMPARE(win.scale(), 3);
    win.zoomOutButton()->click();
    QCOMPARE(win.scale(), 3);
    // New returns to "Normal" with the scroll bars at 0.
    win.horizontalBar()->setValue(40);
    win.command(Command::New)->trigger();
    QCOMPARE(win.scale(), 7);
    QVERIFY(win.command(Command::ScaleNormal)->isChecked());
    QCOMPARE(win.horizontalBar()->value(), 0);
    QCOMPARE(win.editor().view().scrollX, 0);
}

void MainWinTest::saveOfferAndOpenErrors() {
    TMainWin win;
    win.document().edit() = testing::sampleCircuit();
    win.document().setModified();
    // New asks with Yes and No; No drops the diagram.
    win.command(Command::New)->trigger();
    // The prompt's text contains a "\r" line break, and the comparison needs it exactly.
    QCOMPARE(messages_, QStringList{"File is not Saved.\rDo you wish to Save Changes?"});
    QVERIFY(win.document().diagram().empty());
    // A dropped diagram is not just emptied: its ground and chip rows return to 35 and 14.
    QCOMPARE(win.document().diagram().gndRow, 35);
    QCOMPARE(win.document().diagram().chipRow, 14);

    // Open of a file that does not read: its message in an error box, an empty diagram.
    const QString bad = dir_->filePath("bad.wir");
    QFile f(bad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // This header says version 3. The same opening with version 2 passes the header check in the
    // render test, so the version number is what is rejected here.
    f.write("WIRING DIAGRAM FILE 3\r\n35\r\n14\r\nENDCHIP\r\n");
    f.close();
    messages_.clear();
    path_ = bad;
    // The scale is set away from Normal to show that a failed open still resets it to 7.
    win.setScale(11);
    win.command(Command::Open)->trigger();
    QCOMPARE(messages_, QStringList{"Data does not have the correct header."});
    QVERIFY(win.document().diagram().empty());
    QCOMPARE(win.scale(), 7);

    // Yes saves first (through Save As for a diagram without a name).
    win.document().edit() = testing::sampleCircuit();
    win.document().setModified();
    const QString saved = dir_->filePath("saved.wir");
    answer_ = QMessageBox::Yes;
    path_ = saved;
    // newDiagram clears any name, so the Yes answer has to go through Save As, and Save As takes
    // path_ as the file to write.
    win.document().newDiagram();
    win.document().edit() = testing::sampleCircuit();
    win.document().setModified();
    win.command(Command::New)->trigger();
    QVERIFY(QFile::exists(saved));
    QVERIFY(win.document().diagram().empty());

    // Closing asks with Yes, No and Cancel; Cancel keeps the window open.
    win.show();
    win.document().edit() = testing::sampleCircuit();
    win.document().setModified();
    messages_.clear();
    answer_ = QMessageBox::Cancel;
    QVERIFY(!win.close());
    QCOMPARE(messages_.size(), 1);
    answer_ = QMessageBox::No;
    QVERIFY(win.close());
}

// Closing the first window writes its options and position to the ini. A second window then starts
// from them. DrawGrid and Show Hint are checked by default.
void MainWinTest::settingsAndGeometry() {
    {
        TMainWin win;
        QVERIFY(win.command(Command::DrawGrid)->isChecked());
        QVERIFY(win.command(Command::ShowHint)->isChecked());
        win.command(Command::ShowHint)->setChecked(false);
        win.show();
        QVERIFY(QTest::qWaitForWindowExposed(&win));
        win.setGeometry(30, 40, 500, 400);
        win.command(Command::DrawGrid)->trigger();
        win.command(Command::ShowHintAtStart)->trigger();
        QVERIFY(win.close());
    }
    const corvessa::IniFile ini = corvessa::loadSettings();
    // The -5 fallback makes a missing key fail the test, since only a written key can read back as
    // 0. ShowHelp follows "Show Hint &Window at Start".
    QCOMPARE(ini.readInt("Options", "DrawGrid", -5), 0);
    QCOMPARE(ini.readInt("Options", "ShowHelp", -5), 0);
    QVERIFY(ini.readInt("WirePosition", "Width", -1) > 0);
    QVERIFY(ini.value("WirePosition", "Left").has_value());
    {
        TMainWin win;
        QVERIFY(!win.command(Command::DrawGrid)->isChecked());
        QVERIFY(!win.command(Command::ShowHint)->isChecked());
        QVERIFY(!win.command(Command::ShowHintAtStart)->isChecked());
        win.show();
        QVERIFY(QTest::qWaitForWindowExposed(&win));
        QVERIFY(!win.helpWin()->isVisible());
        QCOMPARE(win.frameGeometry().width(), ini.readInt("WirePosition", "Width", -1));
        win.close();
    }
    // The rules themselves.
    QCOMPARE(startBounds(1024, 768, {}), (WindowBounds{112, 84, 800, 600}));
    QCOMPARE(startBounds(700, 500, {}), (WindowBounds{30, 10, 640, 480}));
    LintroveSettings s;
    s.left = 10;
    s.top = 20;
    s.width = 300;
    s.height = 200;
    // Saved bounds are used as they are when they fit the screen. A width of 1200 on a 1024 screen
    // falls back to the centred default.
    QCOMPARE(startBounds(1024, 768, s), (WindowBounds{10, 20, 300, 200}));
    s.width = 1200;  // does not fit
    QCOMPARE(startBounds(1024, 768, s), (WindowBounds{112, 84, 800, 600}));
    // A rectangle filling the whole screen, or a true fourth argument, is saved as 10, 10, 100,
    // 100. Any other rectangle is kept.
    QCOMPARE(closingBounds({0, 0, 1024, 768}, 1024, 768, false), (WindowBounds{10, 10, 100, 100}));
    QCOMPARE(closingBounds({5, 6, 700, 500}, 1024, 768, true), (WindowBounds{10, 10, 100, 100}));
    QCOMPARE(closingBounds({5, 6, 700, 500}, 1024, 768, false), (WindowBounds{5, 6, 700, 500}));
}

void MainWinTest::keysAndThePopUpMenu() {
    TMainWin win;
    win.command(Command::ShowHint)->setChecked(false);
    win.resize(800, 600);
    win.show();
    QVERIFY(QTest::qWaitForWindowExposed(&win));
    win.document().edit() = testing::sampleCircuit();
    DiagramArea* area = win.area();
    // Space and Shift go back to the select tool.
    win.toolButton(Tool::Move)->click();
    QTest::keyClick(area, Qt::Key_Space);
    QCOMPARE(win.editor().tool(), Tool::Select);
    QVERIFY(win.toolButton(Tool::Select)->isChecked());
    win.toolButton(Tool::Wire)->click();
    QTest::keyClick(area, Qt::Key_Shift);
    QCOMPARE(win.editor().tool(), Tool::Select);
    // I toggles the internal schematics, as Ctrl+I does.
    QTest::keyClick(area, Qt::Key_I);
    QVERIFY(win.drawInternal());
    QTest::keyClick(area, Qt::Key_I);
    QVERIFY(!win.drawInternal());
    // Keypad 2 moves every chip one grid unit down, keypad 8 up.
    QTest::keyClick(area, Qt::Key_2, Qt::KeypadModifier);
    QCOMPARE(win.document().diagram().chipRow, 15);
    QCOMPARE(win.document().diagram().chips[1].y, 15 * kFine);
    QTest::keyClick(area, Qt::Key_8, Qt::KeypadModifier);
    QCOMPARE(win.document().diagram().chipRow, 14);
    QCOMPARE(win.modifiedText(), QString("Modified"));
    // The pop-up menu's item and Escape drop a wire in progress.
    win.toolButton(Tool::Wire)->click();
    // Grid point 4, 27 is the IN terminal, so a click with the wire tool starts a wire there.
    click(area, at(win, 4, 27));
    QVERIFY(win.editor().wireInProgress());
    win.command(Command::EndConnector)->trigger();
    QVERIFY(!win.editor().wireInProgress());
    click(area, at(win, 4, 27));
    QTest::keyClick(area, Qt::Key_Escape);
    QVERIFY(!win.editor().wireInProgress());
    // Delete deletes the selection; the delete button follows the selection.
    win.toolButton(Tool::Select)->click();
    // This point falls on a chip, so Delete leaves one of the two. Undo restores it and then
    // disables itself, since nothing is left to undo.
    click(area, at(win, 15, 18));
    QVERIFY(win.deleteButton()->isEnabled());
    QTest::keyClick(area, Qt::Key_Delete);
    QCOMPARE(win.document().diagram().chips.size(), 1u);
    QVERIFY(!win.deleteButton()->isEnabled());
    QVERIFY(win.undoButton()->isEnabled());
    win.undoButton()->click();
    QCOMPARE(win.document().diagram().chips.size(), 2u);
    QVERIFY(!win.undoButton()->isEnabled());
    QVERIFY(!win.command(Command::Undo)->isEnabled());
    // The information panel is cleared by the next click and by choosing a tool.
    win.toolButton(Tool::Joiner)->click();
    // A joiner placed over a chip is refused and the reason shows in the information panel. The
    // next click on empty space clears it.
    click(area, at(win, 15, 18));
    QCOMPARE(win.infoText(), QString("Overlaps a Chip"));
    click(area, at(win, 70, 40));
    QCOMPARE(win.infoText(), QString());
    win.document().setModified(false);
}

// updateMenus must be called after setting the diagram directly, because only edits refresh the
// commands. With an empty diagram copy and print are off.
void MainWinTest::copyPrintAndUndoEnabling() {
    TMainWin win;
    win.updateMenus();
    QVERIFY(!win.command(Command::CopyBitmap)->isEnabled());
    QVERIFY(!win.command(Command::CopyMetafile)->isEnabled());
    QVERIFY(!win.command(Command::Print)->isEnabled());
    // A terminal alone may be copied but not printed; a chip may be printed.
    Diagram d;
    WireTerm t;
    t.x = 20 * kFine;
    t.y = 30 * kFine;
    t.name = "A";
    d.terms.push_back(t);
    win.document().edit() = d;
    win.updateMenus();
    QVERIFY(win.command(Command::CopyBitmap)->isEnabled());
    QVERIFY(win.command(Command::CopyMetafile)->isEnabled());
    QVERIFY(!win.command(Command::Print)->isEnabled());
    win.document().edit() = testing::sampleCircuit();
    win.updateMenus();
    QVERIFY(win.command(Command::Print)->isEnabled());
}

void MainWinTest::clipboardAndPrinting() {
    TMainWin win;
    win.document().edit() = testing::sampleCircuit();
    win.command(Command::DrawGrid)->setChecked(false);
    const QImage picture = win.copyPicture();
    // The grid is off so the copy holds only the circuit. Its height beyond 35·7 shows it reaches
    // the ground row 35 at the Normal scale 7.
    QVERIFY(picture.width() > 300 && picture.height() > 35 * 7);
    // Without this call the copy commands would still be disabled from the start, and trigger
    // would do nothing.
    win.updateMenus();  // as every edit does; the diagram was set here without one
    win.command(Command::CopyBitmap)->trigger();
    const QMimeData* mime = QApplication::clipboard()->mimeData();
    QVERIFY(mime && mime->hasFormat("image/png"));
    // The bitmap reaches the clipboard as PNG at the same size as copyPicture's image. The
    // metafile goes as SVG text.
    QCOMPARE(QImage::fromData(mime->data("image/png"), "PNG").size(), picture.size());
    win.command(Command::CopyMetafile)->trigger();
    mime = QApplication::clipboard()->mimeData();
    QVERIFY(mime->hasFormat("image/svg+xml"));
    QVERIFY(mime->data("image/svg+xml").contains("<svg"));

    // Printed 76 % of the page width wide, 12 % in from the left, 10 printer pixels from the top.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir_->filePath("print.pdf"));
    win.printOn(printer);
    QVERIFY(QFile(dir_->filePath("print.pdf")).size() > 1000);
    const corvessa::Rect r = printPlacement(printer.paperRect(QPrinter::DevicePixel).toRect().width(),
                                            picture.width(), picture.height());
    QCOMPARE(r.top, 10);
    // Multiplying by 100 keeps the check in integers. It holds when the printed width is within
    // one printer pixel of 76 % of the paper width.
    QVERIFY(std::abs(r.width() * 100 - 76 * printer.paperRect(QPrinter::DevicePixel).toRect().width()) < 100);
}

void MainWinTest::hintWindowTopics() {
    TMainWin win;
    corvessa::THelpWin* hint = win.helpWin();
    // Topic 19 is the last one: Next leaves it at 19 and turns itself off.
    hint->showTopic(0);
    QVERIFY(hint->text().startsWith("\nUse the NEXT and PREVIOUS buttons"));
    hint->clickNext();
    QCOMPARE(hint->topic(), 1);
    hint->showTopic(19);
    QVERIFY(hint->text().startsWith("Note that the Wiring Diagram"));
    hint->clickNext();
    QCOMPARE(hint->topic(), 19);
    QVERIFY(!hint->navigator().nextEnabled());
    hint->showTopic(4);
    QCOMPARE(hint->navigator().view().picture, std::string("CHPMVE"));
    // The missing-topic message shows one less than the number passed to setTopic: 21 gives "20".
    hint->setTopic(21);
    QCOMPARE(hint->text(), QString("No Help Topic for number - 20"));
    // "Close" unchecks "Show &Hint".
    win.setHintShown(true);
    hint->clickClose();
    QVERIFY(!win.command(Command::ShowHint)->isChecked());
    QVERIFY(!hint->isVisible());
}

// A path given at start opens that diagram and puts the path in the title after "Wiring Diagram:
// ".
void MainWinTest::documentFromTheCommandLine() {
    const QString path = dir_->filePath("cmd.wir");
    writeSample(path);
    TMainWin win;
    win.openDocument(path);
    QCOMPARE(win.document().diagram(), testing::sampleCircuit());
    QCOMPARE(win.windowTitle(), "Wiring Diagram: " + path);
    // A missing file says it could not be read.
    win.openDocument(dir_->filePath("none.wir"));
    QCOMPARE(messages_, QStringList{"File " + dir_->filePath("none.wir") + " Could not be Read."});
}

QTEST_MAIN(MainWinTest)
#include "main_win_test.moc"
