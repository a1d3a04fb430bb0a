/*
 * Plans the "render" command. For a file and a view name it returns either an error with its exit
 * code or a job holding the picture's size, a drawing callback and a title. planRender checks the
 * extension through renderViewsFor and the view against that type's list, then hands off to
 * tableView, equationView or circuitView. Each of these reads the file, measures the picture with
 * the metrics canvas, and captures copies of what the callback needs so it can run after they
 * return. The K-map and multiplexer views of both tables and equations go through functionView
 * with a function handed over.
 */
#include "pelicor/app/model/render_views.h"

#include "common/model/cli.h"
#include "pelicor/circuit/model/circuit_drawing.h"
#include "pelicor/circuit/model/circuit_file.h"
#include "pelicor/circuit/model/circuit_solve.h"
#include "pelicor/circuit/model/circuit_window.h"
#include "pelicor/circuit/model/function_drawing.h"
#include "pelicor/circuit/model/tracer_drawing.h"
#include "pelicor/core/equation.h"
#include "pelicor/core/quine_mccluskey.h"
#include "pelicor/core/truth_table.h"
#include "pelicor/views/model/circuit_diagram.h"
#include "pelicor/views/model/equation_drawing.h"
#include "pelicor/views/model/equation_window.h"
#include "pelicor/views/model/kmap_window.h"
#include "pelicor/views/model/mux_drawing.h"
#include "pelicor/views/model/truth_pictures.h"
#include "pelicor/views/model/truth_window.h"

#include <algorithm>
#include <memory>

namespace pelicor {

namespace {

// Same rule as the command line's helper: the text from the last dot on, ASCII upper-cased, or
// empty when there is no dot or the dot comes before the last slash or backslash.
std::string upperExtension(const std::string& path) {
    const auto slash = path.find_last_of("/\\");
    const auto dot = path.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
    std::string ext = path.substr(dot);
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](char c) { return static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c); });
    return ext;
}

// The view names each file type accepts, in the order planRender lists them when a view is
// unknown. "kmap" and "mux" are accepted for both tables and equations.
const std::vector<std::string> kTableViews{"table", "primes",   "cover",     "and", "nand",
                                           "kmap",  "kmap-and", "kmap-nand", "mux"};
const std::vector<std::string> kEquationViews{"equation", "diagram", "kmap", "kmap-and", "kmap-nand", "mux"};
const std::vector<std::string> kCircuitViews{"circuit", "ansi",     "trace", "table",
                                             "timing",  "function", "gates"};

// An error plan: no job, the given exit code, and the message passed through batchMessage.
RenderPlan failed(int code, std::string error) {
    RenderPlan p;
    p.exitCode = code;
    p.error = corvessa::batchMessage(error);
    return p;
}

// A job plan with its error left empty; the callback receives the canvas to paint on.
RenderPlan job(int width, int height, std::function<void(corvessa::Canvas&)> draw, std::string title) {
    RenderPlan p;
    p.job = {width, height, std::move(draw), std::move(title)};
    return p;
}

// The K-map window's three views and the multiplexer's solution, for a function handed over.
std::optional<RenderPlan> functionView(const std::string& view, const FunctionHandOver& f) {
    // Any view other than the two circuit variants maps to the truth-table K-map, which is what
    // "kmap" needs; for "mux" the value is not used.
    const KMapView kmap = view == "kmap-and"    ? KMapView::AndCircuit
                          : view == "kmap-nand" ? KMapView::NandCircuit
                                                : KMapView::TruthTable;
    // The callback captures f and kmap by value, so the picture can be drawn after this call
    // returns.
    if (view == "kmap" || view == "kmap-and" || view == "kmap-nand") {
        const PictureSize size = kmapWindowPictureSize(f.inputCount, kmap);
        return job(
            size.width, size.height,
            [f, kmap](corvessa::Canvas& c) { drawKMapWindowPicture(c, f, kmap, true); }, "Karnaugh Map");
    }
    if (view == "mux") {
        const PictureSize size = muxPictureSize();
        return job(
            size.width, size.height, [f](corvessa::Canvas& c) { drawMuxSolutionPicture(c, f); },
            "Multiplexer: " + f.source);
    }
    // After planRender's check, callers pass only kmap, kmap-and, kmap-nand or mux, so they
    // dereference the result without testing it.
    return std::nullopt;
}

