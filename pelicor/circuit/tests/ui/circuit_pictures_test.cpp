// Renders the circuit model's drawings to PNG files through the same canvas the windows use, so
// they can be looked at and produced again: a circuit of ten gates at the three scales in both gate
// styles with the grid, with and without the check's labels, its copy, the tracer half-way
// through, the all-inputs table in both styles, the timing diagram with a signal unchecked, and
// both function windows with nested bars on screen and in their copies. The folder is
// PELICOR_SCREENSHOT_DIR (default: a temporary folder that is removed afterwards).

#include "common/ui/qpainter_canvas.h"
#include "pelicor/circuit/model/circuit_drawing.h"
#include "pelicor/circuit/model/function_drawing.h"
#include "pelicor/circuit/model/tracer_drawing.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace pelicor;
using corvessa::ImageCanvas;
using corvessa::Point;

namespace {

enum Kind { NOT = 1, AND, OR, XOR, NAND, NOR, XNOR };
enum Rail { A = 100, NA = 150, B = 200, NB = 250, C = 300, NC = 350, D = 400, ND = 450 };

// Builds a circuit with wires routed as the editor draws them: from a rail straight across, from a
// gate's output across, down a column and across into the pin.
class Sample {
public:
    int gate(int kind, int x, int y) {
        Gate g;
        g.kind = kind;
        g.x = x;
        g.y = y;
        c.gates.push_back(g);
        return c.gateCount();
    }
    void feed(int gate, int slot, int source, int turn = 0) {
        Gate& g = c.gate(gate);
        const Point pin = gateInputPin(g, slot);
        c.wires.push_back({gate, route(source, pin, turn)});
        g.source[static_cast<std::size_t>(slot - 1)] = source;
        g.wire[static_cast<std::size_t>(slot - 1)] = c.wireCount();
    }
    void output(int source) {
        c.wires.push_back({kOutputDestination, route(source, outputPin(c), 0)});
        c.outputSource = source;
        c.outputWire = c.wireCount();
    }
    Circuit c;

private:
    // turn: fine units left of the pin where a wire from a gate goes down.
    std::vector<Point> route(int source, Point pin, int turn) const {
        if (isRailSource(source)) return {{20 * railColumn(source), pin.y}, pin};
        const Point out = gateOutputPin(c.gate(source));
        if (out.y == pin.y) return {out, pin};
        const int x = pin.x - (turn ? turn : 40);
        return {out, {x, out.y}, {x, pin.y}, pin};
    }
};

Circuit tenGates() {
    Sample s;
    s.c.names = "ABCDZ";
    s.c.outputX = 58;
    s.c.outputY = 15;
    const int g1 = s.gate(NAND, 12, 6);
    s.feed(g1, 1, A);
    s.feed(g1, 2, B);
    const int g2 = s.gate(NOR, 12, 12);
    s.feed(g2, 1, C);
    s.feed(g2, 2, D);
    const int g3 = s.gate(XOR, 12, 18);
    s.feed(g3, 1, NA);
    s.feed(g3, 2, C);
    const int g4 = s.gate(NOT, 12, 24);
    s.feed(g4, 1, ND);
    const int g5 = s.gate(AND, 24, 9);
    s.feed(g5, 1, g1, 60);
    s.feed(g5, 2, g2, 40);
    s.feed(g5, 3, g3, 20);
    const int g6 = s.gate(OR, 24, 20);
    s.feed(g6, 2, g3, 40);
    s.feed(g6, 3, g4, 60);
    const int g7 = s.gate(XNOR, 34, 12);
    s.feed(g7, 1, g5, 40);
    s.feed(g7, 2, g6, 60);
    const int g8 = s.gate(NAND, 34, 22);
    s.feed(g8, 1, g6, 40);
    s.feed(g8, 4, B);
    const int g9 = s.gate(OR, 44, 14);
    s.feed(g9, 1, g7, 40);
    s.feed(g9, 4, g8, 60);
    const int g10 = s.gate(AND, 52, 14);
    s.feed(g10, 1, g9, 40);
    s.feed(g10, 4, NA);
    s.output(g10);
    s.c.texts = {{240, 560, 40, "Ten gates, A to D"}, {700, 40, 21, "abgd"}};
    return s.c;
}

// The same circuit with faults: gate 2 has lost its inputs, gate 8 and gate 9 feed each other,
// the output is not connected.
Circuit tenGatesWithFaults() {
    Circuit c = tenGates();
    Gate& g2 = c.gate(2);
    for (int w : g2.wire)
        if (w) c.wire(w).points.clear();
    g2.source = {};
    g2.wire = {};
    Gate& g8 = c.gate(8);
    c.wire(g8.wire[3]).points = {
        gateOutputPin(c.gate(9)), {940, 300}, {940, 210}, {660, 210}, {660, 475}, {680, 475}};
    g8.source[3] = 9;
    c.wire(c.outputWire).points.clear();
    c.outputSource = kNoSource;
    c.outputWire = 0;
    return c;
}

}  // namespace

class CircuitPicturesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void circuitWindow_data();
    void circuitWindow();
    void circuitCopy();
    void tracerHalfWay();
    void traceTables();
    void timingWithAnUncheckedSignal();
    void functionWindows();

private:
    void save(const QImage& image, const QString& name);
    std::unique_ptr<QTemporaryDir> temp_;
    QString dir_;
};

void CircuitPicturesTest::initTestCase() {
    temp_ = std::make_unique<QTemporaryDir>();
    dir_ = qEnvironmentVariable("PELICOR_SCREENSHOT_DIR", temp_->path());
    QDir().mkpath(dir_);
    QVERIFY(testCirc(tenGates()).correct);
    QVERIFY(!testCirc(tenGatesWithFaults()).correct);
}

