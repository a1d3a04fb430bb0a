// Refusal texts: red, with a beep, and ordinary texts back in the normal colour.

#include "common/ui/refusal.h"
#include "common/ui/beep.h"

#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>
#include <QTest>

using namespace corvessa;

class RefusalTest : public QObject {
    Q_OBJECT
private slots:
    void labelTurnsRedAndBeeps() {
        int beeps = 0;
        setBeepHook([&] { ++beeps; });
        QWidget parent;
        auto* label = new QLabel(&parent);
        const QColor normal = label->palette().color(QPalette::WindowText);
        showRefusal(label, "OUTSIDE  GATE  BOUNDARY");
        QCOMPARE(label->text(), QString("OUTSIDE  GATE  BOUNDARY"));
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::red));
        QCOMPARE(beeps, 1);
        showStatusText(label, "Modified");
        QCOMPARE(label->palette().color(QPalette::WindowText), normal);
        QCOMPARE(beeps, 1);
        setBeepHook({});
    }

    void statusBarShowsTheRefusalInRed() {
        int beeps = 0;
        setBeepHook([&] { ++beeps; });
        QMainWindow w;
        w.resize(400, 100);
        w.show();
        showRefusal(w.statusBar(), "LIMIT  REACHED  ON  LOGIC  GATE  NUMBER");
        QCOMPARE(w.statusBar()->currentMessage(), QString("LIMIT  REACHED  ON  LOGIC  GATE  NUMBER"));
        QCOMPARE(beeps, 1);
        // The message is painted in red.
        const QImage img = w.statusBar()->grab().toImage();
        bool red = false;
        for (int y = 0; y < img.height() && !red; ++y)
            for (int x = 0; x < img.width() && !red; ++x) {
                const QColor c = img.pixelColor(x, y);
                red = c.red() > 200 && c.green() < 80 && c.blue() < 80;
            }
        QVERIFY(red);
        showStatusText(w.statusBar(), "Ready");
        QVERIFY(w.statusBar()->palette().color(QPalette::WindowText) != QColor(Qt::red));
        setBeepHook({});
    }
};

QTEST_MAIN(RefusalTest)
#include "refusal_test.moc"