RenderPlan tableView(const std::string& path, const std::string& view, corvessa::Canvas& metrics) {
    const std::string ext = upperExtension(path);
    // Any extension other than .TRT is read as PLA, since planRender sends only these two here;
    // both readers start from a default table.
    const auto read = ext == ".TRT" ? readTruthFile({}, path) : importPlaFile({}, path);
    if (!read.ok()) return failed(corvessa::kExitFailed, read.message);
    const TTruthTable table = read.document;
    const int n = table.inputCount;
    // rfind at position 0 tests for the "kmap" prefix, catching all three K-map views. The input
    // count is checked first; the message states that mux needs 4 inputs and the K-maps at most 4.
    if (view.rfind("kmap", 0) == 0 || view == "mux") {
        if (view == "mux" ? !canSolveByMux(n) : !canSolveByKMap(n))
            return failed(corvessa::kExitFailed, "pelicor render: the " + view + " view needs a table of " +
                                                     (view == "mux" ? "4 inputs" : "at most 4 inputs"));
        FunctionHandOver f = truthHandOver(table);
        // A table without its own source text takes the file path, which then appears in the
        // multiplexer title.
        if (f.source.empty()) f.source = path;
        return *functionView(view, f);
    }
    // Any name not matched earlier falls to NandCircuit, which after planRender's check can only
    // be "nand".
    const TruthView tv = view == "table"    ? TruthView::TruthTable
                         : view == "primes" ? TruthView::PrimeImplicants
                         : view == "cover"  ? TruthView::MinimalCover
                         : view == "and"    ? TruthView::AndCircuit
                                            : TruthView::NandCircuit;
    // Held by a shared pointer so the callback shares the solved implicants rather than copying
    // them. For the plain table view it stays unsolved and is passed only for sizing and painting.
    auto qm = std::make_shared<QuineMcCluskey>();
    if (tv != TruthView::TruthTable) {
        // Implicant and circuit views need an on row; a table with no on row fails with the
        // message naming its output.
        if (!table.hasOnRow()) return failed(corvessa::kExitFailed, noLogicHighMessage(table.outputName()));
        qm->initPrime(table);
        qm->initMini();
    }
    // The size is measured now with the metrics canvas and also captured, so the painted picture
    // uses the same width and height.
    const ViewSize size = truthWindowViewSize(metrics, table, *qm, tv);
    return job(
        size.width, size.height,
        [table, qm, tv, size](corvessa::Canvas& c) {
            // The cursor and picture settings are built fresh on each draw from the captured
            // table, solver, view and size, with the cursor hidden.
            TruthCursor cursor;
            cursor.init(table.rowCount, table.rowCount);
            TruthPicture picture;
            picture.view = tv;
            picture.width = size.width;
            picture.height = size.height;
            picture.showCursor = false;
            paintTruthWindow(c, table, cursor, *qm, picture);
        },
        "Truth Table: " + path);
}

RenderPlan equationView(const std::string& path, const std::string& view, corvessa::Canvas& metrics) {
    const auto read = readEquationFile(path);
    if (!read.ok()) return failed(corvessa::kExitFailed, read.message);
    const EquationDocument doc = read.document;
    if (view == "equation") {
        const corvessa::Rect r = equationPictureRect();
        // As the window opens: the large scale, with the checker's errors shown.
        return job(
            r.width(), r.height(), [doc](corvessa::Canvas& c) { drawEquation(c, doc, 1, true); },
            "Equation: " + path);
    }
    if (view == "diagram") {
        // The diagram hand-over uses the equation's display width, and its error ends the plan.
        // The measuring pass with default checks gives the size that the drawing, with the same
        // checks, then fills.
        const EquationDiagram hand = diagramHandOver(doc, path, equationDisplayWidth(doc.text));
        if (!hand.ok()) return failed(corvessa::kExitFailed, hand.error);
        const CircuitDiagramDrawing size = measureCircuitDiagram(metrics, hand.diagram, DiagramChecks{});
        const DiagramHandOver d = hand.diagram;
        return job(
            size.picture.width, size.picture.height,
            [d](corvessa::Canvas& c) { drawCircuitDiagram(c, d, DiagramChecks{}); },
            "Circuit Diagram: " + path);
    }
    // Every other view accepted for equations is a K-map or mux, each with its own hand-over from
    // the equation. A hand-over error ends the plan before functionView is reached.
    const EquationFunction f = view == "mux" ? multiplexerHandOver(doc, path) : kmapHandOver(doc, path);
    if (!f.ok()) return failed(corvessa::kExitFailed, f.error);
    return *functionView(view, f.function);
}

