// The equation window along the user's path: a new equation typed through the key mapping, an
// error drawn with its message and caret and then fixed, the hand-overs to the K-map window, the
// multiplexer and the circuit diagram window, names and swap, saving and reopening the file. The
// screenshots (PELICOR_SCREENSHOT_DIR, default a temporary folder) show the equation at the three
// scales and a diagram with each of its four checks on and off.

#include "pelicor/views/ui/equ_win.h"
#include "common/ui/alt_var_n_dlg.h"
#include "common/ui/file_dialogs.h"
#include "common/ui/messages.h"
#include "common/ui/name_box.h"
#include "pelicor/views/ui/circuit_diagram_win.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <memory>

using namespace pelicor;
using corvessa::FileDialogKind;
using corvessa::MessageCollector;

Q_DECLARE_METATYPE(pelicor::FunctionHandOver)

namespace {

const QString kAnd = QString(QChar(0x2022));  // the raised dot as the edit line shows it

// Runs f on the next modal dialog of type T as soon as it is up.
template <class T>
void onModal(std::function<void(T*)> f) {
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, f] {
        if (auto* d = qobject_cast<T*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            f(d);
        }
    });
    timer->start();
}

DocumentRequest newRequest(int counter = 1) {
    DocumentRequest r;
    r.kind = DocumentKind::Equation;
    r.source = DocumentRequest::Source::New;
    r.caption = newDocumentCaption(DocumentKind::Equation, counter);
    r.path = untitledDocumentName(DocumentKind::Equation, counter);
    return r;
}

DocumentRequest openRequest(const QString& path) {
    DocumentRequest r;
    r.kind = DocumentKind::Equation;
    r.source = DocumentRequest::Source::Open;
    r.caption = "Equation: " + path.toStdString();
    r.path = path.toStdString();
    return r;
}

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Red pixels of the picture inside a band of rows.
int redPixels(const QImage& image, int top, int bottom) {
    int n = 0;
    for (int y = std::max(0, top); y < std::min(bottom, image.height()); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 200 && c.green() < 90 && c.blue() < 90) ++n;
        }
    return n;
}

}  // namespace

class EquWinTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void menusAndShortcuts();
    void typingMapsKeysToTheAlphabet();
    void errorIsDrawnWithItsMessageAndCaretThenFixed();
    void buttonsUndoAndClipboard();
    void kmapHandOver();
    void multiplexerHandOver();
    void circuitDiagramWindow();
    void namesAndSwap();
    void saveAndReopen();
    void closeAsksAndAMalformedFileClosesTheWindow();
    void screenshotsOfTheEquation();
    void screenshotsOfTheDiagram();

private:
    void typeInto(TEquWin& win, const QString& keys);
    void save(const QImage& image, const QString& name);
    std::unique_ptr<QTemporaryDir> temp_;
    QString shots_;
    QString savePath_;
};

void EquWinTest::initTestCase() {
    temp_ = std::make_unique<QTemporaryDir>();
    shots_ = qEnvironmentVariable("PELICOR_SCREENSHOT_DIR", temp_->path());
    QDir().mkpath(shots_);
    corvessa::setFileDialogHook([this](FileDialogKind, const QString&, const QString&) { return savePath_; });
}

void EquWinTest::cleanupTestCase() {
    corvessa::setFileDialogHook({});
    corvessa::setMessageHook({});
}

void EquWinTest::typeInto(TEquWin& win, const QString& keys) {
    win.editLine()->setFocus();
    QTest::keyClicks(win.editLine(), keys);
}

void EquWinTest::save(const QImage& image, const QString& name) {
    QVERIFY(!image.isNull());
    QVERIFY(image.save(QDir(shots_).filePath(name)));
}

