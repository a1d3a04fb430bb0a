// `pelicor render`: every view of a table, an equation and a circuit is written in each format, and
// the usage errors and unreadable documents get their messages and exit codes.

#include "pelicor/app/ui/render_command.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include <sstream>

using namespace pelicor;

namespace {

// What one render call gives back: the exit code and everything written to the two streams, so a
// test can check both the messages and that a successful render wrote nothing at all.
struct Run {
    int code = 0;
    std::string out, err;
};

// Each call converts the Qt arguments to std strings, gets renderSubcommand() again and gives it
// string streams, so the output is captured in memory rather than printed.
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

// The bytes go out as given, with their \r\n line ends, because WriteOnly without QIODevice::Text
// does no line-end translation.
void write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A NAND gate of P and Q feeding a NOR gate with R; the NOR gate drives the output F.
const QByteArray kNandNor =
    "BOOLEAN CIRCUIT\r\n"
    "     2\r\n"
    "     5   100   200     0     0     1     2     0     0    12     3\r\n"
    "     6     1   300     0     0     3     4     0     0    22     3\r\n"
    "     5\r\n"
    "     2     1   140    65   240    65\r\n"
    "     2     1   100    75   240    75\r\n"
    "     3     2   309    80   309    65   445    65\r\n"
    "     2     2    60    75   450    75\r\n"
    "     2   500   509    80   610    80\r\n"
    "     2     5\r\n"
    "    30     3\r\n"
    "PQRSF\r\n"
    "STARTTEXT\r\n"
    "ENDTEXT\r\n";

}  // namespace

class RenderCommandTest : public QObject {
    Q_OBJECT
private slots:
    // The table file has four inputs, so 2^4 = 16 output digits. In the equation the non-ASCII
    // byte is closed as its own literal, so the hex escape cannot run on into the following B.
    void everyViewOfATableAndAnEquation() {
        QTemporaryDir dir;
        const QString trt = dir.filePath("t.TRT");
        write(trt, "BOOLEAN TRUTH TABLE\r\n4\r\n1011010011110001\r\nABCDEFGHIJKLZ\r\n");
        const QString equ = dir.filePath("e.EQU");
        write(equ,
              "BOOLEAN EQUATION\r\n[A\x95"
              "B]+C@[D]\r\nABCDZ\r\n");
        // Every table view must succeed with exit code 0, print nothing and write a PNG larger
        // than 100 pixels each way.
        for (const char* view :
             {"table", "primes", "cover", "and", "nand", "kmap", "kmap-and", "kmap-nand", "mux"}) {
            const QString out = dir.filePath(QString("t_%1.png").arg(view));
            const Run r = render({trt, "--view", view, "--out", out});
            QVERIFY2(r.code == 0, r.err.c_str());
            QVERIFY(r.out.empty() && r.err.empty());
            const QImage image(out);
            QVERIFY2(image.width() > 100 && image.height() > 100, view);
        }
        // The equation's views are written as SVG, so only the exit code is checked here.
        for (const char* view : {"equation", "diagram", "kmap", "kmap-and", "kmap-nand", "mux"}) {
            const Run r = render({equ, "--view", view, "--out", dir.filePath(QString("e_%1.svg").arg(view))});
            QVERIFY2(r.code == 0, r.err.c_str());
        }
        QCOMPARE(render({equ, "--view", "diagram", "--out", dir.filePath("d.pdf")}).code, 0);
        // The mux view is the one table view with a fixed natural size, 560 by 294.
        QCOMPARE(QImage(dir.filePath("t_mux.png")).size(), QSize(560, 294));
    }

    void everyViewOfACircuit() {
        QTemporaryDir dir;
        const QString cir = dir.filePath("nn.CIR");
        write(cir, kNandNor);
        // A default QSize is invalid, so those views are only checked against the 100-pixel
        // minimum.
        const struct {
            const char* view;
            QSize size;  // the natural size where the window fixes it
        } views[] = {{"circuit", {}},          {"ansi", {}},   {"trace", {}},
                     {"table", {220, 341}},    {"timing", {}}, {"function", {1024, 123}},
                     {"gates", {1024, 3 * 42}}};
        for (const auto& v : views) {
            const QString out = dir.filePath(QString("c_%1.png").arg(v.view));
            const Run r = render({cir, "--view", v.view, "--out", out});
            QVERIFY2(r.code == 0, r.err.c_str());
            QVERIFY(r.out.empty() && r.err.empty());
            const QImage image(out);
            QVERIFY2(image.width() > 100 && image.height() > 100, v.view);
            if (v.size.isValid()) QCOMPARE(image.size(), v.size);
        }
        // The two gate styles are two pictures of one size.
        const QImage distinctive(dir.filePath("c_circuit.png")), ansi(dir.filePath("c_ansi.png"));
        // The distinctive and ANSI gate styles must give images of equal size but different
        // pixels.
        QCOMPARE(distinctive.size(), ansi.size());
        QVERIFY(distinctive != ansi);
        // The SVG and PDF outputs are also accepted for circuit views.
        QCOMPARE(render({cir, "--view", "trace", "--out", dir.filePath("t.svg")}).code, 0);
        QCOMPARE(render({cir, "--view", "gates", "--out", dir.filePath("g.pdf")}).code, 0);
    }

