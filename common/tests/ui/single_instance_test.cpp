// A second start hands its document to the running instance, which opens it after coming forward.

#include "common/ui/startup.h"

#include <QDir>
#include <QtTest>

using namespace corvessa;

class SingleInstanceTest : public QObject {
    Q_OBJECT
private slots:
    void aSecondStartHandsItsDocumentOver() {
        const QString name = QString("DocTest%1").arg(QCoreApplication::applicationPid());
        SingleInstance running(nullptr);
        QStringList opened;
        QVERIFY(running.publish(name));
        running.setDocumentHandler([&opened](const QString& path) { opened << path; });

        SingleInstance second(nullptr);
        QVERIFY(!second.publish(name, "some folder/table.TRT"));
        QVERIFY(!second.failed());
        // The path arrives absolute, resolved where the second start was made.
        QTRY_COMPARE(opened, QStringList{QDir::current().absoluteFilePath("some folder/table.TRT")});

        SingleInstance third(nullptr);
        QVERIFY(!third.publish(name));  // no document: only a request to come forward
        QTest::qWait(50);
        QCOMPARE(opened.size(), 1);
    }
};

QTEST_MAIN(SingleInstanceTest)
#include "single_instance_test.moc"