void EquWinTest::menusAndShortcuts() {
    TEquWin win(newRequest(3));
    QCOMPARE(win.windowTitle(), QString("Equation: Noname3.EQU"));
    QCOMPARE(win.firstHintTopic(), 20);
    const QStringList titles = [&] {
        QStringList t;
        for (QMenu* m : win.menus()) t << m->title();
        return t;
    }();
    QCOMPARE(titles, (QStringList{"&File", "&Edit", "Sca&le", "&Solve", "&Variables"}));
    const struct {
        EquCommand id;
        const char* caption;
        const char* key;
    } items[] = {{EquCommand::Save, "&Save", "Ctrl+S"},
                 {EquCommand::SaveAs, "Save &As...", ""},
                 {EquCommand::Print, "&Print", ""},
                 {EquCommand::Undo, "&Undo", "Ctrl+Z"},
                 {EquCommand::Cut, "Cu&t", "Ctrl+X"},
                 {EquCommand::Copy, "&Copy", "Ctrl+C"},
                 {EquCommand::Paste, "&Paste", "Ctrl+V"},
                 {EquCommand::ClearAll, "&C&lear All", "Ctrl+Del"},
                 {EquCommand::SelectAll, "Select &All", "Ctrl+A"},
                 {EquCommand::CopyPicture, "Copy Equation &Picture", ""},
                 {EquCommand::ScaleSmall, "&Small", ""},
                 {EquCommand::ScaleNormal, "&Normal", ""},
                 {EquCommand::ScaleLarge, "&Large", ""},
                 {EquCommand::DisplayErrors, "Display &Equation Errors", "Ctrl+E"},
                 {EquCommand::Multiplexer, "Implement by a  &MUX", "Ctrl+M"},
                 {EquCommand::CircuitDiagram, "Circuit &Diagram", "Ctrl+D"},
                 {EquCommand::TruthTable, "&Truth Table && K-Map", "Ctrl+T"},
                 {EquCommand::VariableNames, "&Variable Names ...", ""},
                 {EquCommand::SwapVariables, "&Swap Display Order of Variables (MSB to LSB)", ""}};
    for (const auto& item : items) {
        QAction* a = win.command(item.id);
        QVERIFY2(a, item.caption);
        QCOMPARE(a->text(), QString(item.caption));
        QCOMPARE(a->shortcut(), QKeySequence(item.key));
    }
    QVERIFY(win.command(EquCommand::DisplayErrors)->isChecked());
    QVERIFY(win.command(EquCommand::ScaleLarge)->isChecked());
    QCOMPARE(win.command(EquCommand::ScaleSmall)->data().toInt(), 3);
    QCOMPARE(win.command(EquCommand::ScaleNormal)->data().toInt(), 2);
    // Buttons 1 to 4 show the names, the label the output name.
    QCOMPARE(win.toolButton(1)->text(), QString("A"));
    QCOMPARE(win.toolButton(4)->text(), QString("D"));
    QCOMPARE(win.toolButton(6)->text(), kAnd);
    QCOMPARE(win.toolButton(8)->toolTip(), QString("Insert Inversion Bar"));
    QCOMPARE(win.toolButton(9)->toolTip(), QString("Insert Brackets"));
    QCOMPARE(win.outputLabel()->text(), QString("Z ="));
    // Nothing to take back, cut or copy yet.
    QVERIFY(!win.command(EquCommand::Undo)->isEnabled());
    QVERIFY(!win.command(EquCommand::Cut)->isEnabled());
}

void EquWinTest::typingMapsKeysToTheAlphabet() {
    TEquWin win(newRequest());
    win.show();
    QVERIFY(QTest::qWaitForWindowExposed(&win));
    // Lower case becomes upper case, "*" the AND dot, "-" and "." the inversion brackets; keys
    // outside the alphabet ("q", "7", "!") are dropped.
    typeInto(win, "a*-b+c.q7!");
    QCOMPARE(win.editLine()->text(), "A" + kAnd + "[B+C]");
    QCOMPARE(win.document().text, std::string("A\x95[B+C]"));
    QVERIFY(win.modifiedShown());
    QVERIFY(win.command(EquCommand::Undo)->isEnabled());
    QVERIFY(win.drawing().checked);
    QVERIFY(win.drawing().check.ok());
    QCOMPARE(win.drawing().barDepth, 1);
    // The bar is drawn in red above B+C; no message under the line.
    const int top = 2 * win.drawing().lineHeight;
    QVERIFY(redPixels(win.picture(), top - 3, top + 3) > 20);
    QCOMPARE(redPixels(win.picture(), 3 * win.drawing().lineHeight, kEquationPictureHeight), 0);

    // Backspace and Delete through the editor; the caret moves with the arrow keys.
    QTest::keyClick(win.editLine(), Qt::Key_Backspace);
    QCOMPARE(win.document().text, std::string("A\x95[B+C"));
    QTest::keyClick(win.editLine(), Qt::Key_Home);
    QTest::keyClick(win.editLine(), Qt::Key_Delete);
    QCOMPARE(win.document().text, std::string("\x95[B+C"));
    QTest::keyClick(win.editLine(), Qt::Key_Z, Qt::ControlModifier);  // a menu shortcut, not the line's
    QCOMPARE(win.document().text, std::string("\x95[B+C"));
}

