#pragma once
// Logic gate symbols. What a gate is (its kind, whether it inverts, its body, its inputs, where its
// output point lies) is kept apart from how it is drawn: the distinctive shapes or the labelled
// rectangles, drawn onto a Canvas in a frame of units.

#include "common/model/canvas.h"

#include <optional>

namespace corvessa {

// The gate kinds, numbered as circuit files and the gate tool buttons number them.
enum class GateKind { Not = 1, And = 2, Or = 3, Xor = 4, Nand = 5, Nor = 6, Xnor = 7 };

// The kind stored as number (1..7), or nothing for any other number.
std::optional<GateKind> gateKindFromNumber(int number);

// The outline a kind is drawn with; the inverting kinds add their bubble (or stroke) to it.
enum class GateBody { Triangle, And, Or, Xor };

// How many inputs a gate of a kind takes: the slots that may be wired, and how many of them a
// correct gate has wired.
struct GateInputs {
    int slotCount = 0;  // not "slots": Qt defines that word as a macro
    int fewest = 0;
    int most = 0;
    friend bool operator==(const GateInputs&, const GateInputs&) = default;
};

// NOT, NAND, NOR and XNOR invert their output.
bool invertsOutput(GateKind kind);
GateBody gateBody(GateKind kind);
GateInputs gateInputs(GateKind kind);

// A gate's box is two units high with its middle line at one unit; its input side is at zero and
// its body reaches kGateBodyLength units to the right.
inline constexpr double kGateHeight = 2;
inline constexpr double kGateMiddle = 1;
inline constexpr double kGateBodyLength = 2.6;

// The proportions that differ between the programs that draw gates: the inversion bubble's box,
// in units from the input side and the box's top. Its right side is the output point of the
// inverting kinds.
struct GateMetrics {
    double bubbleTop = 0.58;
    double bubbleRight = 3.45;
    double bubbleBottom = 1.42;
};
// The circuit window and the minimised circuits.
inline constexpr GateMetrics kCircuitGateMetrics{};
// The circuit diagram drawn from an equation.
inline constexpr GateMetrics kDiagramGateMetrics{0.6, 3.4, 1.4};

// How far right of the input side a kind's output point lies, in units: the body's length, or the
// bubble's right side for the inverting kinds.
double outputOffset(GateKind kind, const GateMetrics& metrics = kCircuitGateMetrics);

// Distinctive: the AND, OR and XOR outlines and the NOT triangle, with a bubble on the inverting
// kinds. Rectangular: boxes labelled "1", "&", the greater-or-equal sign and "1", or "=1", the
// inverting kinds marked by a slanted stroke at the output.
enum class GateStyle { Distinctive, Rectangular };

// Where a symbol is drawn. Horizontal positions are units from originX, rounded as absolute
// positions; vertical ones are whole-pixel offsets from top, each rounded from its units. A caller
// that lays out in units thereby gets the same pixels for a gate as for its own wires.
struct GateFrame {
    double originX = 0;  // the input side, in horizontal units
    int unitX = 10;      // pixels per horizontal unit
    int top = 0;         // the box's top, in pixels
    int unitY = 10;      // pixels per vertical unit

    int x(double dx) const;
    int y(double dy) const;
};

// The output point in pixels, on the middle line.
Point gateOutputPoint(GateKind kind, const GateFrame& frame,
                      const GateMetrics& metrics = kCircuitGateMetrics);

// Draws a gate's symbol with the canvas's pen and brush (a hollow brush for outlines only; a solid
// one also hides wire ends that reach into the body). Wires and the output line are the caller's.
// The rectangular style writes its label in the pen's colour and leaves the font as it found it.
void drawGate(Canvas& canvas, GateKind kind, const GateFrame& frame, GateStyle style = GateStyle::Distinctive,
              const GateMetrics& metrics = kCircuitGateMetrics);

// The small inverter on a complement rail, pointing down: a triangle 0.8 units wide whose top side
// is centred on frame.originX at frame.top, frame.unitY pixels tall, and below its apex a bubble
// half as tall (rounded down), drawn with the canvas's pen and brush.
void drawRailInverter(Canvas& canvas, const GateFrame& frame);

}  // namespace corvessa