void CircuitPicturesTest::save(const QImage& image, const QString& name) {
    QVERIFY(!image.isNull());
    QVERIFY(image.save(QDir(dir_).filePath(name)));
}

void CircuitPicturesTest::circuitWindow_data() {
    QTest::addColumn<int>("tag");
    QTest::addColumn<bool>("rectangular");
    QTest::addColumn<bool>("faults");
    for (int tag : {1, 2, 4})
        for (bool rectangular : {false, true})
            for (bool faults : {false, true})
                QTest::addRow("scale%d_%s_%s", tag, rectangular ? "ansi" : "distinctive",
                              faults ? "errors" : "correct")
                    << tag << rectangular << faults;
}

void CircuitPicturesTest::circuitWindow() {
    QFETCH(int, tag);
    QFETCH(bool, rectangular);
    QFETCH(bool, faults);
    CircuitView view;
    view.setScaleTag(tag);
    CircuitLook look;
    look.style = rectangular ? corvessa::GateStyle::Rectangular : corvessa::GateStyle::Distinctive;
    look.showErrors = faults;
    look.showNumbers = true;
    ImageCanvas image(tag == 4 ? 1100 : 800, tag == 1 ? 300 : 600);
    const Circuit c = faults ? tenGatesWithFaults() : tenGates();
    const CircuitCheck check =
        drawCircuitWindow(image.canvas(), c, view, look, {}, tag == 4 ? 1100 : 800, tag == 1 ? 300 : 600);
    QCOMPARE(check.faults.empty(), !faults);
    if (faults) QVERIFY(!check.correct);
    save(image.finish(), QString("circuit_%1.png").arg(QTest::currentDataTag()));
}

void CircuitPicturesTest::circuitCopy() {
    const Circuit c = tenGates();
    corvessa::MeasuringCanvas metrics;
    const CircuitPicture pic = circuitPictureSize(metrics.canvas(), c, kNormalScale);
    ImageCanvas image(pic.width, pic.height);
    CircuitLook look;
    drawCircuitPicture(image.canvas(), c, kNormalScale, look);
    save(image.finish(), "circuit_copy_normal.png");
}

void CircuitPicturesTest::tracerHalfWay() {
    Tracer t(tenGates());
    t.setRow(5);
    ImageCanvas image(900, 460);
    drawTracer(image.canvas(), t, TracerView{}, 900, 460);
    save(image.finish(), "tracer_row5.png");
    Tracer loop(tenGatesWithFaults());
    loop.setRow(9);
    ImageCanvas fb(900, 460);
    drawTracer(fb.canvas(), loop, TracerView{0, 0, corvessa::GateStyle::Rectangular}, 900, 460);
    save(fb.finish(), "tracer_feedback.png");
}

void CircuitPicturesTest::traceTables() {
    const Circuit c = tenGates();
    const TraceStrings t = traceAllInputs(c);
    for (bool alternate : {false, true}) {
        const PictureSize size = traceTablePictureSize(c.gateCount());
        ImageCanvas image(size.width, size.height);
        drawTraceTable(image.canvas(), c, t, alternate);
        save(image.finish(), alternate ? "table_digits.png" : "table_lights.png");
    }
}

void CircuitPicturesTest::timingWithAnUncheckedSignal() {
    const Circuit c = tenGates();
    std::vector<TimingSignal> signalList = timingSignals(c.gateCount());
    for (TimingSignal& s : signalList)
        if (s.caption == "Input A" || s.caption == "Gate 4") s.checked = false;
    corvessa::MeasuringCanvas metrics;
    const PictureSize size = timingPictureSize(metrics.canvas(), signalList);
    ImageCanvas image(size.width, size.height);
    drawTiming(image.canvas(), signalList, traceAllInputs(c));
    save(image.finish(), "timing.png");
}

void CircuitPicturesTest::functionWindows() {
    const Circuit c = tenGates();
    const std::string f = booleanFunctionString(c);
    const std::string names = "PQRSF";
    {
        ImageCanvas image(kFunctionPictureWidth, kBoolFunPictureHeight, kFunctionBackground);
        const FunctionDrawing d = drawBooleanFunction(image.canvas(), f, names);
        QVERIFY(d.error.empty());
        QVERIFY(d.deepest >= 2);
        save(image.finish(), "boolean_function.png");
    }
    {
        corvessa::MeasuringCanvas metrics;
        const PictureSize size = booleanFunctionCopySize(metrics.canvas(), f, names);
        ImageCanvas image(size.width, size.height);
        drawBooleanFunctionCopy(image.canvas(), f, names);
        save(image.finish(), "boolean_function_copy.png");
    }
    const CircuitFunctions lines = circuitFunctions(c);
    {
        const PictureSize size = gateFunctionsPictureSize(c.gateCount());
        ImageCanvas image(size.width, size.height, kFunctionBackground);
        drawGateFunctions(image.canvas(), lines, names);
        save(image.finish(), "circuit_functions.png");
    }
    {
        corvessa::MeasuringCanvas metrics;
        const PictureSize size = gateFunctionsCopySize(metrics.canvas(), lines, names);
        ImageCanvas image(size.width, size.height);
        drawGateFunctionsCopy(image.canvas(), lines, names);
        save(image.finish(), "circuit_functions_copy.png");
    }
}

QTEST_MAIN(CircuitPicturesTest)
#include "circuit_pictures_test.moc"
