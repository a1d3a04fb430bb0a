// `vantrel render`: the circuit written as PNG, SVG or PDF, exactly the picture the circuit image
// copy gives, headless; its usage errors and a file that cannot be read.

#include "common/model/cli.h"
#include "common/ui/qpainter_canvas.h"
#include "vantrel/model/circuit_drawing.h"
#include "vantrel/model/sim_file.h"
#include "vantrel/tests/showcase.h"
#include "vantrel/ui/render_command.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include <sstream>

using namespace vantrel;

namespace {

// Result of one in-process run: the exit code and everything written to the output and error
// streams.
struct Run {
    int code;
    std::string out, err;
};

// Runs the render subcommand on string streams instead of a process, so each test can read the
// exit code and both streams directly.
Run render(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int code = renderSubcommand().run(args, out, err);
    return {code, out.str(), err.str()};
}

}  // namespace

class RenderTest : public QObject {
    Q_OBJECT
private slots:
    // Builds the showcase circuit on a simulated port and saves it once into the temporary folder;
    // every later slot renders this file through path_. An empty string from saveAs counts as
    // success.
    void initTestCase() {
        SimulatedPort port;
        SimDocument doc(port);
        SimEditor ed(doc);
        testing::buildShowcase(doc, ed);
        path_ = (dir_.path() + "/showcase.sim").toStdString();
        QVERIFY(doc.saveAs(path_).empty());
    }

    void writesTheCopyPicture() {
        const std::string png = (dir_.path() + "/c.png").toStdString();
        const Run r = render({path_, "--out", png});
        QCOMPARE(r.code, 0);
        QVERIFY(r.out.empty());
        QVERIFY(r.err.empty());
        const QImage image(QString::fromStdString(png));
        QVERIFY(!image.isNull());
        // The same picture the window's copy gives of the circuit as read from its file.
        const Circuit c = readSimFile(path_).document.circuit;
        corvessa::MeasuringCanvas m;
        // The expected size comes from a measuring canvas. Drawing the circuit read back from the
        // file onto an ImageCanvas of that size gives the reference pixels. Both images are
        // converted to RGB32 before comparing, so only the pixels have to match, not the pixel
        // formats.
        const CircuitPicture p = circuitPicture(c, m.canvas(), false, false, true);
        QCOMPARE(image.width(), p.width);
        QCOMPARE(image.height(), p.height);
        corvessa::ImageCanvas expected(p.width, p.height);
        drawCircuit(expected.canvas(), c, p.look);
        QCOMPARE(image.convertToFormat(QImage::Format_RGB32),
                 expected.finish().convertToFormat(QImage::Format_RGB32));

        // The SVG and PDF outputs, with the grid and gate numbers turned on, are checked only by
        // their first five bytes: "%PDF-" for PDF, and a leading "<?xml" for SVG.
        for (const char* ext : {"svg", "pdf"}) {
            const std::string out = (dir_.path() + "/c." + ext).toStdString();
            QCOMPARE(render({path_, "--out", out, "--grid", "--gate-numbers"}).code, 0);
            QFile f(QString::fromStdString(out));
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QByteArray head = f.read(5);
            QVERIFY(std::string(ext) == "pdf" ? head == "%PDF-" : head.startsWith("<?xml"));
        }
    }

    void refusesWhatItCannotDo() {
        const std::string png = (dir_.path() + "/x.png").toStdString();
        // A usage error in each of these cases: no --out, no input file, an unsupported .bmp
        // extension, and --zoom given with nothing after it.
        QCOMPARE(render({path_}).code, corvessa::kExitUsage);
        QCOMPARE(render({"--out", png}).code, corvessa::kExitUsage);
        QCOMPARE(render({path_, "--out", (dir_.path() + "/x.bmp").toStdString()}).code, corvessa::kExitUsage);
        QCOMPARE(render({path_, "--out", png, "--zoom"}).code, corvessa::kExitUsage);
        const std::string missing = (dir_.path() + "/missing.sim").toStdString();
        const Run r = render({missing, "--out", png});
        // A file that does not exist fails with kExitFailed and exactly this one line on the error
        // stream.
        QCOMPARE(r.code, corvessa::kExitFailed);
        QCOMPARE(r.err, "File " + missing + " Could not be Read.\n");
        // A file of three lines: the reader's own message.
        const std::string bad = (dir_.path() + "/bad.sim").toStdString();
        QFile f(QString::fromStdString(bad));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Three lines that the reader refuses. The render passes the reader's message kNoHeader
        // through unchanged, followed by a newline.
        f.write("SIMULATION FILE\r\nDATA\r\nENDINPUT\r\n");
        f.close();
        const Run b = render({bad, "--out", png});
        QCOMPARE(b.code, corvessa::kExitFailed);
        QCOMPARE(b.err, std::string(kNoHeader) + "\n");
        // None of the failed runs above may leave x.png behind.
        QVERIFY(!QFile::exists(QString::fromStdString(png)));
    }

private:
    // Owns the temporary folder, so the saved showcase and every output remain until the test
    // object is destroyed.
    QTemporaryDir dir_;
    std::string path_;
};

QTEST_MAIN(RenderTest)
#include "render_test.moc"
