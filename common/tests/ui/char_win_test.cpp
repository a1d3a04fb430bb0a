// Both forms of the character picker driven by the mouse on the offscreen platform.

#include "common/ui/char_win.h"
#include "common/model/char_table.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace corvessa;

namespace {
// The centre of a code's cell in table coordinates.
QPoint cellCentre(int code) {
    const Rect r = charCellRect(*charCellOfCode(code));
    return QPoint(r.left + r.width() / 2, r.top + r.height() / 2);
}
}  // namespace

class CharWinTest : public QObject {
    Q_OBJECT
private slots:
    void textPickerLayout() {
        TCharWin w;
        QCOMPARE(w.windowTitle(), QString("Input Text String"));
        QCOMPARE(w.table()->size(), QSize(512, 336));
        auto* sizes = w.findChild<QComboBox*>("SizeList");
        QStringList items;
        for (int k = 0; k < sizes->count(); ++k) items << sizes->itemText(k);
        QCOMPARE(items, (QStringList{"8", "10", "12", "14", "16", "18", "20"}));
        QCOMPARE(w.findChild<QCheckBox*>("SymbolFont")->text(), QString("Symbol Font"));
    }

    void hoverMarksTheCellAndClickInsertsAtTheCaret() {
        TCharWin w;
        w.setText("ac");
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QTest::qWait(1);
        auto* edit = w.findChild<QLineEdit*>("TextEdit");
        edit->setCursorPosition(1);
        QTest::mouseMove(w.table(), cellCentre('b'));
        QCOMPARE(w.currentCode(), int('b'));
        // The red frame is drawn round the cell under the mouse.
        const QImage img = w.table()->grab().toImage();
        const Rect r = charCellRect(*charCellOfCode('b'));
        QCOMPARE(img.pixelColor(r.left + 1, r.top + 12), QColor(Qt::red));
        QVERIFY(img.pixelColor(charCellRect(0).left + 1, 12) != QColor(Qt::red));

        QTest::mouseClick(w.table(), Qt::LeftButton, {}, cellCentre('b'));
        QCOMPARE(w.text(), std::string("abc"));
        QCOMPARE(edit->cursorPosition(), 2);
        QTest::mouseClick(w.table(), Qt::LeftButton, {}, cellCentre(0xE9));
        QCOMPARE(w.text(), std::string("ab\xe9"
                                       "c"));
        QCOMPARE(edit->text(), QString::fromUtf8("ab\u00e9c"));
        QVERIFY(w.isVisible());
    }

    void symbolFontRedrawsAndMovesTheCaretToTheEnd() {
        TCharWin w;
        w.setText("ab");
        w.setSizeIndex(4);
        w.show();
        auto* edit = w.findChild<QLineEdit*>("TextEdit");
        edit->setCursorPosition(0);
        const QImage before = w.table()->grab().toImage();
        QTest::mouseClick(w.findChild<QCheckBox*>("SymbolFont"), Qt::LeftButton);
        QVERIFY(w.symbolFont());
        QVERIFY(w.table()->grab().toImage() != before);
        QCOMPARE(edit->text(), QString::fromUtf8("\u03b1\u03b2"));
        QCOMPARE(edit->cursorPosition(), 2);
        QCOMPARE(w.text(), std::string("ab"));  // the codes stay, the font changes
        QTest::mouseClick(w.table(), Qt::LeftButton, {}, cellCentre('p'));
        QCOMPARE(w.text(), std::string("abp"));
        QCOMPARE(edit->text(), QString::fromUtf8("\u03b1\u03b2\u03c0"));
        // Typing with the Symbol font on gives that font's glyph for the typed code.
        QTest::keyClicks(edit, "g");
        QCOMPARE(edit->text(), QString::fromUtf8("\u03b1\u03b2\u03c0\u03b3"));
        QCOMPARE(w.text(), std::string("abpg"));
        QCOMPARE(w.sizeIndex(), 4);
    }

    void aPresetTextIsNotReplacedByTheFirstClick() {
        TCharWin w;
        w.setText("AND");
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QTest::qWait(1);
        QTest::mouseClick(w.table(), Qt::LeftButton, {}, cellCentre('2'));
        QCOMPARE(w.text(), std::string("AND2"));
    }

