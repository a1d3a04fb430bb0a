// The truth-table window on the offscreen platform, walked as a user walks it: a new table typed
// and filled, its views from the prime implicants to the NAND circuit, saved and read back; PLA
// imports; the progress dialog of a six-input run and its stop; the menus' enabling; and a
// screenshot of each view and of the progress dialog in PELICOR_SCREENSHOT_DIR (default: a
// temporary folder).

#include "pelicor/views/ui/truth_win.h"
#include "common/ui/alt_var_q_dlg.h"
#include "common/ui/file_dialogs.h"
#include "common/ui/info_box.h"
#include "common/ui/messages.h"
#include "common/ui/qpainter_canvas.h"
#include "common/ui/var_num_dlg.h"
#include "pelicor/core/truth_table.h"
#include "pelicor/views/model/truth_pictures.h"
#include "pelicor/views/model/truth_table_text.h"
#include "pelicor/views/model/truth_view.h"
#include "pelicor/views/ui/prog_dlg.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <memory>

using namespace pelicor;
using corvessa::MessageKind;

namespace {

// Runs f on the next modal dialog of type T as soon as it is up; gives up after two seconds, so a
// dialog that never came cannot be answered in a later test.
template <class T>
void onModal(std::function<void(T*)> f) {
    auto* timer = new QTimer;
    timer->setInterval(5);
    auto polls = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, f, polls] {
        auto* d = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!d && ++*polls < 400) return;
        timer->stop();
        timer->deleteLater();
        if (d) f(d);
    });
    timer->start();
}

// The printer every Evaluator window prints on.
struct PrinterAccess : TDocumentWin {
    using TDocumentWin::printer;
};

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

DocumentRequest request(DocumentRequest::Source source, const QString& path, const QString& caption) {
    DocumentRequest r;
    r.kind = DocumentKind::TruthTable;
    r.source = source;
    r.path = path.toStdString();
    r.caption = caption.toStdString();
    return r;
}

std::string codesOf(const TTruthTable& t) {
    std::string s;
    for (int r = 0; r < (1 << t.inputCount); ++r) s += static_cast<char>('0' + t.code(r));
    return s;
}

// Pixels of a colour in a picture.
int pixelsOf(const QImage& image, QColor colour) {
    const QImage img = image.convertToFormat(QImage::Format_RGB32);
    int k = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) k += img.pixelColor(x, y) == colour;
    return k;
}

// Pixels whose green stands well above red and blue (text is smoothed, so its colour is seldom exact).
int greenishPixels(const QImage& image) {
    const QImage img = image.convertToFormat(QImage::Format_RGB32);
    int k = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            k += c.green() > c.red() + 50 && c.green() > c.blue() + 50;
        }
    return k;
}

const QColor kRed(255, 0, 0);
const QColor kMaroon(128, 0, 0);
const QColor kNavy(0, 0, 128);
const QColor kGreen(0, 128, 0);

}  // namespace

class TruthWinTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void aNewTableFromTypingToTheNandCircuitSavedAndReadBack();
    void menusPopupAndTheirEnabling();
    void variableDialogsAskToSaveFirst();
    void handsTheFunctionOverAndCopiesAndPrints();
    void saveAsShowsItsDialogAndCloseAsks();
    void opensTrtFilesAndImportsPlaFiles();
    void progressDialogFromSixInputsStopsTheRun();
    void closingDuringARunStopsItThenCloses();
    void chartRepaintsThrottledAndCircuitsScrollBothWays();
    void batchPicturesAreTheWindowsPictures();

private:
    // Shows a window of the request at a fixed size, active.
    std::unique_ptr<TQMcWin> open(const DocumentRequest& r, QSize size = {660, 540});
    void type(TQMcWin& win, const QString& keys) { QTest::keyClicks(&win, keys); }
    void setInputCount(TQMcWin& win, int n);
    void save(const QImage& image, const QString& name);
    QString path(const QString& name) const { return temp_->filePath(name); }

    std::unique_ptr<QTemporaryDir> temp_;
    std::unique_ptr<QTemporaryDir> shotsTemp_;
    QString shots_;
    QStringList messages_;
    QList<MessageKind> kinds_;
    QList<int> answers_;  // answers to the questions, in order; No when none is left
    QString nextPath_;    // what the file dialogs return
};

void TruthWinTest::initTestCase() {
    temp_ = std::make_unique<QTemporaryDir>();
    QVERIFY(temp_->isValid());
    shotsTemp_ = std::make_unique<QTemporaryDir>();
    shots_ = qEnvironmentVariable("PELICOR_SCREENSHOT_DIR", shotsTemp_->path());
    QDir().mkpath(shots_);
}

void TruthWinTest::init() {
    messages_.clear();
    kinds_.clear();
    answers_.clear();
    nextPath_.clear();
    corvessa::setMessageHook([this](MessageKind kind, const QString& text) {
        messages_ << text;
        kinds_ << kind;
        if (kind != MessageKind::YesNo && kind != MessageKind::YesNoCancel) return int(QMessageBox::Ok);
        return answers_.isEmpty() ? int(QMessageBox::No) : answers_.takeFirst();
    });
    corvessa::setFileDialogHook(
        [this](corvessa::FileDialogKind, const QString&, const QString&) { return nextPath_; });
    TQMcWin::setKMapOpener({});
}

void TruthWinTest::cleanup() {
    corvessa::setMessageHook({});
    corvessa::setFileDialogHook({});
    TQMcWin::setKMapOpener({});
}

