/*
 * Implements the render batch subcommand. run parses the arguments and reads the circuit file. It
 * then sizes the picture on a measuring canvas and writes it in the format chosen by the output
 * name's extension. Bad arguments print a usage line and return the usage exit code, while read or
 * write failures print a message and return the failed exit code.
 */
#include "vantrel/ui/render_command.h"

#include "common/model/encoding.h"
#include "common/ui/picture_files.h"
#include "common/ui/qpainter_canvas.h"
#include "vantrel/model/circuit_drawing.h"
#include "vantrel/model/sim_file.h"

#include <ostream>

namespace vantrel {

namespace {

constexpr const char* kUsage =
    "FILE.SIM --out OUT.png|OUT.svg|OUT.pdf [--grid] [--gate-numbers] [--no-output-names]";

// Prints the reason and the usage line, then returns the usage exit code so each caller can return
// it directly.
int usage(std::ostream& err, const std::string& why) {
    err << "vantrel: " << why << "\nusage: vantrel render " << kUsage << "\n";
    return corvessa::kExitUsage;
}

int run(const std::vector<std::string>& args, std::ostream&, std::ostream& err) {
    std::string file, out;
    bool grid = false, gateNumbers = false, outputNames = true;
    // Options may come in any order. The first argument that is not an option is the circuit file,
    // and a second one is an error. Both "--out X" and "--out=X" are accepted, and a later --out
    // replaces an earlier one.
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--out") {
            if (i + 1 >= args.size()) return usage(err, "option \"--out\" needs a value");
            out = args[++i];
        } else if (a.rfind("--out=", 0) == 0) {
            // Six is the length of "--out=", so the rest of the string is the value.
            out = a.substr(6);
        } else if (a == "--grid") {
            grid = true;
        } else if (a == "--gate-numbers") {
            gateNumbers = true;
        } else if (a == "--no-output-names") {
            outputNames = false;
        } else if (a.rfind("--", 0) == 0) {
            return usage(err, "unknown option \"" + a + "\"");
        } else if (file.empty()) {
            file = a;
        } else {
            return usage(err, "unexpected argument \"" + a + "\"");
        }
    }
    if (file.empty()) return usage(err, "no circuit file given");
    if (out.empty()) return usage(err, "--out OUT is required");
    const auto format = corvessa::pictureFormatFor(QString::fromStdString(out));
    if (!format) return usage(err, "OUT must end in .png, .svg or .pdf");

    // Batch runs keep every port device, as `vantrel run` does.
    auto r = readSimFile(file);
    if (!r.ok()) {
        err << corvessa::batchMessage(r.message) << "\n";
        return corvessa::kExitFailed;
    }
    const Circuit circuit = std::move(r.document.circuit);

    // The offscreen application is created before any measuring or drawing and lives until run
    // returns, since text measuring needs the toolkit's fonts.
    const corvessa::OffscreenApplication application;
    corvessa::MeasuringCanvas metrics;
    // Measuring fixes the picture's width, height and look. The writer then calls the lambda to
    // draw the circuit with that same look on the canvas it creates.
    const CircuitPicture picture = circuitPicture(circuit, metrics.canvas(), grid, gateNumbers, outputNames);
    const QString error = corvessa::writePicture(
        QString::fromStdString(out), *format, picture.width, picture.height,
        [&](corvessa::Canvas& canvas) { drawCircuit(canvas, circuit, picture.look); },
        QString::fromStdString(corvessa::cp1252ToUtf8("Digital Simulator: " + file)));
    if (!error.isEmpty()) {
        err << "vantrel: " << error.toStdString() << "\n";
        return corvessa::kExitFailed;
    }
    return corvessa::kExitOk;
}

}  // namespace

corvessa::Subcommand renderSubcommand() {
    return {
        "render", kUsage,
        "write the circuit as the editor draws it (the picture the circuit image copy gives), as PNG, SVG "
        "or PDF by OUT's extension; --grid adds the grid dots, --gate-numbers the gate numbers, "
        "--no-output-names leaves the output names out",
        run};
}

}  // namespace vantrel
