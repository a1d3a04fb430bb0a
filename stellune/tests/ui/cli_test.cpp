// Batch mode: the exact output of "minimise" (checked against the tables by an independent
// evaluation), its messages and exit codes with stand-in minimisers, and "render".

#include "stellune/model/multi_table.h"
#include "stellune/tests/ui/ui_test_support.h"
#include "stellune/ui/stellune_cli.h"

#include <QImage>
#include <QProcess>
#include <QTest>

#include <random>
#include <sstream>

using namespace stellune;
using namespace stellune::testing;

namespace {

// Holds one dispatch's exit code and everything it wrote to standard output and standard error, so
// each stream can be compared exactly.
struct Ran {
    int code = 0;
    std::string out;
    std::string err;
};

// Runs the command line in-process through dispatchCli, with string streams in place of the real
// output streams, so no child process is started. The CLI description is a function-local static,
// built on the first call and reused by every later one.
Ran runCommand(const std::vector<std::string>& args) {
    static const corvessa::ProgramCli cli = stelluneCli();
    std::ostringstream out, err;
    Ran r;
    r.code = corvessa::dispatchCli(cli, args, out, err).exitCode;
    r.out = out.str();
    r.err = err.str();
    return r;
}

// Builds a table from one string per output: column k comes from columns[k-1], and character r is
// row r's value as a digit, with 3 as the don't care. Each string needs one character per row, for
// example 8 for three inputs as in the calls below.
MultiTruthTable tableOf(int n, int m, const std::vector<std::string>& columns) {
    MultiTruthTable t;
    t.inputCount = n;
    t.outputCount = m;
    // initTruth comes after the counts are set, because the loop below reads the rowCount it
    // leaves.
    t.initTruth();
    for (int k = 1; k <= m; ++k)
        for (int r = 0; r < t.rowCount; ++r)
            t.setValue(k, r, static_cast<std::uint8_t>(columns[std::size_t(k - 1)][std::size_t(r)] - '0'));
    return t;
}

}  // namespace

class CliTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    // Writes the bytes verbatim, so the CRLF line ends stay as given, and truncates any earlier
    // file of that name. Returns the full path, or an empty string if the file could not be
    // opened.
    QString write(const QString& name, const std::string& bytes) {
        QFile f(dir_.filePath(name));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return {};
        f.write(bytes.data(), qsizetype(bytes.size()));
        return f.fileName();
    }
    // Uses multiPlaText, the same text the window's save is compared against.
    QString writeTable(const QString& name, const MultiTruthTable& t) { return write(name, multiPlaText(t)); }

    // Tests that need the real minimiser skip rather than fail unless an executable torvex sits in
    // realMinimiserFolder().
    static bool minimiserBuilt() { return QFileInfo(realMinimiserFolder() + "/torvex").isExecutable(); }