std::unique_ptr<TQMcWin> TruthWinTest::open(const DocumentRequest& r, QSize size) {
    auto win = std::make_unique<TQMcWin>(r);
    win->setAttribute(Qt::WA_DeleteOnClose, false);
    win->resize(size);
    win->show();
    win->activateWindow();
    if (!QTest::qWaitForWindowActive(win.get())) qWarning("the window did not become active");
    QCoreApplication::processEvents();
    return win;
}

void TruthWinTest::setInputCount(TQMcWin& win, int n) {
    onModal<corvessa::TVarNumDlg>([n](corvessa::TVarNumDlg* d) {
        d->setCount(n);
        d->accept();
    });
    win.command(TruthCommand::VariableNumber)->trigger();
    QCOMPARE(win.table().inputCount, n);
}

void TruthWinTest::save(const QImage& image, const QString& name) {
    QVERIFY(!image.isNull());
    QVERIFY(image.save(QDir(shots_).filePath(name)));
}

// ---- The whole path ---------------------------------------------------------------------------------

void TruthWinTest::aNewTableFromTypingToTheNandCircuitSavedAndReadBack() {
    auto win = open(request(DocumentRequest::Source::New, "Noname3.TRT", "Truth Table: Noname3.TRT"));
    QCOMPARE(win->windowTitle(), QString("Truth Table: Noname3.TRT"));
    QCOMPARE(win->firstHintTopic(), 29);
    QCOMPARE(win->table().inputCount, 4);
    QCOMPARE(win->state().view(), TruthView::TruthTable);
    QCOMPARE(win->buttonStrip()->height(), 29);
    QVERIFY(win->viewButton(TruthView::TruthTable)->isChecked());

    // Typing: 1, X, 0, the space bar (0 becomes 1), 1; then Up and "8" go back two rows.
    type(*win, "1x0 1");
    QCOMPARE(codesOf(win->table()).substr(0, 6), std::string("130110"));
    QCOMPARE(win->cursor().row(), 5);
    QVERIFY(win->table().document.modified());
    QTest::keyClick(win.get(), Qt::Key_Up);
    type(*win, "8");
    QCOMPARE(win->cursor().row(), 3);
    QTest::keyClick(win.get(), Qt::Key_Down);
    QCOMPARE(win->cursor().row(), 4);
    // A click puts the cursor on the row under it: (y - 20) / h - 2.
    const int h = win->rowHeight();
    QTest::mouseClick(win.get(), Qt::LeftButton, {}, QPoint(60, 20 + 9 * h + h / 2));
    QCOMPARE(win->cursor().row(), 7);

    // A fill asks first when the table is modified; No leaves the table as it was.
    answers_ << QMessageBox::No;
    win->command(TruthCommand::FillParity)->trigger();
    QCOMPARE(messages_, QStringList{"Do you wish to make changes to Truth Table ?"});
    QCOMPARE(codesOf(win->table()).substr(0, 6), std::string("130110"));
    QVERIFY(!win->command(TruthCommand::Undo)->isEnabled());
    answers_ << QMessageBox::Yes;
    win->command(TruthCommand::FillParity)->trigger();
    QCOMPARE(codesOf(win->table()), std::string("0110100110010110"));
    QCOMPARE(win->cursor().row(), 0);  // the view starts again from row 0
    QVERIFY(win->command(TruthCommand::Undo)->isEnabled());
    win->command(TruthCommand::Undo)->trigger();
    QCOMPARE(codesOf(win->table()).substr(0, 6), std::string("130110"));
    QVERIFY(!win->command(TruthCommand::Undo)->isEnabled());

    // The function of the screenshots: three essential primes and two further ones, a don't care.
    answers_ << QMessageBox::Yes;
    win->command(TruthCommand::FillZeros)->trigger();
    messages_.clear();
    type(*win, "111001110110x011");
    QCOMPARE(codesOf(win->table()), std::string("1110011101103011"));
    QCOMPARE(win->cursor().row(), 15);  // never past the last row
    QVERIFY(win->cursorFrameShown());   // a key shows the frame at once
    const QImage table = win->grab().toImage();
    save(table, "truth_table.png");
    QVERIFY(pixelsOf(win->picture(), kRed) > 20);     // the cursor frame
    QVERIFY(pixelsOf(win->picture(), kGreen) > 100);  // rules every 4 rows
    // The frame blinks while the window is active.
    QTRY_VERIFY_WITH_TIMEOUT(!win->cursorFrameShown(), 2000);
    QCOMPARE(pixelsOf(win->picture(), kRed), 0);
    QTRY_VERIFY_WITH_TIMEOUT(win->cursorFrameShown(), 2000);

    // Prime Implicants: the later views open one after another.
    QVERIFY(!win->viewButton(TruthView::MinimalCover)->isEnabled());
    QTest::mouseClick(win->viewButton(TruthView::PrimeImplicants), Qt::LeftButton);
    QCOMPARE(win->state().view(), TruthView::PrimeImplicants);
    QVERIFY(win->viewButton(TruthView::PrimeImplicants)->isChecked());
    QVERIFY(win->command(TruthCommand::ViewPrimeImplicants)->isChecked());
    QVERIFY(win->viewButton(TruthView::MinimalCover)->isEnabled());
    QVERIFY(!win->viewButton(TruthView::AndCircuit)->isEnabled());
    QVERIFY(!win->command(TruthCommand::VariableNumber)->isEnabled());
    QVERIFY(!win->cursorFrameShown());
    QVERIFY(messages_.isEmpty());
    save(win->grab().toImage(), "prime_implicants.png");
    QVERIFY(pixelsOf(win->picture(), kRed) > 20);  // ticks
    QVERIFY(greenishPixels(win->picture()) > 10);  // the don't-care row number
    QVERIFY(!win->horizontalBar()->isVisible());

    win->command(TruthCommand::ViewMinimalCover)->trigger();  // the item presses the button
    QCOMPARE(win->state().view(), TruthView::MinimalCover);
    QVERIFY(win->viewButton(TruthView::MinimalCover)->isChecked());
    QVERIFY(win->viewButton(TruthView::NandCircuit)->isEnabled());
    QVERIFY(win->horizontalBar()->isVisible());
    save(win->grab().toImage(), "minimal_cover.png");
    QVERIFY(pixelsOf(win->picture(), kRed) > 50);     // essential primes
    QVERIFY(pixelsOf(win->picture(), kMaroon) > 50);  // further primes

    QTest::mouseClick(win->viewButton(TruthView::AndCircuit), Qt::LeftButton);
    QCOMPARE(win->state().view(), TruthView::AndCircuit);
    save(win->grab().toImage(), "and_circuit.png");
    QTest::mouseClick(win->viewButton(TruthView::NandCircuit), Qt::LeftButton);
    QCOMPARE(win->state().view(), TruthView::NandCircuit);
    save(win->grab().toImage(), "nand_circuit.png");
    for (const QColor& c : {kNavy, kRed, kGreen}) QVERIFY(pixelsOf(win->picture(), c) > 50);
    // The copy leaves the button strip out.
    QCOMPARE(win->copyPicture().height(), win->picture().height() - 29);
    save(win->copyPicture(), "nand_circuit_copy.png");

    // "Truth Table" goes back and turns the later steps off again.
    QTest::mouseClick(win->viewButton(TruthView::TruthTable), Qt::LeftButton);
    QCOMPARE(win->state().view(), TruthView::TruthTable);
    QVERIFY(!win->viewButton(TruthView::MinimalCover)->isEnabled());
    QVERIFY(!win->viewButton(TruthView::NandCircuit)->isEnabled());
    QVERIFY(win->command(TruthCommand::VariableNumber)->isEnabled());

    // "&Save" of an untitled table goes through "Save &As...".
    nextPath_ = path("typed.TRT");
    win->command(TruthCommand::Save)->trigger();
    QCOMPARE(win->windowTitle(), "Truth Table: " + nextPath_);
    QVERIFY(!win->table().document.modified());
    const QByteArray written = fileBytes(nextPath_);
    QCOMPARE(written, QByteArray("BOOLEAN TRUTH TABLE\r\n4\r\n1110011101103011\r\nABCDEFGHIJKLZ\r\n"));

    // Read back, and written again under another name: the same bytes.
    auto again = open(request(DocumentRequest::Source::Open, nextPath_, "Truth Table: " + nextPath_));
    QCOMPARE(again->windowTitle(), "Truth Table: " + nextPath_);
    QCOMPARE(codesOf(again->table()), std::string("1110011101103011"));
    QCOMPARE(again->table().document.name(), nextPath_.toStdString());
    again->command(TruthCommand::Save)->trigger();  // a named table is written at once
    QCOMPARE(fileBytes(nextPath_), written);
    nextPath_ = path("again.TRT");
    again->command(TruthCommand::SaveAs)->trigger();
    QCOMPARE(fileBytes(nextPath_), written);
    QVERIFY(messages_.isEmpty());
}