    // When the circuit's output is not connected, only the plain circuit drawing still renders.
    // Every view that evaluates the circuit fails with code 1 and writes no file.
    void circuitViewsStopWhereTheirCommandsStop() {
        QTemporaryDir dir;
        // The NAND gate's output wire removed: the output is not connected.
        QByteArray unconnected = kNandNor;
        // The output wire record becomes an empty one with count 0.
        unconnected.replace("     2   500   509    80   610    80\r\n", "     0   500\r\n");
        // The output count and its wire index are zeroed, so the circuit names no output at all.
        unconnected.replace("     2     5\r\n    30", "     0     0\r\n    30");
        const QString cir = dir.filePath("open.CIR");
        write(cir, unconnected);
        QCOMPARE(render({cir, "--view", "circuit", "--out", dir.filePath("c.png")}).code, 0);
        for (const char* view : {"trace", "table", "timing", "function", "gates"}) {
            const Run r = render({cir, "--view", view, "--out", dir.filePath("x.png")});
            QCOMPARE(r.code, 1);
            QCOMPARE(r.err, std::string("No Output Specified!\n"));
        }
        QVERIFY(!QFile::exists(dir.filePath("x.png")));
        // A missing circuit file reports "Could not be found.", unlike the "Could not be Read."
        // that a missing truth table gives further down.
        const QString missing = dir.filePath("none.CIR");
        Run r = render({missing, "--view", "circuit", "--out", dir.filePath("m.png")});
        QCOMPARE(r.code, 1);
        QCOMPARE(r.err, "File " + missing.toStdString() + " Could not be found.\n");
        // A view known only for other document kinds is a usage error (code 2), and the message
        // lists the circuit's own views in order.
        r = render({cir, "--view", "kmap", "--out", dir.filePath("k.png")});
        QCOMPARE(r.code, 2);
        QCOMPARE(r.err, "pelicor render: unknown view \"kmap\" for " + cir.toStdString() +
                            "; the views are: circuit, ansi, trace, table, timing, function, gates\n");
    }

    // Usage errors exit with code 2 rather than 1, and where a message is checked it names the
    // fault.
    void usageErrorsNameWhatIsWrong() {
        QTemporaryDir dir;
        const QString trt = dir.filePath("t.TRT");
        write(trt, "BOOLEAN TRUTH TABLE\r\n2\r\n0110\r\nABCDEFGHIJKLZ\r\n");
        Run r = render({trt, "--view", "equation", "--out", dir.filePath("x.png")});
        QCOMPARE(r.code, 2);
        QCOMPARE(r.err,
                 std::string("pelicor render: unknown view \"equation\" for ") + trt.toStdString() +
                     "; the views are: table, primes, cover, and, nand, kmap, kmap-and, kmap-nand, mux\n");
        // Only .png, .svg and .pdf outputs are allowed, so .bmp is refused before anything is
        // rendered.
        r = render({trt, "--view", "table", "--out", dir.filePath("x.bmp")});
        QCOMPARE(r.code, 2);
        QVERIFY(r.err.find("OUT must end in .png, .svg or .pdf") != std::string::npos);
        // A missing --out, an unknown option and a .MUX input each count as a usage error.
        QCOMPARE(render({trt, "--view", "table"}).code, 2);
        QCOMPARE(render({trt, "--view", "table", "--out", dir.filePath("a.png"), "--bogus"}).code, 2);
        QCOMPARE(render({dir.filePath("a.MUX"), "--view", "mux", "--out", dir.filePath("a.png")}).code, 2);
    }

    // Documents that exist but cannot give the asked view fail with code 1, the same code as an
    // unreadable file.
    void documentsThatCannotGiveTheViewFail() {
        QTemporaryDir dir;
        const QString missing = dir.filePath("none.TRT");
        Run r = render({missing, "--view", "table", "--out", dir.filePath("a.png")});
        QCOMPARE(r.code, 1);
        QCOMPARE(r.err, "File " + missing.toStdString() + " Could not be Read.\n");
        const QString five = dir.filePath("five.TRT");
        // A five-input table has 2^5 = 32 output digits. It is read, but its kmap view fails and
        // leaves no file.
        write(five, "BOOLEAN TRUTH TABLE\r\n5\r\n" + QByteArray(32, '1') + "\r\nABCDEFGHIJKLZ\r\n");
        r = render({five, "--view", "kmap", "--out", dir.filePath("k.png")});
        QCOMPARE(r.code, 1);
        QVERIFY(!QFile::exists(dir.filePath("k.png")));
        const QString zeros = dir.filePath("zero.TRT");
        write(zeros, "BOOLEAN TRUTH TABLE\r\n2\r\n0000\r\nABCDEFGHIJKLZ\r\n");
        r = render({zeros, "--view", "primes", "--out", dir.filePath("p.png")});
        QCOMPARE(r.code, 1);
        // rfind with position 0 is a starts-with test, so more text may follow the message.
        QVERIFY(r.err.rfind("No Logic High Values!\n", 0) == 0);
        const QString bad = dir.filePath("bad.EQU");
        // "A++B" is malformed, so the diagram view reports that the equation has errors.
        write(bad, "BOOLEAN EQUATION\r\nA++B\r\nABCDZ\r\n");
        r = render({bad, "--view", "diagram", "--out", dir.filePath("d.png")});
        QCOMPARE(r.code, 1);
        QCOMPARE(r.err, std::string("Equation has Errors!\n"));
    }
};

QTEST_MAIN(RenderCommandTest)
#include "render_command_test.moc"
