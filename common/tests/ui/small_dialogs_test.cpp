// The input-count dialog and the information box on the offscreen platform.

#include "common/ui/info_box.h"
#include "common/ui/var_num_dlg.h"

#include <QLabel>
#include <QSpinBox>
#include <QTest>

using namespace corvessa;

class SmallDialogsTest : public QObject {
    Q_OBJECT
private slots:
    void countStaysWithinTwoToEight() {
        TVarNumDlg d;
        QCOMPARE(d.windowTitle(), QString("Alter Variable Number"));
        auto* spin = d.findChild<QSpinBox*>("VarNum");
        d.show();
        d.setCount(7);
        QTest::keyClick(spin, Qt::Key_Up);
        QCOMPARE(d.count(), 8);
        QTest::keyClick(spin, Qt::Key_Up);
        QCOMPARE(d.count(), 8);
        d.setCount(3);
        QTest::keyClick(spin, Qt::Key_Down);
        QCOMPARE(d.count(), 2);
        QTest::keyClick(spin, Qt::Key_Down);
        QCOMPARE(d.count(), 2);
        QTest::keyClicks(spin, "9");  // the value changes only by its arrows
        QCOMPARE(d.count(), 2);
        d.setCount(12);
        QCOMPARE(d.count(), 8);
        QStringList labels;
        for (QLabel* l : d.findChildren<QLabel*>()) labels << l->text();
        QVERIFY(labels.contains("Number of Input Variables :"));
    }

    void infoBoxLines() {
        TInfoBox d;
        QCOMPARE(d.windowTitle(), QString("Information"));
        const QStringList expected{"Quine-McCluskey Algorithm Solver",
                                   "Instructions:",
                                   "Space = Invert boolean state.  High to Low, or Low to High",
                                   "X = Set a Don't Care state",
                                   " 1  = Set a logic High",
                                   " 0  = Set a logic Low"};
        for (int k = 0; k < expected.size(); ++k)
            QCOMPARE(d.findChild<QLabel*>(QString("InfoLine%1").arg(k + 1))->text(), expected[k]);
    }
};

QTEST_MAIN(SmallDialogsTest)
#include "small_dialogs_test.moc"