// ---- Menus --------------------------------------------------------------------------------------------

void TruthWinTest::menusPopupAndTheirEnabling() {
    auto win = open(request(DocumentRequest::Source::New, "Noname1.TRT", "Truth Table: Noname1.TRT"));
    QStringList titles;
    for (QMenu* m : win->menus()) titles << m->title();
    QCOMPARE(titles, (QStringList{"&File", "&Edit", "&Variables", "&Solve"}));

    const struct {
        TruthCommand id;
        const char* caption;
        const char* key;
        int tag;
    } items[] = {
        {TruthCommand::NewCircuit, "New &Circuit", "", 1},
        {TruthCommand::NewEquation, "New &Equation", "", 2},
        {TruthCommand::NewTruthTable, "New &Truth Table", "", 3},
        {TruthCommand::NewMultiplexer, "New &Multiplexer", "", 4},
        {TruthCommand::Open, "&Open...", "", 0},
        {TruthCommand::Save, "&Save", "", 0},
        {TruthCommand::SaveAs, "Save &As...", "", 0},
        {TruthCommand::Close, "&Close", "", 0},
        {TruthCommand::CloseAll, "Close A&ll", "", 0},
        {TruthCommand::Print, "&Print...", "", 2},
        {TruthCommand::PrinterSetup, "P&rinter Setup...", "", 0},
        {TruthCommand::Exit, "E&xit!", "", 0},
        {TruthCommand::Undo, "&Undo", "Ctrl+Z", 0},
        {TruthCommand::CopyPicture, "Copy Screen &Picture", "Ctrl+C", 1},
        {TruthCommand::CopyText, "Copy &Truth table as text", "Ctrl+T", 0},
        {TruthCommand::VariableNumber, "Variable N&umber ...", "", 0},
        {TruthCommand::VariableNames, "Variable &Names ...", "", 0},
        {TruthCommand::ViewTruthTable, "&Truth Table", "", 1},
        {TruthCommand::ViewPrimeImplicants, "&Prime Implicants", "", 2},
        {TruthCommand::ViewMinimalCover, "&Minimal Cover", "", 3},
        {TruthCommand::ViewAndCircuit, "&AND Circuit", "", 4},
        {TruthCommand::ViewNandCircuit, "NAND Circuit", "", 5},
        {TruthCommand::SolveMux, "Solve by &MUX", "", 0},
        {TruthCommand::SolveKMap, "Solve by &K-Map", "", 0},
        {TruthCommand::FillZeros, "Fill &Zero's", "", 1},
        {TruthCommand::FillOnes, "Fill &One's", "", 2},
        {TruthCommand::FillDontCare, "Fill &Don't Care X", "", 3},
        {TruthCommand::FillRandom, "Fill &Random", "", 4},
        {TruthCommand::FillRandomX, "Fill Random &X", "", 5},
        {TruthCommand::FillAlternate, "Fill &Alternate", "", 6},
        {TruthCommand::FillParity, "Fill &Parity", "", 7},
        {TruthCommand::PopupMux, "Solve by &MUX", "", 0},
        {TruthCommand::PopupKMap, "Solve by &K-Map", "", 0},
    };
    for (const auto& item : items) {
        QAction* a = win->command(item.id);
        QVERIFY2(a, item.caption);
        QCOMPARE(a->text(), QString(item.caption));
        QCOMPARE(a->shortcut(), QKeySequence(item.key));
        if (item.tag) QCOMPARE(a->data().toInt(), item.tag);
    }
    // The popup holds the seven fills, then MUX and K-map.
    QStringList popup;
    for (QAction* a : win->popupMenu()->actions())
        if (!a->isSeparator()) popup << a->text();
    QCOMPARE(popup.size(), 9);
    QCOMPARE(popup.last(), QString("Solve by &K-Map"));

    // The "&Solve" menu sets its hand-overs as it opens: n = 4 both, n = 3 the K-map only, n = 5 none.
    auto solveItems = [&] {
        emit win->solveMenu()->aboutToShow();
        return std::make_pair(win->command(TruthCommand::SolveMux)->isEnabled(),
                              win->command(TruthCommand::SolveKMap)->isEnabled());
    };
    QCOMPARE(solveItems(), std::make_pair(true, true));
    setInputCount(*win, 3);
    QCOMPARE(solveItems(), std::make_pair(false, true));
    setInputCount(*win, 5);
    QCOMPARE(solveItems(), std::make_pair(false, false));
    setInputCount(*win, 4);

    // The popup, opened by the right button: the fills and both hand-overs in the table.
    auto popupEnabling = [&] {
        QList<bool> on;
        QTimer::singleShot(50, win.get(), [&] {
            for (QAction* a : win->popupMenu()->actions())
                if (!a->isSeparator()) on << a->isEnabled();
            QVERIFY(QApplication::activePopupWidget() == win->popupMenu());
            win->popupMenu()->close();
        });
        QContextMenuEvent e(QContextMenuEvent::Mouse, {100, 200}, win->mapToGlobal(QPoint(100, 200)));
        QApplication::sendEvent(win.get(), &e);
        return on;
    };
    QCOMPARE(popupEnabling(), QList<bool>(9, true));
    setInputCount(*win, 3);
    QCOMPARE(popupEnabling(), (QList<bool>{true, true, true, true, true, true, true, false, true}));
    // In any other view every popup item is off, and so are the variables and Undo.
    win->command(TruthCommand::FillAlternate)->trigger();
    QVERIFY(win->command(TruthCommand::Undo)->isEnabled());
    win->command(TruthCommand::ViewPrimeImplicants)->trigger();
    QCOMPARE(win->state().view(), TruthView::PrimeImplicants);
    QCOMPARE(popupEnabling(), QList<bool>(9, false));
    QVERIFY(!win->command(TruthCommand::Undo)->isEnabled());
    QVERIFY(!win->command(TruthCommand::VariableNames)->isEnabled());
    QCOMPARE(solveItems(), std::make_pair(false, true));  // the menu looks at n alone
    // Typing is for the table only.
    const std::string before = codesOf(win->table());
    type(*win, "111");
    QCOMPARE(codesOf(win->table()), before);

    // No code 1: the box names the output, and the window stays in the table.
    win->command(TruthCommand::ViewTruthTable)->trigger();
    messages_.clear();
    answers_ << QMessageBox::Yes;
    win->command(TruthCommand::FillDontCare)->trigger();
    messages_.clear();
    win->command(TruthCommand::ViewPrimeImplicants)->trigger();
    QCOMPARE(messages_, QStringList{"No Logic High Values!\rOutput Z = 0\rCircuit is connected to 0V"});
    QCOMPARE(win->state().view(), TruthView::TruthTable);
    QVERIFY(!win->command(TruthCommand::ViewMinimalCover)->isEnabled());

    // The help button shows the information box.
    onModal<corvessa::TInfoBox>([](corvessa::TInfoBox* d) {
        QCOMPARE(d->windowTitle(), QString("Information"));
        d->accept();
    });
    QTest::mouseClick(win->helpButton(), Qt::LeftButton);
}

