#include "stellune/ui/stellune_cli.h"

#include "common/model/program_run.h"
#include "common/ui/picture_files.h"
#include "common/ui/qpainter_canvas.h"
#include "stellune/model/workspace.h"
#include "stellune/ui/minimiser.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <map>
#include <optional>
#include <ostream>
#include <set>

namespace stellune {

namespace {

constexpr const char* kMinimiseUsage = "minimise FILE.PLA|FILE.TRT [--timeout S]";
constexpr const char* kRenderUsage =
    "render FILE.PLA|FILE.TRT --view table|and|nand [--output NAME] --out OUT.png|OUT.svg|OUT.pdf [--timeout "
    "S]";

int usage(std::ostream& err, const char* form) {
    err << "usage: stellune " << form << "\n";
    return corvessa::kExitUsage;
}

// The options after the file: "--name value" pairs, each at most once.
struct Options {
    std::string file;
    std::map<std::string, std::string> values;
};

std::optional<Options> parseOptions(const std::vector<std::string>& args,
                                    const std::set<std::string>& known) {
    Options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a.rfind("--", 0) == 0) {
            if (!known.count(a) || i + 1 >= args.size() || o.values.count(a)) return std::nullopt;
            o.values[a] = args[++i];
        } else {
            if (!o.file.empty()) return std::nullopt;
            o.file = a;
        }
    }
    if (o.file.empty()) return std::nullopt;
    return o;
}

std::optional<int> timeOutOption(const Options& o) {
    const auto it = o.values.find("--timeout");
    if (it == o.values.end()) return corvessa::minimiser::kDefaultTimeOut;
    const auto value = corvessa::parseDecimal(it->second);
    if (!value || *value < 0 || *value > 24 * 3600) return std::nullopt;
    return static_cast<int>(*value);
}

// The table of a file, read as "&Open ..." reads it; the reader's message on failure.
std::optional<MultiTruthTable> loadTable(const std::string& path, std::ostream& err) {
    MultiReadResult r = openKind(path) == OpenKind::TruthTable ? importTruthFileFromDisk({}, path)
                                                               : openMultiPlaFile({}, path);
    if (!r.ok()) {
        err << corvessa::batchMessage(r.message) << "\n";
        return std::nullopt;
    }
    return std::move(r.document);
}

// Runs work with an application object (event loops and fonts need one): the caller's, else one of
// its own for the time of the work, on the offscreen platform when it draws and none was chosen.
int withApplication(bool draws, const std::function<int()>& work) {
    if (QCoreApplication::instance()) return work();
    static int argc = 1;
    static char name[] = "stellune";
    static char* argv[] = {name, nullptr};
    if (!draws) {
        QCoreApplication app(argc, argv);
        return work();
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return work();
}

// Runs the minimiser on the table as the window does, for a table without a name: the result's
// terms, or the messages on err (with the run's folder masked, so they read the same every time).
std::optional<std::vector<PlaTerm>> minimiseTable(MultiTruthTable& table, int timeOut, std::ostream& err) {
    MinimiserRun run;
    run.runner().forwardOutput("torvex: ",
                               [&err](const QString& line) { err << line.toStdString() << "\n"; });
    table.fileName.clear();
    const MinimisePlan plan = run.plan(table);
    const auto fail = [&](const std::vector<std::string>& messages) {
        for (const std::string& m : messages)
            err << corvessa::batchMessage(run.runner().masked(QString::fromStdString(m)).toStdString())
                << "\n";
        return std::nullopt;
    };
    switch (plan.kind) {
        case MinimisePlan::Kind::NoHighs:
        case MinimisePlan::Kind::Constant:
            return plan.result;
        case MinimisePlan::Kind::SaveFailed:
            return fail(plan.messages);
        case MinimisePlan::Kind::Run:
            break;
    }
    const corvessa::RunOutcome outcome = run.run(plan, timeOut);
    MinimiseFinish finish = run.finish(table, plan, outcome);
    if (!finish.result) return fail(finish.messages);
    return std::move(*finish.result);
}

int minimiseCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const auto options = parseOptions(args, {"--timeout"});
    if (!options || openKind(options->file) == OpenKind::Other) return usage(err, kMinimiseUsage);
    const auto timeOut = timeOutOption(*options);
    if (!timeOut) return usage(err, kMinimiseUsage);
    auto table = loadTable(options->file, err);
    if (!table) return corvessa::kExitFailed;
    return withApplication(false, [&] {
        const auto terms = minimiseTable(*table, *timeOut, err);
        if (!terms) return corvessa::kExitFailed;
        for (const std::string& line : resultLines(*terms, *table)) out << line << "\n";
        return corvessa::kExitOk;
    });
}

