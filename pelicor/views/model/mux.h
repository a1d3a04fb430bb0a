#pragma once
// The multiplexer window's document: a function of four variables built from one 8-to-1
// multiplexer whose select inputs are C, B, A and whose eight data inputs are each wired to the
// fourth variable D, to its complement, to +5V or to 0V. The wiring follows from a function
// (solution mode) and gives one back (design mode, for the Karnaugh map window).

#include "pelicor/views/model/hand_over.h"

#include <array>
#include <string>
#include <utility>

namespace pelicor {

// What a data input is wired to, numbered as the window keeps it.
enum class MuxSource { Unconnected = -1, Variable = 1, Inverted = 2, High = 3, Low = 4 };

// Data inputs D0..D7: input k is selected when (C, B, A) are the binary digits of k.
using MuxWiring = std::array<MuxSource, 8>;

inline constexpr MuxWiring kUnwired{MuxSource::Unconnected, MuxSource::Unconnected, MuxSource::Unconnected,
                                    MuxSource::Unconnected, MuxSource::Unconnected, MuxSource::Unconnected,
                                    MuxSource::Unconnected, MuxSource::Unconnected};

// The output codes (0, 1, or 3 for don't care) a source gives for D = 0 and D = 1.
std::pair<int, int> muxSourceOutputs(MuxSource source);

// The output code of a function text's row: 0, 1, or 3 for anything else (don't care).
int muxRowCode(const std::string& function, int row);

// The wiring that implements function (16 characters, row r has A as bit 0 and D as bit 3): data
// input k from rows k (D = 0) and k + 8 (D = 1); a don't care is taken as whatever wires the input
// to a supply (+5V unless the other row is 0).
MuxWiring muxWiringFromFunction(const std::string& function);

// The function a wiring implements: "0", "1", or "3" for the rows an unconnected input leaves open.
std::string muxFunctionFromWiring(const MuxWiring& wiring);

// The function with its variable order reversed: new row r holds old row r with its four bits
// reversed.
std::string swapMuxFunction(const std::string& function);
// The names reversed: A with D, B with C.
std::string swapMuxNames(const std::string& names);

enum class MuxMode { Design, Solution };

// "Multiplexer: " is 13 characters; the K-map window is titled with what follows it.
std::string muxKMapTitle(const std::string& caption);

// What the window holds besides its picture.
class MuxDocument {
public:
    // A design: all inputs unconnected, names A, B, C, D and Z.
    MuxDocument() = default;
    // Solution mode for a handed-over function (its names and output name kept; the multiplexer
    // always takes four variables).
    explicit MuxDocument(const FunctionHandOver& function);

    MuxMode mode() const { return mode_; }
    const MuxWiring& wiring() const { return wiring_; }
    MuxSource source(int input) const;
    // Design mode: wires a data input (replacing any earlier wire), or unconnects it.
    void wire(int input, MuxSource source);
    void unwire(int input) { wire(input, MuxSource::Unconnected); }

    // Names of A, B, C, D (index 0 = A, the least significant select input; D is wired to the data
    // inputs).
    const std::string& names() const { return names_; }
    char name(int index) const;
    char outputName() const { return output_; }
    void setNames(char output, const std::string& names);

    // Solution mode: the function shown (16 characters of "0", "1", "3"); design mode: empty.
    const std::string& function() const { return function_; }

    // "&Swap Table MSB to LSB Variables": design mode reverses the names and keeps the wiring;
    // solution mode permutes the function, wires again from it and reverses the names.
    void swap();

    // "Convert to &Truth Table && K-Map": what the Karnaugh map window is opened with (four
    // variables, titled after the window caption's first 13 characters).
    FunctionHandOver kmapHandOver(const std::string& caption) const;

private:
    MuxMode mode_ = MuxMode::Design;
    MuxWiring wiring_ = kUnwired;
    std::string names_ = "ABCD";
    char output_ = 'Z';
    std::string function_;
};

// Which commands the window's mode leaves enabled. The tool bar shows in design mode only.
struct MuxCommandEnabling {
    bool toolBar = true;
    bool solveMenu = true;      // "&Solve" with "Convert to &Truth Table && K-Map"
    bool variableNames = true;  // "Variable &Names ..."
    bool swap = true;           // "&Swap Table MSB to LSB Variables"
};
MuxCommandEnabling muxCommandEnabling(MuxMode mode);

}  // namespace pelicor
