// `lintrove render`: the picture in each format, scale and with the internal schematics, the
// usage errors, and unreadable files (their message, exit 1, nothing written).

#include "lintrove/ui/render_command.h"
#include "lintrove/model/wir_file.h"
#include "lintrove/tests/sample_circuit.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include <sstream>

using namespace lintrove;

namespace {

// The exit code and everything the subcommand wrote to each stream.
struct Run {
    int code = 0;
    std::string out, err;
};

// The arguments are converted to std::string and the output is captured in string streams, so
// tests compare exact messages and exit codes.
Run render(const QStringList& args) {
    std::vector<std::string> a;
    for (const QString& s : args) a.push_back(s.toStdString());
    std::ostringstream out, err;
    Run r;
    r.code = renderSubcommand().run(a, out, err);
    r.out = out.str();
    r.err = err.str();
    return r;
}

}  // namespace

class RenderCommandTest : public QObject {
    Q_OBJECT
private slots:
    // Every scale is rendered with and without the internal schematics. Each run must succeed
    // silently, with both streams empty, and write a readable image.
    void picturesInEveryFormatAndScale() {
        QTemporaryDir dir;
        const QString wir = dir.filePath("demo.wir");
        QVERIFY(writeWirFile(wir.toStdString(), testing::sampleCircuit()).empty());
        QSize normal;
        for (const char* scale : {"tiny", "small", "normal", "large", "huge"}) {
            for (bool internal : {false, true}) {
                const QString out = dir.filePath(QString("d_%1_%2.png").arg(scale).arg(internal));
                QStringList args{wir, "--scale", scale, "--out", out};
                if (internal) args << "--internal";
                const Run r = render(args);
                QVERIFY2(r.code == 0, r.err.c_str());
                QVERIFY(r.out.empty() && r.err.empty());
                const QImage image(out);
                QVERIFY(!image.isNull());
                // The Normal picture without internals is kept to compare with a run that gives no
                // --scale.
                if (QString(scale) == "normal" && !internal) normal = image.size();
            }
        }
        // Without --scale the picture is drawn at "Normal"; it reaches the ground rail.
        const Run r = render({wir, "--out", dir.filePath("plain.png")});
        QCOMPARE(r.code, 0);
        QCOMPARE(QImage(dir.filePath("plain.png")).size(), normal);
        QVERIFY(normal.height() > 35 * 7);
        // Huge (11) against Tiny (3) must give a picture more than three times as wide.
        QVERIFY(QImage(dir.filePath("d_huge_0.png")).width() >
                QImage(dir.filePath("d_tiny_0.png")).width() * 3);
        QCOMPARE(render({wir, "--internal", "--out", dir.filePath("d.svg")}).code, 0);
        QFile svg(dir.filePath("d.svg"));
        QVERIFY(svg.open(QIODevice::ReadOnly));
        QVERIFY(svg.readAll().contains("<svg"));
        // The extension is matched without regard to case, so ".PDF" still writes a PDF.
        QCOMPARE(render({wir, "--out", dir.filePath("d.PDF")}).code, 0);
        QVERIFY(QFile(dir.filePath("d.PDF")).size() > 1000);
    }

    // Every usage error exits with 2 and writes no file. A bad OUT extension prints its own line,
    // then the usage line.
    void usageErrors() {
        QTemporaryDir dir;
        const QString wir = dir.filePath("demo.wir");
        QVERIFY(writeWirFile(wir.toStdString(), testing::sampleCircuit()).empty());
        const std::string usage =
            "usage: lintrove render FILE.wir [--scale tiny|small|normal|large|huge] [--internal] --out "
            "OUT.png|OUT.svg|OUT.pdf\n";
        Run r = render({wir, "--out", dir.filePath("x.bmp")});
        QCOMPARE(r.code, 2);
        QCOMPARE(r.err, "lintrove render: OUT must end in .png, .svg or .pdf\n" + usage);
        r = render({wir, "--scale", "giant", "--out", dir.filePath("x.png")});
        QCOMPARE(r.code, 2);
        QCOMPARE(render({wir}).code, 2);
        QCOMPARE(render({"--out", dir.filePath("x.png")}).code, 2);
        QVERIFY(!QFile::exists(dir.filePath("x.png")));
    }

    void unreadableFilesWriteNothing() {
        QTemporaryDir dir;
        const QString cut = dir.filePath("cut.wir");
        QFile f(cut);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // A version-2 file cut off inside the chip values. The header and the two rows read, and
        // the chip read then fails.
        f.write("WIRING DIAGRAM FILE 2\r\n35\r\n14\r\n7\r\n8\r\n");
        f.close();
        const QString out = dir.filePath("cut.png");
        Run r = render({cut, "--out", out});
        // A file that does not read exits with 1 and prints only its message, with no usage line.
        QCOMPARE(r.code, 1);
        QCOMPARE(r.err, std::string("Data has incorrect format. (Read Chip Values).\n"));
        QVERIFY(!QFile::exists(out));
        const QString missing = dir.filePath("none.wir");
        r = render({missing, "--out", out});
        QCOMPARE(r.code, 1);
        QCOMPARE(r.err, "File " + missing.toStdString() + " Could not be Read.\n");
        QVERIFY(!QFile::exists(out));
    }
};

QTEST_MAIN(RenderCommandTest)
#include "render_command_test.moc"
