/*
 * Builders that keep tests short: the from* helpers fill a SignalRef as {id, source kind, wire},
 * and input, output, gate and flipFlop give each kind a fixed column and a row derived from its
 * number, so items of one kind with different numbers land on different rows. TempDir gives each
 * test its own folder under the system temp path, which is removed with all its contents when the
 * TempDir goes out of scope.
 */
#pragma once
// Small builders for the simulator's tests: signal references by source, and items placed with
// their pins.

#include "common/model/line_file.h"
#include "vantrel/model/circuit.h"
#include "vantrel/model/sim_file.h"

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <random>
#include <string>

namespace vantrel::testing {

inline SignalRef fromInput(int n, int wire = 0) {
    return {n, kSrcInput, wire};
}
inline SignalRef fromGate(int n, int wire = 0) {
    return {n, kSrcGate, wire};
}
inline SignalRef fromQ(int n, int wire = 0) {
    return {n, kSrcFlipFlopQ, wire};
}
inline SignalRef fromQBar(int n, int wire = 0) {
    return {n, kSrcFlipFlopQBar, wire};
}
// The clock is always id 1.
inline SignalRef fromClock(int wire = 0) {
    return {1, kSrcClock, wire};
}
// Both rails share one source kind and differ only by id: high gives 2, low gives 1.
inline SignalRef fromRail(bool high, int wire = 0) {
    return {high ? 2 : 1, kSrcRail, wire};
}
inline SignalRef fromSource(int kind, int id, int wire = 0) {
    return {id, kind, wire};
}

// The fields are number, x 2, y 2n and a low starting level, so input(3) sits at (2, 6).
inline SimInput input(int n) {
    return {n, 2, 2 * n, kLow};
}
inline SimOutput output(const std::string& name, int n, SignalRef src) {
    SimOutput o;
    o.name = name;
    o.number = n;
    o.x = 40;
    o.y = 2 * n;
    o.source = src;
    return o;
}
// Pins fill inputs from index 0 in list order, and any inputs not given keep SimGate's defaults.
inline SimGate gate(int n, int type, std::initializer_list<SignalRef> pins) {
    SimGate g;
    g.number = n;
    g.x = 10;
    g.y = 3 * n;
    g.type = type;
    std::size_t i = 0;
    for (const SignalRef& p : pins) g.inputs[i++] = p;
    return g;
}
inline SimFlipFlop flipFlop(int n, int mode, SignalRef j, SignalRef k, SignalRef clk, SignalRef clr) {
    SimFlipFlop f;
    f.number = n;
    f.x = 20;
    f.y = 5 * n;
    f.mode = mode;
    f.j = j;
    f.k = k;
    f.clk = clk;
    f.clr = clr;
    return f;
}

// A scratch folder of the test's own, removed afterwards.
class TempDir {
public:
    TempDir() {
        std::random_device rd;
        // The name is built from two random_device draws, and create_directories does not fail if
        // the folder already exists.
        path_ = std::filesystem::temp_directory_path() /
                ("vantrel-test-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        // The error_code overload keeps the destructor from throwing when removal fails.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    std::string file(const std::string& name) const { return (path_ / name).string(); }
    // Writes the bytes unchanged in binary mode, replacing any file of that name, and returns its
    // full path.
    std::string write(const std::string& name, const std::string& bytes) const {
        std::ofstream(file(name), std::ios::binary) << bytes;
        return file(name);
    }

private:
    std::filesystem::path path_;
};

}  // namespace vantrel::testing