void EquWinTest::errorIsDrawnWithItsMessageAndCaretThenFixed() {
    TEquWin win(newRequest());
    win.show();
    QVERIFY(QTest::qWaitForWindowExposed(&win));
    typeInto(win, "a+b c");
    const EquationDrawing& d = win.drawing();
    QCOMPARE(d.check.error, 2);
    QCOMPARE(QString::fromStdString(d.check.message), QString("Two characters without middle Operator < C>"));
    // The caret under C (cell 5), reaching below the text line, and the message under it, both red.
    const int lh = d.lineHeight;
    const int cw = d.cellWidth;
    const QImage caretBand = win.picture().copy((5 + 2) * cw, 2 * lh, cw, lh + 10);
    QVERIFY(redPixels(caretBand, 0, caretBand.height()) > 5);
    QVERIFY(redPixels(win.picture(), 3 * lh + 10, kEquationPictureHeight) > 50);
    // No message without "Display Equation Errors".
    win.command(EquCommand::DisplayErrors)->trigger();
    QVERIFY(!win.drawing().checked);
    QCOMPARE(redPixels(win.picture(), 3 * lh, kEquationPictureHeight), 0);
    win.command(EquCommand::DisplayErrors)->trigger();

    // Fixed: the blank becomes an operator.
    win.editLine()->setCursorPosition(4);
    QTest::keyClick(win.editLine(), Qt::Key_Backspace);
    typeInto(win, "*");
    QCOMPARE(win.document().text, std::string("A+B\x95"
                                              "C"));
    QVERIFY(win.drawing().check.ok());
    QCOMPARE(redPixels(win.picture(), 3 * lh, kEquationPictureHeight), 0);
}

void EquWinTest::buttonsUndoAndClipboard() {
    TEquWin win(newRequest());
    win.show();
    QVERIFY(QTest::qWaitForWindowExposed(&win));
    for (int tag : {1, 6, 2}) win.toolButton(tag)->click();
    QCOMPARE(win.document().text, std::string("A\x95"
                                              "B"));
    // The bar around the selection, the caret after "[".
    win.command(EquCommand::SelectAll)->trigger();
    QVERIFY(win.command(EquCommand::Cut)->isEnabled());
    win.toolButton(8)->click();
    QCOMPARE(win.document().text, std::string("[A\x95"
                                              "B]"));
    QCOMPARE(win.editLine()->cursorPosition(), 1);
    QVERIFY(!win.command(EquCommand::Cut)->isEnabled());
    win.command(EquCommand::Undo)->trigger();
    QCOMPARE(win.document().text, std::string("A\x95"
                                              "B"));

    // Copy and paste the text through the clipboard.
    win.editLine()->setSelection(1, 2);
    win.command(EquCommand::Copy)->trigger();
    QCOMPARE(QApplication::clipboard()->text(), kAnd + "B");
    QVERIFY(win.command(EquCommand::Paste)->isEnabled());
    win.editLine()->setCursorPosition(3);
    win.toolButton(5)->click();
    win.command(EquCommand::Paste)->trigger();
    QCOMPARE(win.document().text, std::string("A\x95"
                                              "B+\x95"
                                              "B"));
    win.editLine()->setSelection(3, 3);
    win.command(EquCommand::ClearAll)->trigger();
    QCOMPARE(win.document().text, std::string("A\x95"
                                              "B"));

    // The picture copy is the line from the top of the bars to the bottom of the text.
    win.command(EquCommand::CopyPicture)->trigger();
    const QImage clip = QApplication::clipboard()->image();
    QCOMPARE(clip.size(), win.equationImage().size());
    QCOMPARE(clip.height(), win.drawing().lineHeight);
    QCOMPARE(clip.width(), win.drawing().scrollRange);
}