void TruthWinTest::variableDialogsAskToSaveFirst() {
    auto win = open(request(DocumentRequest::Source::New, "Noname2.TRT", "Truth Table: Noname2.TRT"));
    type(*win, "0101");
    // Modified: the save question first; No keeps the file unwritten but clears the flag.
    onModal<corvessa::TVarNumDlg>([](corvessa::TVarNumDlg* d) {
        QCOMPARE(d->count(), 4);
        d->setCount(2);
        d->accept();
    });
    win->command(TruthCommand::VariableNumber)->trigger();
    QCOMPARE(messages_, QStringList{"Do you wish to SAVE changes to Truth Table ?"});
    QVERIFY(!win->table().document.modified());
    QCOMPARE(win->table().inputCount, 2);
    QCOMPARE(codesOf(win->table()), std::string("0101"));  // rows keep their codes
    QVERIFY(!win->verticalBar()->isEnabled());             // four rows fit

    // Yes saves (asking for a name first), then the names dialog.
    type(*win, "1");
    messages_.clear();
    answers_ << QMessageBox::Yes;
    nextPath_ = path("names.TRT");
    corvessa::TAltVarQDlg::Names shown{};
    onModal<corvessa::TAltVarQDlg>([&shown](corvessa::TAltVarQDlg* d) {
        shown = d->names();
        corvessa::TAltVarQDlg::Names names = shown;
        names[0] = 'P';
        names[1] = 'Q';
        names[12] = 'Y';
        d->setNames(names);
        d->accept();
        if (d->isVisible()) d->reject();
    });
    win->command(TruthCommand::VariableNames)->trigger();
    QCOMPARE(shown[0], 'A');
    QCOMPARE(shown[12], 'Z');
    QCOMPARE(messages_, QStringList{"Do you wish to SAVE changes to Truth Table ?"});
    QCOMPARE(fileBytes(nextPath_), QByteArray("BOOLEAN TRUTH TABLE\r\n2\r\n1101\r\nABCDEFGHIJKLZ\r\n"));
    QCOMPARE(win->table().name(1), 'P');
    QCOMPARE(win->table().name(2), 'Q');
    QCOMPARE(win->table().outputName(), 'Y');
    QVERIFY(win->table().document.modified());

    // Cancel changes nothing.
    messages_.clear();
    answers_ << QMessageBox::No;
    onModal<corvessa::TAltVarQDlg>([](corvessa::TAltVarQDlg* d) { d->reject(); });
    win->command(TruthCommand::VariableNames)->trigger();
    QCOMPARE(win->table().outputName(), 'Y');
    onModal<corvessa::TVarNumDlg>([](corvessa::TVarNumDlg* d) { d->reject(); });
    win->command(TruthCommand::VariableNumber)->trigger();
    QCOMPARE(win->table().inputCount, 2);
}