int renderTable(MultiTruthTable& table, const std::string& view, const Options& options,
                const QString& outPath, corvessa::PictureFormat format, int timeOut, std::ostream& err) {
    corvessa::MeasuringCanvas metrics;
    const TableUnits units = tableUnits(metrics.canvas());
    QString error;
    if (view == "table") {
        const PictureSize size = wholeTableSize(table, units);
        error = corvessa::writePicture(outPath, format, size.width, size.height,
                                       [&](corvessa::Canvas& c) { paintWholeTable(c, table, units); });
    } else {
        int output = 0;
        if (const auto it = options.values.find("--output"); it != options.values.end()) {
            output = -1;
            for (int k = 0; k < table.outputCount; ++k)
                if (it->second == std::string(1, table.outputNames[static_cast<std::size_t>(k)])) output = k;
            if (output < 0) {
                err << "stellune: " << options.file << " has no output named " << it->second << "\n";
                return corvessa::kExitFailed;
            }
        }
        if (table.outputCount < 1) {
            err << "stellune: " << options.file << " has no outputs\n";
            return corvessa::kExitFailed;
        }
        const auto terms = minimiseTable(table, timeOut, err);
        if (!terms) return corvessa::kExitFailed;
        Workspace ws;
        ws.replaceTable(table);
        ws.setResult(*terms);
        ws.selectOutput(output);
        const corvessa::MiniCircuit circuit = ws.circuit();
        const PictureSize size = wholeCircuitSize(metrics.canvas(), circuit, units);
        const corvessa::MiniForm form =
            view == "and" ? corvessa::MiniForm::AndOr : corvessa::MiniForm::NandNand;
        error = corvessa::writePicture(outPath, format, size.width, size.height, [&](corvessa::Canvas& c) {
            paintWholeCircuit(c, form, circuit, units);
        });
    }
    if (!error.isEmpty()) {
        err << "stellune: " << error.toStdString() << "\n";
        return corvessa::kExitFailed;
    }
    return corvessa::kExitOk;
}

int renderCommand(const std::vector<std::string>& args, std::ostream&, std::ostream& err) {
    const auto options = parseOptions(args, {"--view", "--output", "--out", "--timeout"});
    if (!options || openKind(options->file) == OpenKind::Other || !options->values.count("--view") ||
        !options->values.count("--out"))
        return usage(err, kRenderUsage);
    const std::string view = options->values.at("--view");
    if (view != "table" && view != "and" && view != "nand") return usage(err, kRenderUsage);
    const QString outPath = QString::fromStdString(options->values.at("--out"));
    const auto format = corvessa::pictureFormatFor(outPath);
    const auto timeOut = timeOutOption(*options);
    if (!format || !timeOut) return usage(err, kRenderUsage);

    auto table = loadTable(options->file, err);
    if (!table) return corvessa::kExitFailed;
    return withApplication(
        true, [&] { return renderTable(*table, view, *options, outPath, *format, *timeOut, err); });
}

}  // namespace

corvessa::ProgramCli stelluneCli() {
    corvessa::ProgramCli cli;
    cli.name = "stellune";
    cli.title = "the multi-output minimiser front end";
    cli.subcommands = {
        {"minimise", "FILE.PLA|FILE.TRT [--timeout S]",
         "minimise every output with the minimiser beside the program; one line per output, "
         "\"NAME = \" and its sum of products",
         minimiseCommand},
        {"render", "FILE.PLA|FILE.TRT --view table|and|nand [--output NAME] --out OUT [--timeout S]",
         "write the whole table, or one output's AND or NAND circuit (the first output unless named), as "
         "PNG, SVG or PDF by OUT's extension",
         renderCommand},
    };
    return cli;
}

}  // namespace stellune
