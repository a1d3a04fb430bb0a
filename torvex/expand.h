#pragma once
// EXPAND: cubes grown into primes that avoid the OFF-set, which is kept as a list of cubes or,
// for problems with few enough points, as point bitmaps.

#include "torvex/cube.h"

#include <memory>

namespace torvex {

// Which parts a cube grown to a prime with nothing left to aim at takes first: the outputs (a
// prime shared by more outputs), the inputs (a larger prime), or whichever blocks least.
enum class OutputOrder { Mixed, OutputsFirst, OutputsLast };

// What EXPAND asks of the OFF-set while it grows one cube (`cp`), whatever form the set is kept in.
class OffOracle {
public:
    virtual ~OffOracle() = default;
    OutputOrder outputOrder = OutputOrder::Mixed;
    // The rank of part `bit` in growToPrime's order (lower first) under outputOrder.
    int partRank(int bit, int inputWords) const {
        bool output = bit >= inputWords * 64;
        if (outputOrder == OutputOrder::OutputsFirst) return output ? 0 : 1;
        if (outputOrder == OutputOrder::OutputsLast) return output ? 1 : 0;
        return 0;
    }
    // Begins growing cp; writes the parts it may raise now.
    virtual void start(const Word* cp, Word* free) = 0;
    virtual void computeFree(const Word* cp, Word* free) = 0;
    // The same where `free` holds the free parts of a cube inside cp (missing the OFF-set too):
    // only those can still be free.
    virtual void narrowFree(const Word* cp, Word* free) { computeFree(cp, free); }
    // Whether `sup` (cp grown by `raisedParts` parts) meets the OFF-set. With `sinceLast`, sup is
    // known to have missed it before the raises since the last call to settled().
    virtual bool clashes(const Word* sup, int raisedParts, bool sinceLast) const = 0;
    virtual void settled() = 0;
    virtual void raised(const Word* cp, int bit) = 0;
    // Raises free parts until cp is prime.
    virtual void growToPrime(Word* cp, Word* free) = 0;
    // A rough measure of the work one clash test costs.
    virtual std::size_t testCost() const = 0;
    // Whether any cube meets the OFF-set (no state involved).
    virtual bool meets(const Word* c) const = 0;
};

// The OFF-set in the form that suits the problem: points when they are few enough to list.
std::unique_ptr<OffOracle> makeOffOracle(const Space& s, const Cover& off);

// Each cube of f grown to a prime, towards other cubes so that as many as possible are covered
// (covered cubes are dropped); the lightest cubes first, or the heaviest.
Cover expandWith(const Space& s, const Cover& f, OffOracle& off, bool heaviestFirst = false);

// Each seed grown to a prime towards the cubes of `towards`.
Cover expandEach(const Space& s, const Cover& seeds, const Cover& towards, OffOracle& off);

// Each cube of `reduced` grown towards the others; the primes that come to cover another cube.
Cover expandTowardsEachOther(const Space& s, const Cover& reduced, OffOracle& off);

}  // namespace torvex
