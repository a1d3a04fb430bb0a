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
#include "pelicor/circuit/tests/ui/sample_circuits.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace pelicor;
using namespace pelicor::samples;
using corvessa::ImageCanvas;

// Each private slot is a Qt Test function. QTEST_MAIN runs initTestCase first, then the others in
// declaration order, and runs circuitWindow once per row of circuitWindow_data.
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
    // Kept for the whole run so the default folder exists until the test object goes.
    // QTemporaryDir removes the folder when it is destroyed.
    std::unique_ptr<QTemporaryDir> temp_;
    QString dir_;
};

void CircuitPicturesTest::initTestCase() {
    temp_ = std::make_unique<QTemporaryDir>();
    // The environment variable wins; without it the pictures go into the temporary folder.
    dir_ = qEnvironmentVariable("PELICOR_SCREENSHOT_DIR", temp_->path());
    // mkpath also creates a folder named by the variable if it does not exist yet.
    QDir().mkpath(dir_);
    // The two samples must differ in the check, or the pictures with errors would show nothing
    // different.
    QVERIFY(testCirc(tenGates()).correct);
    QVERIFY(!testCirc(tenGatesWithFaults()).correct);
}

void CircuitPicturesTest::save(const QImage& image, const QString& name) {
    // A null image, or a save that fails (for example into an unwritable folder), fails the
    // calling test function.
    QVERIFY(!image.isNull());
    QVERIFY(image.save(QDir(dir_).filePath(name)));
}

void CircuitPicturesTest::circuitWindow_data() {
    QTest::addColumn<int>("tag");
    QTest::addColumn<bool>("rectangular");
    QTest::addColumn<bool>("faults");
    // 3 scale tags × 2 gate styles × 2 circuits gives 12 rows, with names like scale2_ansi_errors.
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
    // The canvas is 1100 wide at tag 4 and 800 otherwise, and 300 high at tag 1 and 600 otherwise.
    // For example, tag 2 gives 800 × 600.
    ImageCanvas image(tag == 4 ? 1100 : 800, tag == 1 ? 300 : 600);
    const Circuit c = faults ? tenGatesWithFaults() : tenGates();
    const CircuitCheck check =
        drawCircuitWindow(image.canvas(), c, view, look, {}, tag == 4 ? 1100 : 800, tag == 1 ? 300 : 600);
    // The check's fault list is empty exactly when the correct sample is drawn.
    QCOMPARE(check.faults.empty(), !faults);
    if (faults) QVERIFY(!check.correct);
    // The file name carries the data tag, for example circuit_scale1_distinctive_correct.png.
    save(image.finish(), QString("circuit_%1.png").arg(QTest::currentDataTag()));
}

void CircuitPicturesTest::circuitCopy() {
    const Circuit c = tenGates();
    // The picture is measured first on a canvas that draws nothing, so the image can be made
    // exactly that size.
    corvessa::MeasuringCanvas metrics;
    const CircuitPicture pic = circuitPictureSize(metrics.canvas(), c, kNormalScale);
    ImageCanvas image(pic.width, pic.height);
    CircuitLook look;
    drawCircuitPicture(image.canvas(), c, kNormalScale, look);
    save(image.finish(), "circuit_copy_normal.png");
}

void CircuitPicturesTest::tracerHalfWay() {
    Tracer t(tenGates());
    // Row 5 is binary 0101, so inputs A and C are 1 and B and D are 0.
    t.setRow(5);
    ImageCanvas image(900, 460);
    drawTracer(image.canvas(), t, TracerView{}, 900, 460);
    save(image.finish(), "tracer_row5.png");
    // The faulty sample at row 9 (A and D at 1), drawn in rectangular gates.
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
        // The table size depends only on the gate count, so both styles get the same size.
        const PictureSize size = traceTablePictureSize(c.gateCount());
        ImageCanvas image(size.width, size.height);
        drawTraceTable(image.canvas(), c, t, alternate);
        // alternate selects digits and otherwise lights, as the file names record.
        save(image.finish(), alternate ? "table_digits.png" : "table_lights.png");
    }
}

void CircuitPicturesTest::timingWithAnUncheckedSignal() {
    const Circuit c = tenGates();
    std::vector<TimingSignal> signalList = timingSignals(c.gateCount());
    // The same list, with two signals unchecked, goes to both the size and the drawing, so the
    // image is measured for what is drawn.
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
    // These names are passed to every function drawing, with the last letter for the output.
    const std::string names = "PQRSF";
    {
        // The on-screen function window has a fixed width and height and its own background, while
        // the copy below is measured instead.
        ImageCanvas image(kFunctionPictureWidth, kBoolFunPictureHeight, kFunctionBackground);
        const FunctionDrawing d = drawBooleanFunction(image.canvas(), f, names);
        QVERIFY(d.error.empty());
        // No parse error, and bars nested at least two deep.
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
        // The gate-function window's size comes from the gate count alone.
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
