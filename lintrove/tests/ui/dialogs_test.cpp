// The three dialogs: the chip dialog's catalogue values and the user chip's checks (each failing
// check's message, the dialog staying open), the component dialog's reset and choice, the
// character button's picked character and font, and the text dialog's limits.

#include "lintrove/ui/dialogs.h"
#include "common/ui/char_win.h"
#include "common/ui/messages.h"
#include "lintrove/tests/ui/ui_test_support.h"
#include "lintrove/ui/value_edit.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QToolButton>

using namespace lintrove;
using namespace lintrove::testing;

// Qt Test runs each private slot below as one test function, in the order they are declared;
// userChipChecks_data supplies the rows that userChipChecks then runs once each.
class DialogsTest : public QObject {
    Q_OBJECT

private slots:
    void chipDialogCatalogueEntries();
    void userChipChecks_data();
    void userChipChecks();
    void chipDialogPresetForAnEdit();
    void componentDialogStartsAfreshEachTime();
    void characterButtonAppendsAndSetsTheFont();
    void textDialogKeepsItsLimitAndRefusesUnkeptCharacters();
};

// The catalogue has 27 rows: 7400 first, LM555 at 24 and "*User*" last at 26. A catalogue row
// hides the name box and shows a preview picture. The name in the choice can differ from the list
// text: row 24 reads "LM555" but yields "555".
void DialogsTest::chipDialogCatalogueEntries() {
    TSelChipDLG d;
    QCOMPARE(d.list()->count(), 27);
    QCOMPARE(d.list()->item(0)->text(), QString("7400"));
    QCOMPARE(d.list()->item(24)->text(), QString("LM555"));
    QCOMPARE(d.list()->item(26)->text(), QString("*User*"));
    QCOMPARE(d.row(), 0);  // the first entry at start
    // The row is looked up by name so the test does not depend on where 7473 sits in the
    // catalogue.
    d.setRow(catalogueIndex("7473"));
    QCOMPARE(d.pinsText(), QString("14"));
    QVERIFY(!d.nameBox()->isVisibleTo(&d));
    QVERIFY(!d.preview()->pixmap().isNull());
    d.accept();
    QCOMPARE(d.choice(), (ChipChoice{7, 4, 11, "7473"}));
    d.setRow(24);
    d.accept();
    QCOMPARE(d.choice(), (ChipChoice{4, 8, 1, "555"}));
    // Placing again leaves the list where it was.
    DialogRequest place;
    place.kind = DialogKind::Chip;
    d.prepare(place);
    QCOMPARE(d.row(), 24);
}

// Each row gives the three box texts, the messages expected in order, and the pin pairs. The pairs
// are read only when no message is expected. Worked row: "9" pins is taken as 8, and the choice
// then holds 4 pairs.
void DialogsTest::userChipChecks_data() {
    QTest::addColumn<QString>("pins");
    QTest::addColumn<QString>("vcc");
    QTest::addColumn<QString>("gnd");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<int>("pairs");
    QTest::newRow("9 pins are 8") << "9"
                                  << "8"
                                  << "4" << QStringList{} << 4;
    QTest::newRow("7 pins") << "7"
                            << "6"
                            << "1" << QStringList{"Error in Pin Number!"} << 0;
    // Vcc 8 and Gnd 8 on a 16-pin chip share a pin, and only the Gnd check reports it.
    QTest::newRow("Vcc on GND") << "16"
                                << "8"
                                << "8" << QStringList{"Error in Gnd Position!"} << 0;
    // Three unreadable texts give all three messages, always in the order pin number, Vcc, Gnd.
    QTest::newRow("all three") << "abc"
                               << ""
                               << "x"
                               << QStringList{"Error in Pin Number!", "Error in Vcc Position!",
                                              "Error in Gnd Position!"}
                               << 0;
}

void DialogsTest::userChipChecks() {
    QFETCH(QString, pins);
    QFETCH(QString, vcc);
    QFETCH(QString, gnd);
    QFETCH(QStringList, messages);
    QFETCH(int, pairs);
    QStringList shown;
    const int answer = QMessageBox::Ok;
    const QString none;
    // The hook records the text of every message box in shown and answers each with Ok. No path is
    // handed out here.
    hookBoxesAndDialogs(shown, answer, none);
    TSelChipDLG d;
    // Row 26 is "*User*". It shows the name box with its presets before the test overwrites them.
    d.setRow(26);
    QVERIFY(d.nameBox()->isVisibleTo(&d));
    QCOMPARE(d.nameBox()->text(), QString("74XXX"));
    QCOMPARE(d.pinsBox()->text(), QString("16"));
    QCOMPARE(d.vccBox()->text(), QString("16"));
    QCOMPARE(d.gndBox()->text(), QString("8"));
    d.nameBox()->setText("MYCHIP");
    d.pinsBox()->setText(pins);
    d.vccBox()->setText(vcc);
    d.gndBox()->setText(gnd);
    // open makes the dialog visible first, so a refused accept can be seen to leave it open.
    d.open();
    d.accept();
    QCOMPARE(shown, messages);
    QCOMPARE(d.result(), messages.isEmpty() ? int(QDialog::Accepted) : int(QDialog::Rejected));
    if (messages.isEmpty()) {
        QCOMPARE(d.choice().pinPairs, pairs);
        QCOMPARE(d.choice().name, std::string("MYCHIP"));
    } else {
        QVERIFY(d.isVisible());  // kept open
    }
    d.close();
    unhook();
}