void EquWinTest::kmapHandOver() {
    TEquWin win(newRequest(2));
    win.show();
    std::vector<FunctionHandOver> handed;
    win.setKMapOpener([&handed](const FunctionHandOver& f) { handed.push_back(f); });
    typeInto(win, "a*c");  // inputs 1 and 3 only: a map of three inputs
    win.command(EquCommand::TruthTable)->trigger();
    QCOMPARE(handed.size(), std::size_t(1));
    QCOMPARE(handed[0].source, std::string("Noname2.EQU"));
    QCOMPARE(handed[0].values, std::string("0000010100000101"));
    QCOMPARE(handed[0].inputNames, std::string("ABCD"));
    QCOMPARE(handed[0].outputName, 'Z');
    QCOMPARE(handed[0].inputCount, 3);

    // An equation with an error hands nothing over.
    typeInto(win, "+");
    QStringList messages;
    {
        MessageCollector collect(messages);
        win.command(EquCommand::TruthTable)->trigger();
    }
    QCOMPARE(messages, QStringList{"Equation has Errors!"});
    QCOMPARE(handed.size(), std::size_t(1));
}

void EquWinTest::multiplexerHandOver() {
    TEquWin win(newRequest(4));
    QSignalSpy spy(&win, &TDocumentWin::multiplexerRequested);
    typeInto(win, "-a.@b");
    win.command(EquCommand::Multiplexer)->trigger();
    QCOMPARE(spy.count(), 1);
    const auto f = spy.at(0).at(0).value<FunctionHandOver>();
    QCOMPARE(f.source, std::string("Noname4.EQU"));
    QCOMPARE(f.values, std::string("1001100110011001"));
    QCOMPARE(f.inputCount, 4);
    QCOMPARE(f.inputNames, std::string("ABCD"));

    QStringList messages;
    MessageCollector collect(messages);
    typeInto(win, "(");
    win.command(EquCommand::Multiplexer)->trigger();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(messages, QStringList{"Equation has Errors!"});
}

void EquWinTest::circuitDiagramWindow() {
    TEquWin win(newRequest(5));
    win.show();
    typeInto(win, "a*b + a*b");
    bool seen = false;
    onModal<TBoolCirc>([&seen](TBoolCirc* d) {
        seen = true;
        QCOMPARE(d->windowTitle(), QString("Circuit Diagram: Noname5.EQU"));
        QVERIFY(d->drawing().drawn);
        // One AND gate feeding both inputs of the OR gate.
        QCOMPARE(d->drawing().network.liveGates(), 2);
        QCOMPARE(d->picture().size(), QSize(kDiagramMinWidth, kDiagramMinHeight));
        // The popup's four checks, all on; switching one off redraws without it.
        QCOMPARE(d->popupMenu()->actions().size(), 4);
        for (QAction* a : d->popupMenu()->actions()) QVERIFY(a->isChecked());
        d->checkItem(TBoolCirc::Check::Duplicates)->trigger();
        QVERIFY(!d->checks().duplicates);
        QVERIFY(!d->checkItem(TBoolCirc::Check::Duplicates)->isChecked());
        QCOMPARE(d->drawing().network.liveGates(), 3);
        d->checkItem(TBoolCirc::Check::Duplicates)->trigger();
        QCOMPARE(d->drawing().network.liveGates(), 2);
        // Copy takes the diagram's own area.
        d->button(TBoolCirc::Button::Copy)->click();
        const QImage clip = QApplication::clipboard()->image();
        QCOMPARE(clip.size(), QSize(d->drawing().area.width, d->drawing().area.height));
        d->button(TBoolCirc::Button::Close)->click();
    });
    QPointer<TEquWin> alive(&win);
    win.command(EquCommand::CircuitDiagram)->trigger();
    QVERIFY(seen);
    QVERIFY(alive);

    // With an error the window is not opened.
    typeInto(win, "*");
    QStringList messages;
    MessageCollector collect(messages);
    win.command(EquCommand::CircuitDiagram)->trigger();
    QCOMPARE(messages, QStringList{"Equation has Errors!"});
}

