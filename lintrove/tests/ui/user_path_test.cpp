// A whole user path through the window with the mouse and the dialogs: two chips, a resistor, an
// LED, terminals and a joiner placed, wired to pins, leads and a rail, the ground rail moved, the
// diagram saved and opened again.

#include "lintrove/model/wir_file.h"
#include "lintrove/tests/ui/ui_test_support.h"
#include "lintrove/ui/dialogs.h"
#include "lintrove/ui/value_edit.h"

#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>

using namespace lintrove;
using namespace lintrove::testing;

class UserPathTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { qputenv("CORVESSA_INI_DIR", ini_.path().toUtf8()); }
    void placeWireMoveSaveAndReopen();

private:
    QTemporaryDir ini_;
};

namespace {

void placeChip(TMainWin& win, int col, int row) {
    win.toolButton(Tool::Chip)->click();
    onModal<TSelChipDLG>([row](TSelChipDLG* d) {
        d->setRow(row);
        d->accept();
    });
    click(win.area(), at(win, col + 0.2, 18));
}

void placeComponent(TMainWin& win, int col, int rowOnGrid, int kind, const char* value, int direction) {
    win.toolButton(Tool::Component)->click();
    onModal<TSelCompDLG>([=](TSelCompDLG* d) {
        QCOMPARE(d->list()->currentRow(), 0);  // each opening starts from "Resistor", empty, "UP"
        QVERIFY(d->value()->edit()->text().isEmpty());
        QVERIFY(d->direction(1)->isChecked());
        d->list()->setCurrentRow(kind - 1);
        d->value()->edit()->setText(value);
        d->direction(direction)->setChecked(true);
        d->accept();
    });
    click(win.area(), at(win, col, rowOnGrid));
}

void placeTerminal(TMainWin& win, int col, int row, const char* name) {
    win.toolButton(Tool::Terminal)->click();
    onModal<TStrgInDlg>([name](TStrgInDlg* d) {
        d->value()->edit()->setText(name);
        d->accept();
    });
    click(win.area(), at(win, col, row));
}

// Clicks along a wire's points with the wire tool.
void wire(TMainWin& win, std::initializer_list<std::pair<double, double>> clicks) {
    win.toolButton(Tool::Wire)->click();
    for (auto [c, r] : clicks) click(win.area(), at(win, c, r));
}

}  // namespace

void UserPathTest::placeWireMoveSaveAndReopen() {
    QTemporaryDir dir;
    const QString path = dir.filePath("board.wir");
    QStringList messages;
    int answer = QMessageBox::No;
    hookBoxesAndDialogs(messages, answer, path);

    TMainWin win;
    win.command(Command::ShowHint)->setChecked(false);
    win.resize(800, 600);
    win.show();
    QVERIFY(QTest::qWaitForWindowExposed(&win));
    QCOMPARE(win.windowTitle(), QString("Wiring Diagram"));
    QCOMPARE(win.scale(), 7);

    placeChip(win, 8, 0);    // 7400
    placeChip(win, 36, 24);  // LM555, stored as "555"
    placeComponent(win, 19, 27, kResistor, "330", kRight);
    placeComponent(win, 27, 31, kLed, "RED", kDown);
    placeTerminal(win, 4, 27, "IN");
    placeTerminal(win, 30, 27, "OUT");
    win.toolButton(Tool::Joiner)->click();
    click(win.area(), at(win, 10, 25));
    const Diagram& d = win.document().diagram();
    QCOMPARE(d.chips.size(), 2u);
    QCOMPARE(d.chips[1].name, std::string("555"));
    QCOMPARE(d.chips[1].pinPairs, 4);
    QCOMPARE(d.comps.size(), 2u);
    QCOMPARE(d.comps[1].kind, int(kLed));
    QCOMPARE(d.terms.size(), 3u);
    QVERIFY(d.terms[2].isJoiner());
    QCOMPARE(win.modifiedText(), QString("Modified"));

    // A terminal on the 555 is refused with its text.
    win.toolButton(Tool::Terminal)->click();
    click(win.area(), at(win, 40, 18));
    QCOMPARE(win.infoText(), QString("Overlaps a Chip"));
    QCOMPARE(d.terms.size(), 3u);

    wire(win, {{4, 27}, {10, 27}, {10, 23}});   // IN to pin 1 of the 7400
    wire(win, {{10, 25}, {12, 25}, {12, 23}});  // the joiner to pin 2
    wire(win, {{14, 23}, {14, 27}, {15, 27}});  // pin 3 to the resistor's left lead
    wire(win, {{23, 27}, {27, 27}});            // the resistor to the LED
    wire(win, {{42, 23}, {42, 27}, {30, 27}});  // the 555's output to OUT
    wire(win, {{44, 13}, {44, 1.4}});           // pin 5 of the 555 up to the +5 V rail
    QCOMPARE(d.wires.size(), 6u);
    QCOMPARE(d.wires[0].points,
             (std::vector<FinePoint>{
                 {4 * kFine, 27 * kFine}, {10 * kFine, 27 * kFine}, {10 * kFine, 23 * kFine}}));
    QCOMPARE(d.wires[2].points.back(), (FinePoint{15 * kFine, 27 * kFine}));
    QCOMPARE(d.wires[3].points.back(), (FinePoint{27 * kFine, 27 * kFine}));
    QCOMPARE(d.wires[5].points, (std::vector<FinePoint>{{44 * kFine, 13 * kFine}, {44 * kFine, kFine}}));

    // The ground rail goes down three rows; a row too close to the chips is refused.
    win.toolButton(Tool::Move)->click();
    dragTo(win.area(), at(win, 60, 35), at(win, 60, 25));
    QCOMPARE(win.infoText(), QString("OutSide Chip Area"));
    dragTo(win.area(), at(win, 60, 35), at(win, 60, 38));
    QCOMPARE(d.gndRow, 38);

    win.command(Command::SaveAs)->trigger();
    QCOMPARE(win.windowTitle(), "Wiring Diagram: " + path);
    QCOMPARE(win.modifiedText(), QString());
    const Diagram saved = d;
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll().toStdString(), writeWirText(saved));
    file.close();

    win.command(Command::New)->trigger();
    QCOMPARE(win.windowTitle(), QString("Wiring Diagram"));
    QVERIFY(win.document().diagram().empty());
    win.command(Command::Open)->trigger();
    QCOMPARE(win.document().diagram(), saved);
    QCOMPARE(win.windowTitle(), "Wiring Diagram: " + path);
    QVERIFY(messages.isEmpty());
    unhook();
}

QTEST_MAIN(UserPathTest)
#include "user_path_test.moc"