void TruthWinTest::handsTheFunctionOverAndCopiesAndPrints() {
    auto win = open(request(DocumentRequest::Source::New, "Noname5.TRT", "Truth Table: Noname5.TRT"));
    type(*win, "0110x");
    QList<FunctionHandOver> kmaps;
    TQMcWin::setKMapOpener([&](QWidget* parent, const FunctionHandOver& f) {
        QCOMPARE(parent, win.get());
        kmaps << f;
    });
    win->command(TruthCommand::SolveKMap)->trigger();
    QCOMPARE(kmaps.size(), 1);
    QCOMPARE(kmaps[0].source, std::string("Noname5.TRT"));
    QCOMPARE(kmaps[0].values, std::string("0110300000000000"));
    QCOMPARE(kmaps[0].inputNames, std::string("ABCD"));
    QCOMPARE(kmaps[0].outputName, 'Z');
    QCOMPARE(kmaps[0].inputCount, 4);

    QSignalSpy mux(win.get(), &TDocumentWin::multiplexerRequested);
    win->command(TruthCommand::PopupMux)->trigger();
    QCOMPARE(mux.size(), 1);
    const auto f = mux[0][0].value<FunctionHandOver>();
    QCOMPARE(f.values, std::string("0110300000000000"));
    QCOMPARE(f.source, std::string("Noname5.TRT"));

    // Above four inputs neither hand-over is made.
    setInputCount(*win, 5);
    win->command(TruthCommand::SolveKMap)->trigger();
    win->command(TruthCommand::SolveMux)->trigger();
    QCOMPARE(kmaps.size(), 1);
    QCOMPARE(mux.size(), 1);

    win->command(TruthCommand::CopyText)->trigger();
    QCOMPARE(QApplication::clipboard()->text(), QString::fromStdString(truthTableText(win->table())));
    QVERIFY(QApplication::clipboard()->text().startsWith(
        "\t\tINPUTS\tOUTPUTS\r\nDEC\tONES\tE\tD\tC\tB\tA\tZ\r\n"));
    win->command(TruthCommand::CopyPicture)->trigger();
    QCOMPARE(QApplication::clipboard()->image().size(), win->copyPicture().size());
    QCOMPARE(win->copyPicture().size(), QSize(win->picture().width(), win->picture().height() - 29));

    const QString pdf = QDir(shots_).filePath("truth_table_print.pdf");
    PrinterAccess::printer().setOutputFileName(pdf);
    onModal<QPrintDialog>([](QPrintDialog* d) { d->accept(); });
    win->command(TruthCommand::Print)->trigger();
    QVERIFY(fileBytes(pdf).startsWith("%PDF"));
}