void EquWinTest::namesAndSwap() {
    TEquWin win(newRequest());
    win.show();
    typeInto(win, "a*-b.");
    win.command(EquCommand::SwapVariables)->trigger();
    QCOMPARE(win.document().names, std::string("DCBAZ"));
    QCOMPARE(win.document().text, std::string("A\x95[B]"));
    QCOMPARE(win.toolButton(1)->text(), QString("D"));
    QCOMPARE(win.toolButton(4)->text(), QString("A"));
    // The text is kept but A now stands for input 4: a different function.
    std::vector<FunctionHandOver> handed;
    win.setKMapOpener([&handed](const FunctionHandOver& f) { handed.push_back(f); });
    win.command(EquCommand::TruthTable)->trigger();
    QCOMPARE(handed.at(0).values, std::string("0000000011110000"));
    QCOMPARE(handed.at(0).inputNames, std::string("DCBA"));

    // New names clear the equation.
    onModal<corvessa::TAltVarNDlg>([](corvessa::TAltVarNDlg* d) {
        d->setNames('F', {'P', 'Q', 'R', 'S'});
        d->accept();
    });
    win.command(EquCommand::VariableNames)->trigger();
    QCOMPARE(win.document().names, std::string("PQRSF"));
    QCOMPARE(win.document().text, std::string());
    QCOMPARE(win.editLine()->text(), QString());
    QCOMPARE(win.outputLabel()->text(), QString("F ="));
    QCOMPARE(win.toolButton(3)->text(), QString("R"));
    // Typing now takes the new names, and the old ones no more.
    typeInto(win, "pab+s");
    QCOMPARE(win.document().text, std::string("P+S"));
}

void EquWinTest::saveAndReopen() {
    const QString path = QDir(temp_->path()).filePath("round.EQU");
    {
        TEquWin win(newRequest(6));
        win.show();
        typeInto(win, "-a*b.@(c+d)");
        QVERIFY(win.modifiedShown());
        // A new equation is saved under a name first.
        savePath_ = path;
        QVERIFY(win.mnSaveClick());
        QCOMPARE(win.windowTitle(), "Equation: " + path);
        QVERIFY(!win.modifiedShown());
        // Unmodified: "&Save" writes nothing.
        QVERIFY(!win.mnSaveClick());
    }
    const QByteArray bytes = fileBytes(path);
    QCOMPARE(bytes, QByteArray("BOOLEAN EQUATION\r\n[A\x95"
                               "B]@(C+D)\r\nABCDZ\r\n"));

    TEquWin reopened(openRequest(path));
    QCOMPARE(reopened.windowTitle(), "Equation: " + path);
    QCOMPARE(reopened.document().text, std::string("[A\x95"
                                                   "B]@(C+D)"));
    QCOMPARE(reopened.editLine()->text(), "[A" + kAnd + "B]@(C+D)");
    QVERIFY(!reopened.modifiedShown());
    QVERIFY(reopened.drawing().check.ok());
    // Saved again under another name, byte for byte the same file.
    const QString copy = QDir(temp_->path()).filePath("copy.EQU");
    savePath_ = copy;
    QVERIFY(reopened.mnSaveAsClick());
    QCOMPARE(fileBytes(copy), bytes);
    QCOMPARE(reopened.windowTitle(), "Equation: " + copy);
    // A change to a named file is written there by "&Save".
    reopened.editLine()->setFocus();
    reopened.editLine()->end(false);
    QTest::keyClicks(reopened.editLine(), "+a");
    QVERIFY(reopened.modifiedShown());
    QVERIFY(reopened.mnSaveClick());
    QCOMPARE(fileBytes(copy), QByteArray("BOOLEAN EQUATION\r\n[A\x95"
                                         "B]@(C+D)+A\r\nABCDZ\r\n"));
}