// A chipEntry of -1 presets the "*User*" row from userChip. Its second value fills both the pins
// and Vcc boxes, and its third fills Gnd.
void DialogsTest::chipDialogPresetForAnEdit() {
    TSelChipDLG d;
    DialogRequest edit;
    edit.kind = DialogKind::Chip;
    edit.chipEntry = -1;
    edit.userChip = {10, 20, 10, "74XXX"};
    d.prepare(edit);
    QCOMPARE(d.row(), 26);
    QCOMPARE(d.pinsBox()->text(), QString("20"));
    QCOMPARE(d.vccBox()->text(), QString("20"));
    QCOMPARE(d.gndBox()->text(), QString("10"));
    // A catalogue index in the same request selects that entry instead.
    edit.chipEntry = catalogueIndex("74151");
    d.prepare(edit);
    QCOMPARE(d.list()->currentItem()->text(), QString("74151"));
}

// Five component kinds end in "XTAL". Row 1 with direction button 4 yields a capacitor facing
// kRight. prepare then resets the kind, direction, value and font to resistor, kUp, empty and
// Times.
void DialogsTest::componentDialogStartsAfreshEachTime() {
    TSelCompDLG d;
    QCOMPARE(d.list()->count(), 5);
    QCOMPARE(d.list()->item(4)->text(), QString("XTAL"));
    QCOMPARE(d.direction(3)->text(), QString("LEFT"));
    d.list()->setCurrentRow(1);
    d.value()->edit()->setText("100n");
    d.direction(4)->setChecked(true);
    d.accept();
    QCOMPARE(d.choice(), (CompChoice{kCapacitor, kRight, "100n", kTimesFont}));
    d.prepare();
    QCOMPARE(d.choice(), (CompChoice{kResistor, kUp, "", kTimesFont}));
    QCOMPARE(d.value()->charButton()->toolTip(), QString("Enter a Character from the ASCII Table"));
}

void DialogsTest::characterButtonAppendsAndSetsTheFont() {
    TSelCompDLG d;
    d.value()->edit()->setText("10");
    // The picker opens with the value's font preset; a click on "m" with "Symbol Font" ticked
    // appends the code and sets the value font to 2.
    onModal<corvessa::TCharWin>([](corvessa::TCharWin* picker) {
        QCOMPARE(picker->windowTitle(), QString("Select Character Window"));
        QVERIFY(!picker->symbolFont());
        picker->setSymbolFont(true);
        // The picker table is taken as 16 cells per row, 32 by 24 pixels each, starting at code
        // 32, and the click hits a cell's centre. For 'm' (109): 77 % 16 = 13 gives x = 13·32+16 =
        // 432, and 77 / 16 = 4 gives y = 4·24+12 = 108.
        const QPoint cell((('m' - 32) % 16) * 32 + 16, (('m' - 32) / 16) * 24 + 12);
        QTest::mouseMove(picker->table(), cell);
        QTest::mouseClick(picker->table(), Qt::LeftButton, {}, cell);
    });
    // The click opens the picker modally, and the handler queued by onModal acts on it before
    // click returns.
    d.value()->charButton()->click();
    QCOMPARE(d.choice().value, std::string("10m"));
    QCOMPARE(d.choice().valueFont, kSymbolFont);
    QCOMPARE(d.value()->edit()->text(), QString::fromUtf8("10\u03bc"));  // shown in the Symbol font
    // Cancel appends nothing; a code of 32 or below appends nothing.
    onModal<corvessa::TCharWin>([](corvessa::TCharWin* picker) { picker->reject(); });
    d.value()->charButton()->click();
    QCOMPARE(d.choice().value, std::string("10m"));
    // Code 32 appends nothing, yet the font argument still applies: false turns the value font
    // back from Symbol to Times.
    d.value()->takePicked(32, false);
    QCOMPARE(d.choice().value, std::string("10m"));
    QCOMPARE(d.choice().valueFont, kTimesFont);
}

// The length limit follows the requested kind: kNameLength gives a 10-character edit and
// kTextLength gives 100. prepare also hands the text and font straight back through values.
void DialogsTest::textDialogKeepsItsLimitAndRefusesUnkeptCharacters() {
    TStrgInDlg d;
    d.prepare({"name", kSymbolFont, kNameLength});
    QCOMPARE(d.value()->edit()->maxLength(), 10);
    QCOMPARE(d.values(), (TextValues{"name", kSymbolFont, kNameLength}));
    d.prepare({"", kTimesFont, kTextLength});
    QCOMPARE(d.value()->edit()->maxLength(), 100);
    QStringList shown;
    const int answer = QMessageBox::Ok;
    const QString none;
    hookBoxesAndDialogs(shown, answer, none);
    d.open();
    // é has a single-byte form and is kept. 中 has none, so accept refuses the text, names the
    // character and leaves the dialog open.
    d.value()->edit()->setText(QString::fromUtf8("caf\u00e9 \u4e2d"));
    d.accept();
    QCOMPARE(shown,
             QStringList{QString::fromUtf8("The character \"\u4e2d\" cannot be kept in the diagram.")});
    QVERIFY(d.isVisible());
    d.value()->edit()->setText(QString::fromUtf8("caf\u00e9"));
    d.accept();
    QCOMPARE(d.result(), int(QDialog::Accepted));
    // The stored text holds é as the single byte 0xE9, not its UTF-8 pair.
    QCOMPARE(d.values().text, std::string("caf\xe9"));
    unhook();
}

QTEST_MAIN(DialogsTest)
#include "dialogs_test.moc"
