#pragma once
// PLA files: reading the common dialect (keywords, types f/fd/fr/fdr, comments, split cubes) and
// writing a result cover in the subset the front end reads back.

#include "torvex/cube.h"

#include <string>
#include <vector>

namespace torvex {

// What a PLA file's cubes say, per type: F holds the ON cubes, D the don't-care cubes given,
// R the OFF cubes given (types fr and fdr only).
struct Pla {
    int inputs = 0;
    int outputs = 0;
    bool hasD = true;   // the type lists don't cares ("-" in outputs)
    bool hasR = false;  // the type lists the OFF-set ("0" in outputs)
    Space space;
    Cover on;
    Cover dontCare;
    Cover off;
    std::vector<std::string> inputNames;
    std::vector<std::string> outputNames;
};

struct PlaReadResult {
    bool ok = false;
    std::string error;  // "line N: reason" (or why the file could not be opened)
    Pla pla;
};

PlaReadResult parsePla(const std::string& text);
PlaReadResult readPlaFile(const std::string& path);

// The result file text: ".i", ".o", ".p", one line per cube, ".e", lines ended by CR LF.
std::string formatResult(const Space& s, const Cover& f);

// The ON, don't-care and OFF sets of a problem as covers that together fill the whole space.
struct Problem {
    Space space;
    Cover on;
    Cover dontCare;
    Cover off;
    // False when the OFF-set has far too many cubes to list (as for some short covers of many
    // inputs): `off` is then empty, and only the steps that do without it can run.
    bool offListed = true;
};

// The work (cubes produced along the way) the OFF-set of a cube list may take: twice what the
// largest benchmark files need (about 516 000), far less than the complement of a cover like
// x1 x65 + x2 x66 + ... + x65 x130 (2^65 cubes) would take. Running into it costs time in
// proportion, so it is kept no higher than that.
constexpr std::size_t kOffWork = std::size_t{1} << 20;

Problem makeProblem(const Pla& pla, std::size_t offWork = kOffWork);

}  // namespace torvex