    void okAndCancel() {
        TCharWin w;
        w.show();
        QTest::mouseClick(w.findChild<QPushButton*>("OkBut"), Qt::LeftButton);
        QCOMPARE(w.result(), int(QDialog::Accepted));
        w.show();
        QTest::mouseClick(w.findChild<QPushButton*>("CancelBut"), Qt::LeftButton);
        QCOMPARE(w.result(), int(QDialog::Rejected));
    }

    void singlePickerReturnsTheClickedCode() {
        TCharWin w(TCharWin::Form::SingleCharacter);
        QCOMPARE(w.windowTitle(), QString("Select Character Window"));
        QCOMPARE(w.size(), QSize(514, 362));
        w.setSymbolFont(true);
        w.show();
        auto* pos = w.findChild<QLabel*>("MousePos");
        QCOMPARE(pos->text(), QString("XXXX"));
        QTest::mouseMove(w.table(), cellCentre(200));
        QCOMPARE(pos->text(), QString("200"));
        QTest::mouseClick(w.table(), Qt::LeftButton, {}, cellCentre(200));
        QCOMPARE(w.result(), int(QDialog::Accepted));
        QCOMPARE(w.code(), 200);
        QVERIFY(w.symbolFont());
    }

    void singlePickerCancelGivesZero() {
        TCharWin w(TCharWin::Form::SingleCharacter);
        w.show();
        QTest::mouseMove(w.table(), cellCentre(65));
        QTest::mouseClick(w.findChild<QPushButton*>("CancelBut"), Qt::LeftButton);
        QCOMPARE(w.code(), 0);
        QCOMPARE(w.currentCode(), 0);
        QCOMPARE(w.findChild<QPushButton*>("CancelBut")->text(), QString("Cancel!"));
        QVERIFY(!w.isVisible());
        // Shown again, the label waits for the mouse once more.
        w.show();
        QCOMPARE(w.findChild<QLabel*>("MousePos")->text(), QString("XXXX"));
    }

    void everyGlyphStaysInsideItsCell() {
        // The Symbol font's bracket and integral pieces reach far above and below a line of text:
        // drawn as they come, they cross the grid into the cells above and below.
        const QColor grid(192, 192, 192), ground(255, 255, 225);
        TCharWin w(TCharWin::Form::SingleCharacter);
        for (const bool symbol : {false, true}) {
            w.setSymbolFont(symbol);
            const QImage img = w.table()->grab().toImage();
            for (int code = kFirstTableCode; code <= kLastTableCode; ++code) {
                const Rect r = charCellRect(*charCellOfCode(code));
                // The grid line (or the table's edge) and a pixel of ground on every side of a cell.
                const QString where = QString("code %1 (%2)").arg(code).arg(symbol ? "Symbol" : "text");
                auto noInk = [&](int x, int y) {
                    const QColor c = img.pixelColor(x, y);
                    return c == grid || c == ground;
                };
                for (int x = r.left; x < r.right; ++x)
                    for (int y : {r.top, r.top + 1, r.bottom - 1}) QVERIFY2(noInk(x, y), qPrintable(where));
                for (int y = r.top; y < r.bottom; ++y)
                    for (int x : {r.left, r.left + 1, r.right - 1}) QVERIFY2(noInk(x, y), qPrintable(where));
            }
            // Made to fit, the pieces are still there to see.
            for (int code = 230; symbol && code <= 239; ++code) {
                const Rect r = charCellRect(*charCellOfCode(code));
                int ink = 0;
                for (int x = r.left; x < r.right; ++x)
                    for (int y = r.top; y < r.bottom; ++y) ink += img.pixelColor(x, y).value() < 128;
                QVERIFY2(ink >= 8, qPrintable(QString("code %1 has no ink").arg(code)));
            }
        }
    }

    void clicksBesideTheTableDoNothing() {
        TCharWin w(TCharWin::Form::SingleCharacter);
        w.setNeedsCharacter(true);
        w.show();
        QTest::mouseClick(&w, Qt::LeftButton, {}, QPoint(180, 10));
        QVERIFY(w.isVisible());
        QTest::mouseClick(w.table(), Qt::LeftButton, {}, cellCentre(33));
        QCOMPARE(w.code(), 33);
    }
};

QTEST_MAIN(CharWinTest)
#include "char_win_test.moc"