private slots:
    // Without this directory every write would return an empty path.
    void initTestCase() { QVERIFY(dir_.isValid()); }

    void printsOneSumOfProductsPerOutput() {
        if (!minimiserBuilt()) QSKIP("the minimiser is not built");
        const MinimiserFolder minimiser(realMinimiserFolder());
        // Z is B complemented, Y is A (row 2 a don't care), X is always 1.
        const QString pla = writeTable("three.PLA", tableOf(3, 3, {"11001100", "01310101", "11111111"}));
        const Ran r = runCommand({"minimise", pla.toStdString()});
        QCOMPARE(r.err, std::string());
        QCOMPARE(r.code, 0);
        QCOMPARE(r.out, std::string("Z = [B]\nY = A\nX = 1\n"));

        // A truth-table file is imported as the window imports it: one output Z.
        const QString trt = write("f.TRT", "BOOLEAN TRUTH TABLE\r\n3\r\n00000011\r\nPQRZ\r\n");
        // Worked example: "00000011" makes Z high only on rows 6 and 7 (C=1, B=1, with A=0 and
        // A=1). Those rows differ only in A, so the product drops A and keeps C*B. The "--timeout
        // 30" option is accepted as seconds.
        const Ran t = runCommand({"minimise", trt.toStdString(), "--timeout", "30"});
        QCOMPARE(t.code, 0);
        QCOMPARE(t.out, std::string("Z = C*B\n"));
    }

    // The folder does not exist, yet the run succeeds, because no output has a 1: the don't care
    // in "0300" does not count as a high, so each output prints "= 0".
    void aTableWithoutHighsNeedsNoMinimiser() {
        const MinimiserFolder minimiser(dir_.filePath("no-minimiser-here"));
        const QString pla = writeTable("low.PLA", tableOf(2, 2, {"0300", "0000"}));
        const Ran r = runCommand({"minimise", pla.toStdString()});
        QCOMPARE(r.code, 0);
        QCOMPARE(r.out, std::string("Z = 0\nY = 0\n"));
        QCOMPARE(r.err, std::string());
    }

    // Exit code 1 is for failures to read a file or run the minimiser, and 2 is for usage errors.
    // %DIR% and %GOOD% are replaced in the test body.
    void failuresGoToStandardErrorWithTheBoxTexts_data() {
        QTest::addColumn<QByteArray>("body");  // the stand-in minimiser; empty: none at all
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("err");  // "<...>" matches any text between the parts
        const QString good = "%GOOD%";
        QTest::newRow("unreadable file") << QByteArray("exit 0") << QStringList{"minimise", "%DIR%/none.PLA"}
                                         << 1 << "File %DIR%/none.PLA Could not be Read.\n";
        QTest::newRow("format error")
            << QByteArray("exit 0") << QStringList{"minimise", "%DIR%/bad.PLA"} << 1
            << "File %DIR%/bad.PLA has incorrect format.\nError in read of number of "
               "inputs.\n";
        QTest::newRow("truth-table format error")
            << QByteArray("exit 0") << QStringList{"minimise", "%DIR%/bad.TRT"} << 1
            << "File %DIR%/bad.TRT has incorrect format.\n";
        // A timeout of 0 against a script that sleeps 60 s makes the time-out path certain.
        QTest::newRow("time-out") << QByteArray("exec sleep 60")
                                  << QStringList{"minimise", good, "--timeout", "0"} << 1
                                  << "Espresso Library \"TORVEX.EXE\" Timed Out.\n";
        // The script exits without writing a result, so the message names a generated file and is
        // matched only around the marker.
        QTest::newRow("no result") << QByteArray("exit 0") << QStringList{"minimise", good} << 1
                                   << "File does NOT exists: <run-folder>/PLA<...>.OUT\n";
        // The script writes a header with 5 inputs to "$2", the second argument it is given, so
        // the result disagrees with the two-input table.
        QTest::newRow("wrong .i") << QByteArray("printf '.i 5\\r\\n.o 1\\r\\n.p 0\\r\\n' > \"$2\"")
                                  << QStringList{"minimise", good} << 1
                                  << "File <run-folder>/PLA<...>.OUT has incorrect format.\nError in read of "
                                     "number of inputs.\n";
        // The script ends itself with SIGSEGV, so the run ends abnormally instead of with an exit
        // code.
        QTest::newRow("crash") << QByteArray("kill -SEGV $$") << QStringList{"minimise", good} << 1
                               << "Error executing the Espresso Library \"TORVEX.EXE\".\n";
        // An empty body leaves the folder empty, so there is no minimiser program at all.
        QTest::newRow("no minimiser") << QByteArray() << QStringList{"minimise", good} << 1
                                      << "Espresso Library \"TORVEX.EXE\" NOT found.\n";
        // Each of these usage errors gives exit code 2 and the same usage line: a missing file, an
        // extension other than PLA or TRT, a non-numeric timeout, or an unknown option.
        QTest::newRow("no file") << QByteArray("exit 0") << QStringList{"minimise"} << 2
                                 << "usage: stellune minimise FILE.PLA|FILE.TRT [--timeout S]\n";
        QTest::newRow("other extension") << QByteArray("exit 0") << QStringList{"minimise", "%DIR%/x.txt"}
                                         << 2 << "usage: stellune minimise FILE.PLA|FILE.TRT [--timeout S]\n";
        QTest::newRow("bad time-out")
            << QByteArray("exit 0") << QStringList{"minimise", good, "--timeout", "x"} << 2
            << "usage: stellune minimise FILE.PLA|FILE.TRT [--timeout S]\n";
        QTest::newRow("unknown option")
            << QByteArray("exit 0") << QStringList{"minimise", good, "--fast", "1"} << 2
            << "usage: stellune minimise FILE.PLA|FILE.TRT [--timeout S]\n";
    }

    void failuresGoToStandardErrorWithTheBoxTexts() {
        QFETCH(QByteArray, body);
        QFETCH(QStringList, args);
        QFETCH(QString, err);
        // This file declares 13 inputs, which the reader rejects with the number-of-inputs message
        // the row expects.
        write("bad.PLA", ".i 13\r\n.o 1\r\n.p 1\r\n");
        // The file gives 3 inputs but only four codes, so the format error is reported.
        write("bad.TRT", "BOOLEAN TRUTH TABLE\r\n3\r\n0101\r\n");
        // good.PLA has highs on rows 1 and 2, so a run really reaches the minimiser instead of the
        // no-highs shortcut.
        const QString good = writeTable("good.PLA", tableOf(2, 1, {"0110"}));
        QTemporaryDir scripts;
        const MinimiserFolder minimiser(body.isEmpty() ? scripts.path()
                                                       : standInMinimiser(scripts, "s", body));
        std::vector<std::string> argv;
        // The loop takes a copy by value, so replace changes only this copy and not args.
        for (QString a : args)
            argv.push_back(a.replace("%GOOD%", good).replace("%DIR%", dir_.path()).toStdString());
        const Ran r = runCommand(argv);
        QTEST(r.code, "code");
        // No failure may print anything on standard output.
        QCOMPARE(r.out, std::string());
        err.replace("%DIR%", dir_.path());
        // With one marker, only the start and the end are checked. With no marker, first and last
        // are the same part, so the whole text must equal err.
        const QStringList parts = err.split("<...>");
        const QString got = QString::fromStdString(r.err);
        QVERIFY2(
            got.startsWith(parts.first()) && got.endsWith(parts.last()) && (parts.size() == 2 || got == err),
            qPrintable(got));
    }

    // For random tables of up to 12 inputs and 8 outputs, every printed sum of products gives the
    // table's value on every row that is not a don't care.
    void oracle() {
        if (!minimiserBuilt()) QSKIP("the minimiser is not built");
        const MinimiserFolder minimiser(realMinimiserFolder());
        // A fixed seed makes every run produce the same 36 tables.
        std::mt19937 rng(20240613);
        const auto pick = [&](int low, int high) {
            return std::uniform_int_distribution<int>(low, high)(rng);
        };
        for (int i = 0; i < 36; ++i) {
            MultiTruthTable t;
            // Every sixth table (i = 0, 6, …, 30) takes the largest size, 12 inputs and 8 outputs.
            t.inputCount = i % 6 == 0 ? 12 : pick(2, 11);
            t.outputCount = i % 6 == 0 ? 8 : pick(1, 8);
            t.initTruth();
            // The don't care is drawn first and the high second, so about high*(1-dontCare) of the
            // rows are 1. For example, 0.5 and 0.25 give about 0.375.
            const double high = std::array{0.05, 0.5, 0.95}[std::size_t(pick(0, 2))];
            const double dontCare = std::array{0.0, 0.25, 0.7}[std::size_t(pick(0, 2))];
            std::uniform_real_distribution<double> unit(0, 1);
            for (int k = 1; k <= t.outputCount; ++k)
                for (int r = 0; r < t.rowCount; ++r)
                    t.setValue(k, r, unit(rng) < dontCare ? 3 : unit(rng) < high ? 1 : 0);
            // Single-output tables at even i are written as TRT files, so the truth-table import
            // is also checked. The file has the header, the input count, one digit per row and the
            // output name Z.
            const bool trt = t.outputCount == 1 && i % 2 == 0;
            QString path;
            if (trt) {
                std::string codes;
                for (int r = 0; r < t.rowCount; ++r) codes += char('0' + t.value(1, r));
                path = write(
                    QString("r%1.TRT").arg(i),
                    "BOOLEAN TRUTH TABLE\r\n" + std::to_string(t.inputCount) + "\r\n" + codes + "\r\nZ\r\n");
            } else {
                path = writeTable(QString("r%1.PLA").arg(i), t);
            }
            const Ran ran = runCommand({"minimise", path.toStdString()});
            QCOMPARE(ran.code, 0);
            QCOMPARE(ran.err, std::string());
            const QStringList lines = QString::fromStdString(ran.out).split('\n');
            // Splitting on '\n' leaves an empty element after the final newline, so there is one
            // more element than there are outputs, and the last one is empty.
            QCOMPARE(lines.size(), t.outputCount + 1);
            QCOMPARE(lines.last(), QString());
            for (int k = 1; k <= t.outputCount; ++k) {
                // Output names go by position: output 1 is Z and output 8 is S.
                const QString prefix = QString("%1 = ").arg(QChar("ZYXWVUTS"[k - 1]));
                QVERIFY(lines[k - 1].startsWith(prefix));
                const std::string sum = lines[k - 1].mid(prefix.size()).toStdString();
                for (int r = 0; r < t.rowCount; ++r) {
                    const int v = t.value(k, r);
                    // The row index is the input assignment, and rows marked 3 are skipped.
                    if (v != 3 && evaluateSum(sum, unsigned(r)) != (v == 1))
                        QFAIL(qPrintable(QString("table %1, output %2, row %3: %4")
                                             .arg(i)
                                             .arg(k)
                                             .arg(r)
                                             .arg(lines[k - 1])));
                }
            }
        }
    }

    // The program itself, with the minimiser beside it: the same bytes and exit codes.
    void theProgramRunsTheMinimiserBesideIt() {
        const QString program = realMinimiserFolder() + "/stellune";
        if (!minimiserBuilt() || !QFileInfo(program).isExecutable()) QSKIP("the programs are not built");
        const QString pla = writeTable("exec.PLA", tableOf(3, 2, {"11001100", "01310101"}));
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The variable is removed from the child's environment, so whatever it holds here cannot
        // steer the run.
        env.remove("STELLUNE_MINIMISER_DIR");
        p.setProcessEnvironment(env);
        p.start(program, {"minimise", pla});
        // The 60 s wait covers a real minimiser run. A false return fails the test instead of
        // hanging it.
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 0);
        QCOMPARE(p.readAllStandardOutput(), QByteArray("Z = [B]\nY = A\n"));
        QCOMPARE(p.readAllStandardError(), QByteArray());
        // The same QProcess is reused after its first run has finished.
        p.start(program, {"minimise", dir_.filePath("missing.PLA")});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 1);
        QCOMPARE(p.readAllStandardOutput(), QByteArray());
        QCOMPARE(QString(p.readAllStandardError()),
                 "File " + dir_.filePath("missing.PLA") + " Could not be Read.\n");
    }

    // Each of the three views, with output Y selected, must write a PNG file that loads as an
    // image that is not null.
    void renderWritesTheViews() {
        if (!minimiserBuilt()) QSKIP("the minimiser is not built");
        const MinimiserFolder minimiser(realMinimiserFolder());
        const QString pla = writeTable("render.PLA", tableOf(3, 2, {"11001100", "01310101"}));
        for (const QString view : {"table", "and", "nand"}) {
            const QString out = dir_.filePath("render-" + view + ".png");
            const Ran r = runCommand({"render", pla.toStdString(), "--view", view.toStdString(), "--output",
                                      "Y", "--out", out.toStdString()});
            QCOMPARE(r.code, 0);
            QCOMPARE(r.err, std::string());
            const QImage image(out);
            QVERIFY(!image.isNull());
        }
        // Without --output the command still succeeds, and an SVG target is accepted. Only a
        // non-empty file is checked.
        const QString svg = dir_.filePath("render.svg");
        QCOMPARE(runCommand({"render", pla.toStdString(), "--view", "and", "--out", svg.toStdString()}).code,
                 0);
        QVERIFY(QFile(svg).size() > 0);
        const Ran noOutput = runCommand({"render", pla.toStdString(), "--view", "and", "--output", "Q",
                                         "--out", dir_.filePath("q.png").toStdString()});
        // An output name the table lacks gives exit code 1 and a message that starts with
        // "stellune: ".
        QCOMPARE(noOutput.code, 1);
        QCOMPARE(noOutput.err, "stellune: " + pla.toStdString() + " has no output named Q\n");
        // Usage errors give exit code 2: a BMP target, an unknown view "or", or a missing --view.
        QCOMPARE(runCommand({"render", pla.toStdString(), "--view", "and", "--out", "x.bmp"}).code, 2);
        QCOMPARE(runCommand({"render", pla.toStdString(), "--view", "or", "--out", "x.png"}).code, 2);
        QCOMPARE(runCommand({"render", pla.toStdString(), "--out", "x.png"}).code, 2);
    }
};

QTEST_MAIN(CliTest)
#include "cli_test.moc"