void EquWinTest::closeAsksAndAMalformedFileClosesTheWindow() {
    auto* win = new TEquWin(newRequest(7));
    QPointer<TEquWin> guard(win);
    win->show();
    typeInto(*win, "a");
    QStringList messages;
    {
        MessageCollector collect(messages, QMessageBox::Cancel);
        QVERIFY(!win->close());
    }
    QCOMPARE(messages, QStringList{"File is not Saved.\rDo you wish to Save Changes to 'Noname7.EQU'?"});
    QVERIFY(guard);
    {
        MessageCollector collect(messages, QMessageBox::No);
        QVERIFY(win->close());
    }
    QTRY_VERIFY(!guard);

    const QString bad = QDir(temp_->path()).filePath("bad.EQU");
    {
        QFile f(bad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("BOOLEAN CIRCUIT\r\nA\r\n");
    }
    messages.clear();
    MessageCollector collect(messages);
    QPointer<TEquWin> opened(new TEquWin(openRequest(bad)));
    QCOMPARE(messages, QStringList{"File " + bad + " has incorrect format."});
    QTRY_VERIFY(!opened);
}

void EquWinTest::screenshotsOfTheEquation() {
    TEquWin win(newRequest(8));
    win.resize(760, 380);
    win.show();
    QVERIFY(QTest::qWaitForWindowExposed(&win));
    typeInto(win, "-a*-b.+c.@d + (a*c)");
    QVERIFY(win.drawing().check.ok());
    QCOMPARE(win.drawing().barDepth, 2);
    const struct {
        int tag;
        const char* name;
    } scales[] = {{1, "equation_large.png"}, {2, "equation_normal.png"}, {3, "equation_small.png"}};
    int previousHeight = 1000;
    for (const auto& s : scales) {
        win.setScale(s.tag);
        QCOMPARE(win.scale(), s.tag);
        QVERIFY(win.drawing().lineHeight < previousHeight);
        previousHeight = win.drawing().lineHeight;
        QTest::qWait(10);
        save(win.grab().toImage(), QString("window_") + s.name);
        save(win.picture(), s.name);
    }
    win.setScale(1);
    typeInto(win, "+*");
    QTest::qWait(10);
    save(win.grab().toImage(), "window_equation_error.png");
}

void EquWinTest::screenshotsOfTheDiagram() {
    // An equation that each check changes: two equal inverted products (duplicates, NAND), a chain
    // of three ANDs (multiple inputs) and complemented inputs.
    const std::string text =
        "[A\x95"
        "B]+[A]\x95"
        "C\x95[D]+[A\x95"
        "B]";
    DiagramHandOver h;
    h.source = "/work/checks.EQU";
    h.equationText = text;
    h.names = kDefaultEquationNames;
    const EquationCheck check = checkEquation(text, h.names);
    QVERIFY(check.ok());
    h.postfix = check.postfix;
    h.displayWidth = 16;

    TBoolCirc win;
    win.ShowCircuit(h);
    win.show();
    QVERIFY(QTest::qWaitForWindowExposed(&win));
    QCOMPARE(win.windowTitle(), QString("Circuit Diagram: /work/checks.EQU"));
    save(win.grab().toImage(), "diagram_all_on.png");
    save(win.diagramImage(), "diagram_all_on_copy.png");
    const int allOn = win.drawing().network.liveGates();
    const struct {
        TBoolCirc::Check which;
        const char* name;
    } checks[] = {{TBoolCirc::Check::Duplicates, "diagram_duplicates_off.png"},
                  {TBoolCirc::Check::Nands, "diagram_nand_off.png"},
                  {TBoolCirc::Check::MultiInputs, "diagram_multiple_inputs_off.png"},
                  {TBoolCirc::Check::Inverted, "diagram_inverted_inputs_off.png"}};
    for (const auto& c : checks) {
        win.checkItem(c.which)->trigger();
        QVERIFY(win.drawing().network.liveGates() > allOn);
        QTest::qWait(10);
        save(win.grab().toImage(), c.name);
        win.checkItem(c.which)->trigger();
        QCOMPARE(win.drawing().network.liveGates(), allOn);
    }
    for (const auto& c : checks) win.checkItem(c.which)->trigger();
    save(win.grab().toImage(), "diagram_all_off.png");

    // The popup opens on a right click in the picture.
    QTimer::singleShot(50, [&win] {
        QCOMPARE(QApplication::activePopupWidget(), win.popupMenu());
        win.popupMenu()->close();
    });
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(100, 100), win.mapToGlobal(QPoint(100, 100)));
    QApplication::sendEvent(&win, &click);

    // A single complemented input: no gate, the output line from the complement rail; a gate of six
    // inputs and exclusive ORs.
    for (const auto& [equation, name] : {std::pair<std::string, QString>{"[A]", "diagram_single_input.png"},
                                         {"[A+B+C+D+[A]+[B]]@(C\x95"
                                          "D)@[B@C]",
                                          "diagram_six_inputs.png"}}) {
        h.equationText = equation;
        h.postfix = checkEquation(equation, h.names).postfix;
        h.displayWidth = equationDisplayWidth(equation);
        win.ShowCircuit(h);
        QVERIFY(win.drawing().drawn);
        QTest::qWait(10);
        save(win.grab().toImage(), name);
    }

    // More than sixteen inputs to one gate: the error text alone.
    std::string chain = "A";
    for (int i = 1; i < 17; ++i) chain += std::string("\x95") + static_cast<char>('A' + i % 4);
    h.equationText = chain;
    h.postfix = checkEquation(chain, h.names).postfix;
    win.ShowCircuit(h);
    QVERIFY(!win.drawing().drawn);
    save(win.grab().toImage(), "diagram_too_many_inputs.png");
}

QTEST_MAIN(EquWinTest)
#include "equ_win_test.moc"
