/*
 * Parses the render subcommand's arguments, checks that OUT names a supported picture format, then
 * plans the view and writes it. run walks the arguments once: --view and --out each take the next
 * argument, any other argument starting with a dash is rejected, and the first bare argument
 * becomes FILE. An offscreen application and a measuring canvas are set up before planRender, and
 * planRender is given that canvas. A nonzero exit code from planRender is returned as it is, with
 * its message.
 */
#include "pelicor/app/ui/render_command.h"

#include "common/ui/picture_files.h"
#include "common/ui/qpainter_canvas.h"
#include "pelicor/app/model/render_views.h"

#include <ostream>

namespace pelicor {

namespace {

constexpr const char* kUsage = "FILE --view VIEW --out OUT.png|OUT.svg|OUT.pdf";

int usage(std::ostream& err, const std::string& why) {
    err << "pelicor render: " << why << "\nusage: pelicor render " << kUsage << "\n";
    return corvessa::kExitUsage;
}

int run(const std::vector<std::string>& args, std::ostream&, std::ostream& err) {
    std::string file, view, out;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--view" || a == "--out") {
            // An option at the very end, as in {"a.trt", "--out"}, is reported here instead of
            // reading past the arguments.
            if (i + 1 >= args.size()) return usage(err, a + " needs a value");
            (a == "--view" ? view : out) = args[++i];
        } else if (!a.empty() && a[0] == '-') {
            // Only the first character is checked, so a lone "-" is also taken as an unknown
            // option.
            return usage(err, "unknown option \"" + a + "\"");
        } else if (file.empty()) {
            file = a;
        } else {
            return usage(err, "one FILE only");
        }
    }
    if (file.empty() || view.empty() || out.empty()) return usage(err, "FILE, --view and --out are needed");
    const auto format = corvessa::pictureFormatFor(QString::fromStdString(out));
    // An unrecognised extension is rejected here, before FILE is read or anything is planned.
    if (!format) return usage(err, "OUT must end in .png, .svg or .pdf");

    const corvessa::OffscreenApplication application;
    corvessa::MeasuringCanvas metrics;
    const RenderPlan plan = planRender(file, view, metrics.canvas());
    if (plan.exitCode != 0) {
        err << plan.error << "\n";
        return plan.exitCode;
    }
    const QString error =
        corvessa::writePicture(QString::fromStdString(out), *format, plan.job.width, plan.job.height,
                               plan.job.draw, QString::fromStdString(plan.job.title));
    if (!error.isEmpty()) {
        err << "pelicor render: " << error.toStdString() << "\n";
        // A failure to write is reported with kExitFailed, which keeps it apart from kExitUsage
        // for bad arguments.
        return corvessa::kExitFailed;
    }
    return corvessa::kExitOk;
}

}  // namespace

corvessa::Subcommand renderSubcommand() {
    return {
        "render", kUsage,
        "write a view of a .TRT, .PLA, .EQU or .CIR file as its window draws it (views of a table: table, "
        "primes, cover, and, nand, kmap, kmap-and, kmap-nand, mux; of an equation: equation, diagram, kmap, "
        "kmap-and, kmap-nand, mux; of a circuit: circuit, ansi, trace, table, timing, function, gates)",
        run};
}

}  // namespace pelicor
