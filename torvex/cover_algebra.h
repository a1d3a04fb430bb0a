#pragma once
// Operations on covers by the unate recursive paradigm: tautology, complement, the smallest cube
// containing a complement, cofactors and containment.

#include "torvex/cube.h"

#include <chrono>

namespace torvex {

// The cubes of g that meet c, each widened by the parts c does not have (the cofactor g_c).
Cover cofactor(const Space& s, const Cover& g, const Word* c);

// Whether the cover is 1 everywhere (every input combination, every output).
bool tautology(const Space& s, const Cover& g);

// Whether the cube c lies inside the union of the cover.
bool coveredBy(const Space& s, const Word* c, const Cover& g);

// Whether the recursion finds a point of c outside the union of g within about maxSteps steps:
// true shows that c is not covered; false means covered, or not shown otherwise in time.
bool uncoveredPointFound(const Space& s, const Word* c, const Cover& g, long maxSteps);

// A cover of everything g does not cover.
Cover complement(const Space& s, const Cover& g);

// The same, unless its recursion would produce more than maxWork cubes in all (the complement of
// some short covers has exponentially many cubes): then false and an empty `out`.
bool complementWithin(const Space& s, const Cover& g, std::size_t maxWork, Cover& out);

// The smallest cube containing the complement of g, written to out; false when that complement is
// empty.
bool complementSupercube(const Space& s, const Cover& g, Word* out);

// Removes cubes contained in another cube of the cover (single cube containment) and duplicates.
void removeContained(const Space& s, Cover& g);

// The same, unless the deadline passes first on a large cover: then false and g as it was.
bool removeContained(const Space& s, Cover& g, std::chrono::steady_clock::time_point deadline);

}  // namespace torvex