void TruthWinTest::saveAsShowsItsDialogAndCloseAsks() {
    corvessa::setFileDialogHook({});
    auto win = open(request(DocumentRequest::Source::New, "Noname6.TRT", "Truth Table: Noname6.TRT"));
    type(*win, "1");
    const QString target = path("chosen.TRT");
    onModal<QFileDialog>([target](QFileDialog* d) {
        QCOMPARE(d->windowTitle(), QString("Save Truth Table as:"));
        QCOMPARE(d->nameFilters(), (QStringList{"Trurth Tables Files (*.TRT)", "All Files (*.*)"}));
        QCOMPARE(d->defaultSuffix(), QString("TRT"));
        QCOMPARE(d->acceptMode(), QFileDialog::AcceptSave);
        d->selectFile(target);
        static_cast<QDialog*>(d)->accept();
    });
    win->command(TruthCommand::SaveAs)->trigger();
    QCOMPARE(win->windowTitle(), "Truth Table: " + target);
    QVERIFY(fileBytes(target).startsWith("BOOLEAN TRUTH TABLE\r\n4\r\n1000"));
    corvessa::setFileDialogHook(
        [this](corvessa::FileDialogKind, const QString&, const QString&) { return nextPath_; });

    // A file that cannot be written: the message, and the table stays modified.
    type(*win, "1");
    nextPath_ = path("no/such/folder/x.TRT");
    win->command(TruthCommand::SaveAs)->trigger();
    QCOMPARE(messages_, QStringList{"File Access Error\rIs the file Read Only?"});
    QVERIFY(win->table().document.modified());

    // Closing asks: Cancel keeps the window, Yes saves and closes, No closes.
    messages_.clear();
    answers_ << QMessageBox::Cancel;
    QVERIFY(!win->close());
    QCOMPARE(messages_, QStringList{"Do you wish to Save changes to Truth Table ?"});
    QVERIFY(win->isVisible());
    // Yes with a save that fails keeps the window open.
    messages_.clear();
    answers_ << QMessageBox::Yes;
    QVERIFY(!win->close());
    QCOMPARE(messages_, (QStringList{"Do you wish to Save changes to Truth Table ?",
                                     "File Access Error\rIs the file Read Only?"}));
    nextPath_ = path("closing.TRT");
    win->command(TruthCommand::SaveAs)->trigger();
    type(*win, "1");
    answers_ << QMessageBox::Yes;
    QVERIFY(win->close());
    QVERIFY(fileBytes(nextPath_).startsWith("BOOLEAN TRUTH TABLE\r\n4\r\n1110000000000000\r\n"));

    auto other = open(request(DocumentRequest::Source::New, "Noname7.TRT", "Truth Table: Noname7.TRT"));
    type(*other, "1");
    answers_ << QMessageBox::No;
    QVERIFY(other->close());
    auto clean = open(request(DocumentRequest::Source::New, "Noname8.TRT", "Truth Table: Noname8.TRT"));
    messages_.clear();
    QVERIFY(clean->close());  // nothing to ask
    QVERIFY(messages_.isEmpty());
}

// ---- Reading ------------------------------------------------------------------------------------------

void TruthWinTest::opensTrtFilesAndImportsPlaFiles() {
    // A malformed file: its message once the window is up; n stays, codes read so far stay.
    const QString bad = path("bad.TRT");
    writeFile(bad, "BOOLEAN TRUTH TABLE\r\n9\r\n");
    auto win = open(request(DocumentRequest::Source::Open, bad, "Truth Table: " + bad));
    QTRY_COMPARE(messages_, QStringList{"File " + bad + " has incorrect format."});
    QCOMPARE(kinds_[0], MessageKind::Error);
    QCOMPARE(win->windowTitle(), "Truth Table: " + bad);
    QCOMPARE(win->table().inputCount, 4);
    QCOMPARE(win->state().view(), TruthView::TruthTable);
    QCOMPARE(win->cursor().row(), 0);

    // A PLA of two outputs: the first one, a note, no file name.
    messages_.clear();
    const QString pla = path("two.PLA");
    writeFile(pla,
              ".i 3\r\n.o 2\r\n.p 8\r\n000 10\r\n001 01\r\n010 11\r\n011 -0\r\n100 00\r\n101 10\r\n110 "
              "11\r\n111 01\r\n.e\r\n");
    auto imported = open(request(DocumentRequest::Source::ImportPla, pla, "Truth Table: " + pla));
    QTRY_COMPARE(messages_,
                 QStringList{"Note: The PLA has more than one output.\r      Only the first output "
                             "will be used."});
    QCOMPARE(kinds_.last(), MessageKind::Information);
    QCOMPARE(imported->windowTitle(), "Truth Table: " + pla);
    QCOMPARE(imported->table().document.name(), std::string());
    QCOMPARE(imported->table().inputCount, 3);
    QCOMPARE(codesOf(imported->table()), std::string("10130110"));
    // Saving it asks for a name.
    nextPath_ = path("from_pla.TRT");
    imported->command(TruthCommand::Save)->trigger();
    QCOMPARE(imported->windowTitle(), "Truth Table: " + nextPath_);
    QCOMPARE(fileBytes(nextPath_), QByteArray("BOOLEAN TRUTH TABLE\r\n3\r\n10130110\r\nABCDEFGHIJKLZ\r\n"));

    // A lower-case .pla of one output: no note.
    messages_.clear();
    const QString one = path("one.pla");
    writeFile(one, ".i 2\n.o 1\n.p 4\n00 0\n01 1\n10 1\n11 1\n.e\n");
    auto single = open(request(DocumentRequest::Source::ImportPla, one, "Truth Table: " + one));
    QTest::qWait(20);
    QVERIFY(messages_.isEmpty());
    QCOMPARE(single->table().inputCount, 2);
    QCOMPARE(codesOf(single->table()), std::string("0111"));
    QCOMPARE(single->windowTitle(), "Truth Table: " + one);

    // A PLA that breaks off: the reason after the common text.
    const QString shortPla = path("short.PLA");
    writeFile(shortPla, ".i 2\r\n.o 1\r\n.p 4\r\n00 1\r\n01 1\r\n");
    auto broken = open(request(DocumentRequest::Source::ImportPla, shortPla, "Truth Table: " + shortPla));
    QTRY_COMPARE(messages_, QStringList{"File " + shortPla +
                                        " has incorrect format.\rError in read of input number: 5"});
    QCOMPARE(broken->table().inputCount, 2);
    QCOMPARE(broken->state().view(), TruthView::TruthTable);
}

