// The four-input name dialog driven by keys and its OK button on the offscreen platform.

#include "common/ui/alt_var_n_dlg.h"
#include "common/ui/messages.h"
#include "common/ui/name_box.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace corvessa;

namespace {
const QColor kNavy(0, 0, 128);
const QColor kRed(255, 0, 0);
}  // namespace

class AltVarNDlgTest : public QObject {
    Q_OBJECT

    static NameBox* box(TAltVarNDlg& d, const char* name) { return d.findChild<NameBox*>(name); }
    static QColor colour(NameBox* b) { return b->palette().color(QPalette::Text); }
    static QPushButton* okButton(TAltVarNDlg& d) {
        for (QPushButton* b : d.findChildren<QPushButton*>())
            if (b->text().remove('&') == "OK") return b;
        return nullptr;
    }

private slots:
    void captionAndLabels() {
        TAltVarNDlg d;
        QCOMPARE(d.windowTitle(), QString("Change Variable Names"));
        QStringList labels;
        for (QLabel* l : d.findChildren<QLabel*>()) labels << l->text();
        for (const char* t : {"Output Variable Name :", "Input 1 Variable Name :", "Input 4 Variable Name :",
                              "(LSB)", "(MSB)"})
            QVERIFY2(labels.contains(t), t);
    }

    void keysTypeOneUpperCaseLetter_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        QTest::newRow("lower case") << "b"
                                    << "B";
        QTest::newRow("upper case") << "Q"
                                    << "Q";
        QTest::newRow("digit gives A") << "3"
                                       << "A";
        QTest::newRow("last key wins") << "xy"
                                       << "Y";
        QTest::newRow("space gives A") << " "
                                       << "A";
    }
    void keysTypeOneUpperCaseLetter() {
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        TAltVarNDlg d;
        d.setNames('Z', {'C', 'D', 'E', 'F'});
        d.show();
        NameBox* in2 = box(d, "InputName2");
        in2->setFocus();
        QTest::keyClicks(in2, keys);
        QCOMPARE(in2->text(), shown);
        QCOMPARE(d.inputNames()[1], shown.toLatin1()[0]);
    }

    void backspaceAlsoSettlesToA() {
        TAltVarNDlg d;
        d.show();
        NameBox* out = box(d, "OutputName");
        QTest::keyClick(out, Qt::Key_Backspace);
        QCOMPARE(out->text(), QString("A"));
    }

    void duplicatesAreRed() {
        TAltVarNDlg d;
        d.setNames('Z', {'A', 'B', 'C', 'D'});
        d.show();
        for (const char* n : {"OutputName", "InputName1", "InputName2", "InputName3", "InputName4"})
            QCOMPARE(colour(box(d, n)), kNavy);
        QTest::keyClick(box(d, "InputName4"), Qt::Key_A);
        QCOMPARE(colour(box(d, "InputName1")), kRed);
        QCOMPARE(colour(box(d, "InputName4")), kRed);
        QCOMPARE(colour(box(d, "InputName2")), kNavy);
        QCOMPARE(colour(box(d, "OutputName")), kNavy);
        QTest::keyClick(box(d, "InputName4"), Qt::Key_D);
        QCOMPARE(colour(box(d, "InputName1")), kNavy);
    }

    void okWithEqualNamesStaysOpenAndSaysWhich() {
        TAltVarNDlg d;
        QStringList messages;
        const MessageCollector collect(messages);
        d.setNames('Z', {'A', 'B', 'C', 'A'});
        d.show();
        QTest::mouseClick(okButton(d), Qt::LeftButton);
        QCOMPARE(messages, QStringList{"Character [ A ] is currently used by \rVariable 1 and Variable 4"});
        QVERIFY(d.isVisible());
        QCOMPARE(d.result(), int(QDialog::Rejected));

        messages.clear();
        QTest::keyClick(box(d, "InputName4"), Qt::Key_D);
        QTest::mouseClick(okButton(d), Qt::LeftButton);
        QVERIFY(messages.isEmpty());
        QVERIFY(!d.isVisible());
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QVERIFY(!d.cancelled());
        QCOMPARE(d.inputNames(), (std::array<char, 4>{'A', 'B', 'C', 'D'}));
        QCOMPARE(d.outputName(), 'Z');
    }

    void everyPairGetsItsOwnBoxInOrder() {
        TAltVarNDlg d;
        QStringList messages;
        const MessageCollector collect(messages);
        d.setNames('B', {'A', 'B', 'A', 'D'});
        d.show();
        d.accept();
        QCOMPARE(messages,
                 (QStringList{"Character [ A ] is currently used by \rVariable 1 and Variable 3",
                              "Character [ B ] is currently used by \rVariable 2 and the Output Variable"}));
    }

    void cancelSkipsTheCheck() {
        TAltVarNDlg d;
        QStringList shown;
        const MessageCollector collect(shown);
        d.setNames('A', {'A', 'A', 'A', 'A'});
        d.show();
        QTest::keyClick(&d, Qt::Key_Escape);
        QVERIFY(shown.isEmpty());
        QVERIFY(d.cancelled());
        QVERIFY(!d.isVisible());
    }
};

QTEST_MAIN(AltVarNDlgTest)
#include "alt_var_n_dlg_test.moc"
