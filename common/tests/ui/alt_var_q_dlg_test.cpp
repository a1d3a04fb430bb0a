// The eight-input name dialog driven by keys and its OK button on the offscreen platform.

#include "common/ui/alt_var_q_dlg.h"
#include "common/ui/messages.h"
#include "common/ui/name_box.h"

#include <QLabel>
#include <QTest>

using namespace corvessa;

class AltVarQDlgTest : public QObject {
    Q_OBJECT

    static NameBox* box(TAltVarQDlg& d, const QString& name) { return d.findChild<NameBox*>(name); }
    static TAltVarQDlg::Names names(const char* s) {
        TAltVarQDlg::Names n{};
        for (std::size_t k = 0; k < 13; ++k) n[k] = s[k];
        return n;
    }

private slots:
    void captionNoteAndDisabledBoxes() {
        TAltVarQDlg d;
        d.setNames(names("ABCDEFGHIJKLZ"));
        QCOMPARE(d.windowTitle(), QString("Alter Variable Names"));
        QCOMPARE(
            d.findChild<QLabel*>("Note")->text(),
            QString("Due to speed considerations the variable number has been reduced to 8.  Use Stellune if "
                    "more than 8 variables are required."));
        for (int k = 1; k <= 8; ++k)
            QVERIFY(d.findChild<QLineEdit*>(QString("InputName%1").arg(k))->isEnabled());
        for (int k = 9; k <= 16; ++k)
            QVERIFY(!d.findChild<QLineEdit*>(QString("InputName%1").arg(k))->isEnabled());
        QCOMPARE(d.findChild<QLineEdit*>("InputName9")->text(), QString("I"));
        QCOMPARE(d.findChild<QLineEdit*>("InputName13")->text(), QString());
    }

    void lettersAreStoredAndOtherKeysRestore() {
        TAltVarQDlg d;
        d.setNames(names("ABCDEFGHIJKLZ"));
        d.show();
        NameBox* in3 = box(d, "InputName3");
        QTest::keyClick(in3, Qt::Key_B, Qt::NoModifier);  // 'b'
        QCOMPARE(in3->text(), QString("B"));
        QCOMPARE(d.names()[2], 'B');
        QCOMPARE(in3->palette().color(QPalette::Text), QColor(255, 0, 0));
        QTest::keyClicks(in3, "3");
        QCOMPARE(in3->text(), QString("B"));  // the name it held before
        QTest::keyClicks(in3, "x");
        QCOMPARE(d.names()[2], 'X');
        QCOMPARE(in3->palette().color(QPalette::Text), QColor(0, 0, 128));
    }

    void inputEightLikeTheOutputIsReported() {
        TAltVarQDlg d;
        QStringList messages;
        const MessageCollector collect(messages);
        d.setNames(names("ABCDEFGHIJKLZ"));
        d.show();
        QTest::keyClicks(box(d, "InputName8"), "z");
        d.accept();
        QCOMPARE(messages,
                 QStringList{"Character [ Z ] is currently used by Variable 8 and the Output Variable"});
        QVERIFY(d.isVisible());
        QTest::keyClicks(box(d, "OutputName"), "y");
        messages.clear();
        d.accept();
        QVERIFY(messages.isEmpty());
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(d.names(), names("ABCDEFGZIJKLY"));
    }

    void enteringTheOutputBoxSelectsIt() {
        TAltVarQDlg d;
        d.show();
        QVERIFY(QTest::qWaitForWindowActive(&d));
        NameBox* out = box(d, "OutputName");
        box(d, "InputName1")->setFocus();
        QTest::mouseClick(out, Qt::LeftButton);
        QTRY_COMPARE(out->selectedText(), QString("Z"));
    }
};

QTEST_MAIN(AltVarQDlgTest)
#include "alt_var_q_dlg_test.moc"
