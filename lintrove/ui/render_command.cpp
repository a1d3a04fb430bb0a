/*
 * Runs the headless `render` subcommand. run parses the arguments and picks the picture format
 * from OUT's extension, so that check fails before any file is read. It then reads the diagram and
 * starts an offscreen Qt application, which stays alive while text is measured and drawn. The
 * picture size comes from measuring text on a MeasuringCanvas, and writePicture calls back into
 * drawPicture for the chosen format. The return value is one of the suite's exit codes.
 */
#include "lintrove/ui/render_command.h"

#include "common/ui/picture_files.h"
#include "common/ui/qpainter_canvas.h"
#include "lintrove/model/diagram_drawing.h"
#include "lintrove/model/lintrove_cli.h"
#include "lintrove/model/wire_document.h"

#include <ostream>

namespace lintrove {

namespace {

int run(const std::vector<std::string>& args, std::ostream&, std::ostream& err) {
    const auto parsed = parseRenderArgs(args);
    // A parse failure carries its reason as a string, which is printed as a usage error.
    if (const auto* why = std::get_if<std::string>(&parsed)) return renderUsageError(err, *why);
    const RenderArgs& a = std::get<RenderArgs>(parsed);
    const auto format = corvessa::pictureFormatFor(QString::fromStdString(a.out));
    if (!format) return renderUsageError(err, "OUT must end in .png, .svg or .pdf");

    Diagram d;
    // readDiagramFor reports its own failure on err, so only the exit code is returned here.
    if (!readDiagramFor(a.file, d, err)) return corvessa::kExitFailed;
    const corvessa::OffscreenApplication application;
    corvessa::MeasuringCanvas metrics;
    // The size needs text metrics, so it is measured only once the offscreen application exists.
    const PictureSize size = pictureSize(metrics.canvas(), d, a.scale, a.internal);
    const QString error = corvessa::writePicture(
        QString::fromStdString(a.out), *format, size.width, size.height,
        [&](corvessa::Canvas& c) { drawPicture(c, d, a.scale, a.internal, false, size); }, kAppCaption);
    // An empty error string means the file was written.
    if (!error.isEmpty()) {
        err << "lintrove render: " << error.toStdString() << "\n";
        return corvessa::kExitFailed;
    }
    return corvessa::kExitOk;
}

}  // namespace

corvessa::Subcommand renderSubcommand() {
    // The usage text without its first seven characters is given as this subcommand's own usage
    // line.
    return {"render", std::string(kRenderUsage).substr(7),
            "draw a diagram as the editor copies it (no grid; scale normal unless given) and write it as "
            "PNG, SVG or "
            "PDF by OUT's extension",
            run};
}

}  // namespace lintrove
