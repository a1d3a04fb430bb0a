// The hint window driven through its buttons, keys and mouse on the offscreen platform.

#include "common/ui/help_win.h"
#include "common/tests/evaluator_hint_fixture.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

using namespace corvessa;

class HelpWinTest : public QObject {
    Q_OBJECT

    static QPushButton* button(THelpWin& w, const char* name) { return w.findChild<QPushButton*>(name); }
    static QString shownText(THelpWin& w) { return w.findChild<QLabel*>("HelpText")->text(); }

private slots:
    void looksAsItShould() {
        THelpWin w;
        QCOMPARE(w.size(), QSize(295, 139));
        QVERIFY(w.windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(w.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(w.toolTip(), QString("Drag this window to the best location."));
        QCOMPARE(w.palette().color(QPalette::Window), QColor(255, 255, 225));
        QLabel* text = w.findChild<QLabel*>("HelpText");
        QVERIFY(text->wordWrap());
        QVERIFY(text->font().bold());
        QVERIFY(!button(w, "PreviousBut")->isEnabled());
        QVERIFY(button(w, "NextBut")->isEnabled());
        QCOMPARE(button(w, "CloseBut")->text(), QString("Close"));
    }

    void placedInTheScreenCorner() {
        THelpWin w;
        const QRect a = QGuiApplication::primaryScreen()->availableGeometry();
        const Point p = hintWindowOrigin({a.left(), a.top(), a.right() + 1, a.bottom() + 1}, 295, 139, false);
        QCOMPARE(w.pos(), QPoint(p.x, p.y));
        if (a.width() >= 700) QCOMPARE(w.pos(), QPoint(a.right() + 1 - 295 - 20, a.bottom() + 1 - 139 - 25));
    }

    void flushInTheCornerAfterAScreenResize() {
        THelpWin w;
        w.placeAfterScreenResize(QRect(0, 0, 1280, 1000));
        QCOMPARE(w.pos(), QPoint(1280 - 295, 1000 - 139));
    }

    void nextOnASectionEndShowsTheSelectionPage() {
        THelpWin w;
        w.setTopicTable(testing::evaluatorLikeHintTable());
        w.show();
        w.setTopic(20);
        QCOMPARE(w.topic(), 19);
        for (QPushButton* b : w.findChildren<QPushButton*>(QRegularExpression("^SectionBut")))
            QVERIFY(b->isHidden());
        QTest::mouseClick(button(w, "NextBut"), Qt::LeftButton);
        QCOMPARE(w.topic(), 99);
        QCOMPARE(shownText(w), QString());
        QVERIFY(!button(w, "NextBut")->isEnabled());
        QVERIFY(!button(w, "PreviousBut")->isEnabled());
        QPushButton* table = button(w, "SectionBut29");
        QVERIFY(table && table->isVisible());
        QCOMPARE(table->text(), QString("Select Table Input Help"));
        QCOMPARE(w.findChildren<QPushButton*>(QRegularExpression("^SectionBut")).size(), 4);
        QTest::mouseClick(table, Qt::LeftButton);
        QCOMPARE(w.topic(), 29);
        QVERIFY(table->isHidden());
        QVERIFY(button(w, "NextBut")->isEnabled());
        QVERIFY(button(w, "PreviousBut")->isEnabled());
    }

    void previousAtOneShowsZero() {
        THelpWin w;
        w.setTopicTable(testing::evaluatorLikeHintTable());
        w.show();
        QTest::mouseClick(button(w, "NextBut"), Qt::LeftButton);
        QCOMPARE(w.topic(), 1);
        QVERIFY(button(w, "PreviousBut")->isEnabled());
        QTest::mouseClick(button(w, "PreviousBut"), Qt::LeftButton);
        QCOMPARE(w.topic(), 0);
        QVERIFY(!button(w, "PreviousBut")->isEnabled());
        QVERIFY(shownText(w).startsWith("Use the NEXT and PREVIOUS buttons"));
    }

    void unknownTopicSaysItsNumber() {
        THelpWin w;
        w.setTopicTable(testing::evaluatorLikeHintTable());
        w.showTopic(60);
        QCOMPARE(shownText(w), QString("No Help Topic for number - 60"));
        QVERIFY(w.findChild<QLabel*>("HelpPicture")->pixmap().isNull());
    }

    void topicPictureIsLoadedAndPlaced() {
        THelpWin w;
        QStringList asked;
        w.setPictureLoader([&](const QString& name) {
            asked << name;
            QPixmap pm(43, 43);
            pm.fill(Qt::blue);
            return pm;
        });
        w.setTopicTable(testing::evaluatorLikeHintTable());
        QCOMPARE(asked, QStringList{"HELPBMP"});
        QLabel* pic = w.findChild<QLabel*>("HelpPicture");
        QCOMPARE(pic->geometry(), QRect(248, 4, 43, 43));
        w.showTopic(20);  // a topic with a place of its own
        QCOMPARE(pic->geometry(), QRect(4, 4, 136, 76));
        w.showTopic(2);  // no picture: cleared and back in the corner
        QVERIFY(pic->pixmap().isNull());
        QCOMPARE(pic->geometry(), QRect(248, 4, 43, 43));
    }

    void closeHidesAndTellsTheOwner() {
        QWidget main;
        main.show();
        THelpWin w;
        w.setMainWindow(&main);
        w.show();
        QSignalSpy closed(&w, &THelpWin::closed);
        QTest::mouseClick(button(w, "CloseBut"), Qt::LeftButton);
        QCOMPARE(closed.size(), 1);
        QVERIFY(w.isHidden());
    }

    void keysHandTheFocusBack() {
        QWidget main;
        main.setFocusPolicy(Qt::StrongFocus);
        main.show();
        THelpWin w;
        w.setMainWindow(&main);
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QTest::keyClick(&w, Qt::Key_A);
        QTRY_VERIFY(main.isActiveWindow());
        QCOMPARE(QApplication::focusWidget(), &main);
        // So do the buttons.
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QTest::mouseClick(button(w, "NextBut"), Qt::LeftButton);
        QTRY_VERIFY(main.isActiveWindow());
    }

    void withoutATableButtonsOnlyReport() {
        THelpWin w;
        QSignalSpy next(&w, &THelpWin::nextClicked);
        QSignalSpy prev(&w, &THelpWin::previousClicked);
        w.setText("Now that a Truth Table has been obtained,\ra Karnaugh Map must now be Drawn.");
        w.show();
        w.setPreviousEnabled(true);
        QTest::mouseClick(button(w, "NextBut"), Qt::LeftButton);
        QTest::mouseClick(button(w, "PreviousBut"), Qt::LeftButton);
        QCOMPARE(next.size(), 1);
        QCOMPARE(prev.size(), 1);
        QCOMPARE(w.topic(), 0);
        QCOMPARE(w.text(),
                 QString("Now that a Truth Table has been obtained,\na Karnaugh Map must now be Drawn."));
    }

    void draggedByItsSurface() {
        THelpWin w;
        w.show();
        w.move(100, 100);
        const QPoint start = w.pos();
        // On the text (not a button): the window follows the mouse.
        const QPointF local(150, 40);
        QMouseEvent press(QEvent::MouseButtonPress, local, w.mapToGlobal(local), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&w, &press);
        const QPointF to = w.mapToGlobal(local) + QPointF(-30, -20);
        QMouseEvent move(QEvent::MouseMove, local + QPointF(-30, -20), to, Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(&w, &move);
        QMouseEvent release(QEvent::MouseButtonRelease, local, to, Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(&w, &release);
        QCOMPARE(w.pos(), start + QPoint(-30, -20));
    }
};

QTEST_MAIN(HelpWinTest)
#include "help_win_test.moc"