// ---- Long runs ----------------------------------------------------------------------------------------

void TruthWinTest::progressDialogFromSixInputsStopsTheRun() {
    auto win = open(request(DocumentRequest::Source::New, "Noname9.TRT", "Truth Table: Noname9.TRT"));
    setInputCount(*win, 6);
    win->command(TruthCommand::FillOnes)->trigger();
    QVERIFY(messages_.isEmpty());  // the variables dialog cleared the flag

    TProgDlg fresh;
    QCOMPARE(fresh.windowTitle(), QString("Processing"));
    QCOMPARE(fresh.listBar()->value(), 0);
    QCOMPARE(fresh.combineBar()->value(), 0);

    // While the run lets events in: the dialog is up, every view is off, a second request is ignored;
    // then the dialog is closed.
    bool seen = false;
    QTimer::singleShot(0, win.get(), [&] {
        TProgDlg* dlg = win->progressDialog();
        QVERIFY(dlg);
        seen = true;
        QVERIFY(dlg->isVisible());
        QCOMPARE(dlg->findChildren<QProgressBar*>().size(), 2);
        // The first pair of list 1's seven groups, and no combination yet.
        QCOMPARE(dlg->listBar()->value(), 20 * 1 / 7);
        QCOMPARE(dlg->combineBar()->value(), 0);
        QVERIFY(dlg->findChild<QLabel*>()->text() == "Close this window to stop processing and exit");
        save(dlg->grab().toImage(), "progress_dialog.png");
        QVERIFY(win->state().computing());
        QVERIFY(!win->viewButton(TruthView::TruthTable)->isEnabled());
        QVERIFY(!win->viewButton(TruthView::PrimeImplicants)->isEnabled());
        QVERIFY(!win->command(TruthCommand::FillZeros)->isEnabled());
        QVERIFY(!win->command(TruthCommand::SolveKMap)->isEnabled());
        QVERIFY(!win->cursorFrameShown());
        win->command(TruthCommand::ViewPrimeImplicants)->trigger();
        QTest::mouseClick(win->viewButton(TruthView::PrimeImplicants), Qt::LeftButton);
        QCOMPARE(win->progressDialog(), dlg);
        dlg->close();
    });
    QTest::mouseClick(win->viewButton(TruthView::PrimeImplicants), Qt::LeftButton);
    QVERIFY(seen);
    QCOMPARE(messages_, QStringList{"Process terminated."});
    QCOMPARE(win->state().view(), TruthView::TruthTable);
    QVERIFY(!win->state().computing());
    QVERIFY(!win->viewButton(TruthView::MinimalCover)->isEnabled());
    QVERIFY(win->viewButton(TruthView::PrimeImplicants)->isEnabled());
    QVERIFY(win->viewButton(TruthView::TruthTable)->isChecked());
    QVERIFY(!win->progressDialog());

    // Left alone, the run ends in the Prime Implicants view with its scroll bar on.
    messages_.clear();
    int looks = 0;
    QTimer watch;
    watch.setInterval(0);
    connect(&watch, &QTimer::timeout, [&] { looks += win->progressDialog() != nullptr; });
    watch.start();
    QTest::mouseClick(win->viewButton(TruthView::PrimeImplicants), Qt::LeftButton);
    watch.stop();
    QVERIFY(looks > 0);
    QVERIFY(messages_.isEmpty());
    QCOMPARE(win->state().view(), TruthView::PrimeImplicants);
    QVERIFY(win->verticalBar()->isEnabled());
    QVERIFY(win->verticalBar()->maximum() > 0);
    save(win->grab().toImage(), "prime_implicants_six_inputs.png");

    // Five inputs: no dialog and no events during the run.
    win->command(TruthCommand::ViewTruthTable)->trigger();
    setInputCount(*win, 5);
    bool ranDuring = false;
    QTimer::singleShot(0, win.get(), [&] { ranDuring = win->state().computing(); });
    win->command(TruthCommand::ViewPrimeImplicants)->trigger();
    QCOMPARE(win->state().view(), TruthView::PrimeImplicants);
    QCoreApplication::processEvents();
    QVERIFY(!ranDuring);
}

void TruthWinTest::closingDuringARunStopsItThenCloses() {
    QPointer<TQMcWin> win =
        new TQMcWin(request(DocumentRequest::Source::New, "NonameA.TRT", "Truth Table: x"));
    win->resize(600, 500);
    win->show();
    QVERIFY(QTest::qWaitForWindowExposed(win));
    onModal<corvessa::TVarNumDlg>([](corvessa::TVarNumDlg* d) {
        d->setCount(8);
        d->accept();
    });
    win->command(TruthCommand::VariableNumber)->trigger();
    win->command(TruthCommand::FillOnes)->trigger();
    bool refused = false;
    QTimer::singleShot(0, win.data(), [&] { refused = !win->close(); });
    QTest::mouseClick(win->viewButton(TruthView::PrimeImplicants), Qt::LeftButton);
    QVERIFY(refused);
    QCOMPARE(messages_, QStringList{"Process terminated."});
    // Then the window closes, asking about the modified table first.
    answers_ << QMessageBox::No;
    QTRY_VERIFY(win.isNull());
    QCOMPARE(messages_.last(), QString("Do you wish to Save changes to Truth Table ?"));
}

