// A window placed by its frame: the frame, title bar included, covers the rectangle asked for.
// The offscreen platform frames top-level windows with margins of its own, as a window manager does.

#include "common/ui/window_geometry.h"

#include <QMainWindow>
#include <QtTest>

using namespace corvessa;

class WindowGeometryTest : public QObject {
    Q_OBJECT
private slots:
    void theFrameCoversTheRectangle() {
        QMainWindow w;
        const QRect area(11, 21, 600, 400);
        setFrameGeometry(&w, area);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTRY_COMPARE(w.frameGeometry(), area);
        // The client area lies inside: the frame was really there to be allowed for.
        QVERIFY(w.geometry() != w.frameGeometry());
        QVERIFY(area.contains(w.geometry()));
        // One correction only: the user moves and sizes the window freely afterwards.
        w.setGeometry(200, 150, 300, 200);
        QTest::qWait(100);
        QCOMPARE(w.geometry(), QRect(200, 150, 300, 200));
    }

    void aSizeChosenBeforeShowingStands() {
        // The program (or a test) sizes the window itself before it is shown: no correction then.
        QMainWindow w;
        setFrameGeometry(&w, QRect(11, 21, 600, 400));
        w.resize(500, 300);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::qWait(100);
        QCOMPARE(w.size(), QSize(500, 300));
    }

    void theClientRectangleLeavesRoomForTheMargins() {
        QCOMPARE(clientRectForFrame(QRect(1, 1, 1022, 766), QMargins(4, 30, 4, 4)), QRect(5, 31, 1014, 732));
    }
};

QTEST_MAIN(WindowGeometryTest)
#include "window_geometry_test.moc"