// A circuit's views, each as its window draws it when it opens: the circuit window's copy at the
// Normal scale in either gate style, the tracer at row 0 with the gate numbers shown, the all-inputs
// table with lights, the timing diagram with every signal, and the two function windows. The views
// a "&Solve" command opens stop with that command's message.
RenderPlan circuitView(const std::string& path, const std::string& view, corvessa::Canvas& metrics) {
    // The circuit is held as a local copy, so each callback captures its own copy of it.
    const CircuitReadResult read = readCircuitFile(path);
    if (!read.ok()) return failed(corvessa::kExitFailed, read.message);
    const Circuit c = read.document;
    // The two picture views need no solving, so they skip the refusal check and differ only in
    // gate style.
    if (view == "circuit" || view == "ansi") {
        CircuitLook look;
        look.style = view == "ansi" ? corvessa::GateStyle::Rectangular : corvessa::GateStyle::Distinctive;
        const CircuitPicture size = circuitPictureSize(metrics, c, kNormalScale);
        return job(
            size.width, size.height,
            [c, look](corvessa::Canvas& canvas) { drawCircuitPicture(canvas, c, kNormalScale, look); },
            kCircuitCaptionPrefix + path);
    }
    // trace, table and timing all answer to the Trace command's refusal; function and gates answer
    // to their own commands.
    const SolveCommand command = view == "function" ? SolveCommand::BooleanFunction
                                 : view == "gates"  ? SolveCommand::CircuitFunctions
                                                    : SolveCommand::Trace;
    if (const std::string refusal = solveRefusal(c, command); !refusal.empty())
        return failed(corvessa::kExitFailed, refusal);
    if (view == "trace") {
        // The tracer is built once from the circuit, measured, and copied into the callback.
        const Tracer tracer(c);
        const PictureSize size = tracerPictureSize(metrics, tracer);
        return job(
            size.width, size.height,
            [tracer](corvessa::Canvas& canvas) {
                drawTracerPicture(canvas, tracer, corvessa::GateStyle::Distinctive);
            },
            kTracerCaptionPrefix + path);
    }
    if (view == "table") {
        // The table view traces every input combination once while planning and hands the result
        // to the callback. Its size depends only on the gate count.
        const PictureSize size = traceTablePictureSize(c.gateCount());
        const TraceStrings trace = traceAllInputs(c);
        return job(
            size.width, size.height,
            [c, trace](corvessa::Canvas& canvas) { drawTraceTable(canvas, c, trace, false); },
            kTraceTableCaption);
    }
    if (view == "timing") {
        // The signal list comes from the gate count alone, while its picture size is measured with
        // the metrics canvas. The trace is taken once here, as for the table view.
        const std::vector<TimingSignal> list = timingSignals(c.gateCount());
        const PictureSize size = timingPictureSize(metrics, list);
        const TraceStrings trace = traceAllInputs(c);
        return job(
            size.width, size.height,
            [list, trace](corvessa::Canvas& canvas) { drawTiming(canvas, list, trace); }, kTimingCaption);
    }
    // The gates view draws gate functions only when circuitFunctionsWindow chooses that window.
    // Otherwise it falls through, as the function view does, to the Boolean function picture
    // below.
    if (view == "gates" && circuitFunctionsWindow(c) == FunctionWindow::CircuitFunctions) {
        const CircuitFunctions lines = circuitFunctions(c);
        const PictureSize size = gateFunctionsPictureSize(c.gateCount());
        return job(
            size.width, size.height,
            [lines, names = c.names](corvessa::Canvas& canvas) { drawGateFunctions(canvas, lines, names); },
            kCircFunCaptionPrefix + path);
    }
    // "Circuit &Functions" of a circuit without gates shows the Boolean function, as "function" does.
    return job(
        kFunctionPictureWidth, kBoolFunPictureHeight,
        [text = booleanFunctionString(c), names = c.names](corvessa::Canvas& canvas) {
            drawBooleanFunction(canvas, text, names);
        },
        kBoolFunCaptionPrefix + path);
}

}  // namespace

// Returns the view list for the file's extension, or an empty list for any other extension, which
// planRender treats as an unknown file type.
std::vector<std::string> renderViewsFor(const std::string& path) {
    const std::string ext = upperExtension(path);
    if (ext == ".TRT" || ext == ".PLA") return kTableViews;
    if (ext == ".EQU") return kEquationViews;
    if (ext == ".CIR") return kCircuitViews;
    return {};
}

RenderPlan planRender(const std::string& path, const std::string& view, corvessa::Canvas& metrics) {
    const std::vector<std::string> views = renderViewsFor(path);
    // An unknown file type or an unknown view is a usage error, checked before any file is read.
    if (views.empty())
        return failed(
            corvessa::kExitUsage,
            "pelicor render: " + path + ": the file type is told by its extension: .TRT, .PLA, .EQU or .CIR");
    if (std::find(views.begin(), views.end(), view) == views.end()) {
        std::string list;
        // Joins the accepted names with commas, so an unknown view on a .CIR file lists "circuit,
        // ansi, trace, table, timing, function, gates".
        for (const std::string& v : views) list += (list.empty() ? "" : ", ") + v;
        return failed(corvessa::kExitUsage, "pelicor render: unknown view \"" + view + "\" for " + path +
                                                "; the views are: " + list);
    }
    // The extension is taken again to route the plan; .TRT and .PLA both go to tableView.
    const std::string ext = upperExtension(path);
    if (ext == ".CIR") return circuitView(path, view, metrics);
    return ext == ".EQU" ? equationView(path, view, metrics) : tableView(path, view, metrics);
}

}  // namespace pelicor
