// The picture commands: a tutor's screen as PNG, SVG or PDF, and the worksheet PDF, the same bytes
// for the same seed.

#include "mirabex/ui/batch_pictures.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <sstream>

using namespace mirabex;

namespace {

// Sends the arguments through the full command table and returns only the exit code. Standard
// output is thrown away. The error stream is copied out only when the caller passes err.
int run(std::vector<std::string> args, std::string* err = nullptr) {
    std::ostringstream out, e;
    const auto r = corvessa::dispatchCli(fullCli(), args, out, e);
    if (err) *err = e.str();
    return r.exitCode;
}

// A file that cannot be opened gives an empty array. A missing output file then fails the checks
// that follow instead of stopping the test.
QByteArray bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

class BatchPicturesTest : public QObject {
    Q_OBJECT

private slots:
    // The exit codes are 0 for a written picture and 2 for bad arguments: a value count other than
    // 16, an unknown tutor name or an ".bmp" output. They are 1 when the output folder doesn't
    // exist. ".png" and ".svg" outputs are both accepted.
    void renderWritesTheScreen() {
        QTemporaryDir dir;
        const std::string png = dir.filePath("k.png").toStdString();
        QCOMPARE(
            run({"render", "--tutor", "kmap", "--values", "1010000010100000", "--step", "21", "--out", png}),
            0);
        const QImage image(QString::fromStdString(png));
        QVERIFY(!image.isNull());
        // The width only confirms that a full screen was drawn, not a placeholder image.
        QVERIFY(image.width() > 400);
        // A step past the last screen draws the last screen.
        const std::string last = dir.filePath("q.svg").toStdString();
        QCOMPARE(
            run({"render", "--tutor", "qm", "--values", "1111000000000000", "--step", "9999", "--out", last}),
            0);
        QVERIFY(bytes(QString::fromStdString(last)).contains("<svg"));
        std::string err;
        // A single value is reported with the required count and the "Z = " line echoing what was
        // given.
        QCOMPARE(run({"render", "--tutor", "kmap", "--values", "1", "--step", "1", "--out", png}, &err), 2);
        QCOMPARE(err, std::string("There must be 16 values in the Truth Table!\nZ = 1\n"));
        QCOMPARE(
            run({"render", "--tutor", "other", "--values", "1010000010100000", "--step", "1", "--out", png}),
            2);
        QCOMPARE(run({"render", "--tutor", "kmap", "--values", "1010000010100000", "--step", "1", "--out",
                      "x.bmp"}),
                 2);
        QCOMPARE(run({"render", "--tutor", "kmap", "--values", "1010000010100000", "--step", "1", "--out",
                      dir.filePath("no/such/k.png").toStdString()}),
                 1);
    }

    // Two runs with seed 99 must give identical PDF bytes, and seed 100 must give different ones.
    // A count of 0, a ".png" output and a seed that isn't a number each end with exit code 2.
    void worksheetSameSeedSameBytes() {
        QTemporaryDir dir;
        const QString a = dir.filePath("a.pdf");
        const QString b = dir.filePath("b.pdf");
        const QString c = dir.filePath("c.pdf");
        QCOMPARE(run({"worksheet", "--count", "7", "--seed", "99", "--out", a.toStdString()}), 0);
        QCOMPARE(run({"worksheet", "--count", "7", "--seed", "99", "--out", b.toStdString()}), 0);
        QCOMPARE(run({"worksheet", "--count", "7", "--seed", "100", "--out", c.toStdString()}), 0);
        QVERIFY(bytes(a).startsWith("%PDF"));
        QCOMPARE(bytes(a), bytes(b));
        QVERIFY(bytes(a) != bytes(c));
        QCOMPARE(run({"worksheet", "--count", "0", "--out", a.toStdString()}), 2);
        QCOMPARE(run({"worksheet", "--count", "2", "--out", dir.filePath("w.png").toStdString()}), 2);
        QCOMPARE(run({"worksheet", "--count", "2", "--seed", "x", "--out", a.toStdString()}), 2);
    }
};

// The class is declared in this file with Q_OBJECT, so the moc output for it is included below.
QTEST_MAIN(BatchPicturesTest)
#include "batch_pictures_test.moc"