void TruthWinTest::chartRepaintsThrottledAndCircuitsScrollBothWays() {
    auto win =
        open(request(DocumentRequest::Source::New, "NonameB.TRT", "Truth Table: NonameB.TRT"), {640, 520});
    setInputCount(*win, 5);
    QVERIFY(win->verticalBar()->isEnabled());  // 32 rows do not fit
    QCOMPARE(win->verticalBar()->maximum(), win->cursor().scrollMax());
    win->verticalBar()->setValue(3);
    QCOMPARE(win->cursor().topRow(), 3);
    win->command(TruthCommand::FillParity)->trigger();
    win->command(TruthCommand::ViewPrimeImplicants)->trigger();
    win->command(TruthCommand::ViewMinimalCover)->trigger();
    // 16 minterms and 16 primes: 4 x (16 - 14) across, 2 x (16 - 10) down.
    QCOMPARE(win->horizontalBar()->maximum(), 8);
    QCOMPARE(win->verticalBar()->maximum(), 12);
    QVERIFY(win->horizontalBar()->isEnabled());

    // Scrolling the chart draws nothing at once; the 400 ms timer draws it, no sooner than 300 ms
    // after the last drawing.
    QTest::qWait(350);
    const int drawn = win->drawCount();
    win->verticalBar()->setValue(4);
    win->horizontalBar()->setValue(2);
    QCOMPARE(win->drawCount(), drawn);
    QTRY_VERIFY_WITH_TIMEOUT(win->drawCount() > drawn, 1500);
    QCOMPARE(win->drawCount(), drawn + 1);  // both moves in one drawing
    QTest::qWait(450);
    QCOMPARE(win->drawCount(), drawn + 1);  // nothing moved since
    save(win->grab().toImage(), "minimal_cover_scrolled.png");

    // The AND circuit of 16 terms is taller than the window: it scrolls down by units and along the
    // equation by letters, at once.
    win->command(TruthCommand::ViewAndCircuit)->trigger();
    QCOMPARE(win->verticalBar()->value(), 0);
    QVERIFY(win->verticalBar()->isEnabled());
    QVERIFY(win->verticalBar()->maximum() > 20);
    QCOMPARE(win->horizontalBar()->maximum(), 3 + 16 * 7 - 57);
    save(win->grab().toImage(), "and_circuit_16_terms.png");
    const int before = win->drawCount();
    win->verticalBar()->setValue(win->verticalBar()->maximum());
    QCOMPARE(win->drawCount(), before + 1);
    win->horizontalBar()->setValue(10);
    QCOMPARE(win->drawCount(), before + 2);
    save(win->grab().toImage(), "and_circuit_16_terms_scrolled.png");
    QVERIFY(pixelsOf(win->picture(), kNavy) > 50);  // the output gate at the bottom is in sight
}

// ---- Batch rendering -----------------------------------------------------------------------------------

void TruthWinTest::batchPicturesAreTheWindowsPictures() {
    auto win = open(request(DocumentRequest::Source::New, "NonameC.TRT", "Truth Table: NonameC.TRT"));
    type(*win, "111001110110x011");
    const struct {
        TruthCommand command;
        TruthView view;
        const char* name;
    } views[] = {{TruthCommand::ViewTruthTable, TruthView::TruthTable, "truth_table"},
                 {TruthCommand::ViewPrimeImplicants, TruthView::PrimeImplicants, "prime_implicants"},
                 {TruthCommand::ViewMinimalCover, TruthView::MinimalCover, "minimal_cover"},
                 {TruthCommand::ViewAndCircuit, TruthView::AndCircuit, "and_circuit"},
                 {TruthCommand::ViewNandCircuit, TruthView::NandCircuit, "nand_circuit"}};
    for (const auto& v : views) {
        if (v.view != TruthView::TruthTable) win->command(v.command)->trigger();
        QCOMPARE(win->state().view(), v.view);
        // The window draws through the one Qt-free call and nothing else.
        TruthPicture p;
        p.view = v.view;
        p.width = win->picture().width();
        p.height = win->picture().height();
        p.vScroll = win->verticalBar()->value();
        p.hScroll = win->horizontalBar()->value();
        p.showCursor = win->cursorFrameShown();
        corvessa::ImageCanvas same(p.width, p.height);
        paintTruthWindow(same.canvas(), win->table(), win->cursor(), win->minimiser(), p);
        QVERIFY2(same.finish() == win->picture(), v.name);

        // At its natural size the view shows everything.
        corvessa::MeasuringCanvas metrics;
        const ViewSize size = truthWindowViewSize(metrics.canvas(), win->table(), win->minimiser(), v.view);
        TruthCursor all;
        all.init(win->table().rowCount, truthViewLayout(metrics.canvas(), size.height).visibleRows);
        if (v.view == TruthView::TruthTable) QCOMPARE(all.scrollMax(), 0);  // every row in sight
        p.width = size.width;
        p.height = size.height;
        p.vScroll = 0;
        p.hScroll = 0;
        p.showCursor = false;
        corvessa::ImageCanvas natural(size.width, size.height);
        const TruthScrollBars bars =
            paintTruthWindow(natural.canvas(), win->table(), all, win->minimiser(), p);
        QCOMPARE(bars.vMax, 0);
        QCOMPARE(bars.hMax, 0);
        save(natural.finish(), QString("batch_%1.png").arg(v.name));
    }
}

QTEST_MAIN(TruthWinTest)
#include "truth_win_test.moc"
