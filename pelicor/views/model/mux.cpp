/*
 * Converts between the multiplexer's 16-character function text and its data-input wiring, and
 * keeps the window's document. Data input k owns rows k (D = 0) and k + 8 (D = 1), so the codes at
 * those two rows pick its source, and muxSourceOutputs maps a source back to that pair.
 * MuxDocument normalises a handed-over function and wires from it in solution mode. Swap and the
 * K-map hand-over are derived from the wiring and names it holds, and the names are always kept at
 * exactly four characters.
 */
#include "pelicor/views/model/mux.h"

#include <algorithm>

namespace pelicor {

namespace {

constexpr int kDontCare = 3;

char codeChar(int code) {
    // Any code other than 0 or 1 is written as '3', so generated texts hold only "0", "1" and "3".
    return code == 0 ? '0' : code == 1 ? '1' : '3';
}

// Reverses the low four bits, so row 1 (0001) becomes 8 (1000) and row 6 (0110) stays 6; callers
// pass rows 0 to 15.
int reversedBits(int row) {
    return ((row & 1) << 3) | ((row & 2) << 1) | ((row & 4) >> 1) | ((row & 8) >> 3);
}

}  // namespace

std::pair<int, int> muxSourceOutputs(MuxSource source) {
    switch (source) {
        case MuxSource::Variable:
            return {0, 1};
        case MuxSource::Inverted:
            return {1, 0};
        case MuxSource::High:
            return {1, 1};
        case MuxSource::Low:
            return {0, 0};
        case MuxSource::Unconnected:
            break;
    }
    // An unconnected input leaves both of its rows as don't care.
    return {kDontCare, kDontCare};
}

int muxRowCode(const std::string& function, int row) {
    // Rows past the end of a short or empty text read as don't care, so every input can still be
    // wired.
    if (row < 0 || row >= static_cast<int>(function.size())) return kDontCare;
    const char c = function[static_cast<std::size_t>(row)];
    return c == '0' ? 0 : c == '1' ? 1 : kDontCare;
}

MuxWiring muxWiringFromFunction(const std::string& function) {
    MuxWiring wiring = kUnwired;
    for (int k = 0; k < 8; ++k) {
        const int u = muxRowCode(function, k);
        const int v = muxRowCode(function, k + 8);
        MuxSource& s = wiring[static_cast<std::size_t>(k)];
        // For example, codes '0' and '1' give Variable, '3' beside '0' gives Low, and '3' beside
        // '3' gives High.
        if (u == 0 && v == 1)
            s = MuxSource::Variable;
        else if (u == 1 && v == 0)
            s = MuxSource::Inverted;
        else if (u == 0 || v == 0)
            s = MuxSource::Low;  // 0 0, and a don't care beside a 0
        else
            s = MuxSource::High;  // 1 1, and a don't care beside a 1 or another don't care
    }
    return wiring;
}

std::string muxFunctionFromWiring(const MuxWiring& wiring) {
    std::string function(16, codeChar(kDontCare));
    for (int k = 0; k < 8; ++k) {
        const auto [low, high] = muxSourceOutputs(wiring[static_cast<std::size_t>(k)]);
        function[static_cast<std::size_t>(k)] = codeChar(low);
        function[static_cast<std::size_t>(k + 8)] = codeChar(high);
    }
    return function;
}

std::string swapMuxFunction(const std::string& function) {
    std::string out(16, codeChar(kDontCare));
    for (int r = 0; r < 16; ++r)
        out[static_cast<std::size_t>(r)] = codeChar(muxRowCode(function, reversedBits(r)));
    return out;
}

std::string swapMuxNames(const std::string& names) {
    std::string out = names;
    std::reverse(out.begin(), out.end());
    return out;
}

std::string muxKMapTitle(const std::string& caption) {
    // A caption of 13 characters or fewer gives an empty title.
    return caption.size() > 13 ? caption.substr(13) : std::string();
}

MuxDocument::MuxDocument(const FunctionHandOver& function)
    : mode_(MuxMode::Solution), output_(function.outputName) {
    setNames(function.outputName, function.inputNames);
    // Each row passes through muxRowCode, so function_ is always 16 codes, whatever the length or
    // other characters of the handed text.
    function_.assign(16, codeChar(kDontCare));
    for (int r = 0; r < 16; ++r)
        function_[static_cast<std::size_t>(r)] = codeChar(muxRowCode(function.values, r));
    wiring_ = muxWiringFromFunction(function_);
}

MuxSource MuxDocument::source(int input) const {
    return input >= 0 && input < 8 ? wiring_[static_cast<std::size_t>(input)] : MuxSource::Unconnected;
}

void MuxDocument::wire(int input, MuxSource source) {
    if (input >= 0 && input < 8) wiring_[static_cast<std::size_t>(input)] = source;
}

char MuxDocument::name(int index) const {
    return index >= 0 && index < static_cast<int>(names_.size()) ? names_[static_cast<std::size_t>(index)]
                                                                 : '?';
}

void MuxDocument::setNames(char output, const std::string& names) {
    output_ = output;
    const std::string defaults = "ABCD";
    // Extra names are cut, and missing ones are filled from the same positions of "ABCD": "XY"
    // becomes "XYCD", and an empty string gives "ABCD".
    names_ = names.substr(0, 4);
    if (names_.size() < defaults.size()) names_ += defaults.substr(names_.size());
}

void MuxDocument::swap() {
    // Design mode has no function to permute, so only the names change and the wiring stays.
    if (mode_ == MuxMode::Solution) {
        function_ = swapMuxFunction(function_);
        wiring_ = muxWiringFromFunction(function_);
    }
    names_ = swapMuxNames(names_);
}

FunctionHandOver MuxDocument::kmapHandOver(const std::string& caption) const {
    FunctionHandOver f;
    f.source = muxKMapTitle(caption);
    // The values come from the wiring rather than function_, so in design mode an unconnected
    // input hands over '3' for both its rows.
    f.values = muxFunctionFromWiring(wiring_);
    f.inputNames = names_;
    f.outputName = output_;
    f.inputCount = 4;
    return f;
}

MuxCommandEnabling muxCommandEnabling(MuxMode mode) {
    if (mode == MuxMode::Design) return {};
    // In solution mode only swap stays enabled; design mode keeps every default of true.
    return {false, false, false, true};
}

}  // namespace pelicor
