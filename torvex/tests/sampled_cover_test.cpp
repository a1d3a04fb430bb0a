#include "torvex/sampled_cover.h"
#include "torvex/expand.h"
#include "torvex/pla.h"
#include "torvex/verify.h"

#include <gtest/gtest.h>

#include <string>

using namespace torvex;

namespace {

struct Case {
    const char* name;
    std::string text;      // the problem; its terms are also the cover handed in
    std::size_t expected;  // cubes of the cover that comes back
};

std::string wide(const std::string& head, int inputs) {
    return head + std::string(static_cast<std::size_t>(inputs) - head.size(), '-');
}

}  // namespace

TEST(SampledCover, GrowsThePrimesAFewerCubeCoverNeeds) {
    // 20 inputs: far too many points to list. The cover handed in holds none of the primes the
    // smaller covers use, and no pool is given: they must be grown from the sampled points.
    const int n = 20;
    const Case cases[] = {
        // Four quarters of the cube "1---...": one prime holds them all.
        {"quarters",
         ".i 20\n.o 1\n" + wide("100", n) + " 1\n" + wide("101", n) + " 1\n" + wide("110", n) + " 1\n" +
             wide("111", n) + " 1\n",
         1},
        // The same inputs for two outputs: one prime feeding both.
        {"two outputs", ".i 20\n.o 2\n" + wide("1", n) + " 10\n" + wide("1", n) + " 01\n", 1},
        // A consensus term that the other two make redundant.
        {"consensus",
         ".i 20\n.o 1\n" + wide("11", n) + " 1\n" + wide("0-1", n) + " 1\n" + wide("-11", n) + " 1\n", 2},
        // Half a cube given as pieces with don't cares beside them: the prime reaches into them.
        {"into don't cares",
         ".i 20\n.o 1\n" + wide("110", n) + " 1\n" + wide("111", n) + " 1\n" + wide("10", n) + " -\n", 1},
    };
    for (const Case& c : cases) {
        PlaReadResult r = parsePla(c.text);
        ASSERT_TRUE(r.ok) << c.name << ": " << r.error;
        Problem p = makeProblem(r.pla);
        std::unique_ptr<OffOracle> off = makeOffOracle(p.space, p.off);
        Cover f = improveBySampledCovering(p, p.on, Cover(p.space.words()), *off);
        EXPECT_EQ(f.size(), c.expected) << c.name;
        VerifyResult v = verifyCover(r.pla, f);
        EXPECT_TRUE(v.ok) << c.name << ": " << v.error;
    }
}

TEST(SampledCover, KeepsACoverItCannotBeat) {
    // Two disjoint cubes far apart: nothing covers both, and the cover must come back whole.
    std::string text = ".i 24\n.o 1\n" + wide("1111", 24) + " 1\n" + wide("0000", 24) + " 1\n";
    PlaReadResult r = parsePla(text);
    ASSERT_TRUE(r.ok) << r.error;
    Problem p = makeProblem(r.pla);
    std::unique_ptr<OffOracle> off = makeOffOracle(p.space, p.off);
    Cover f = improveBySampledCovering(p, p.on, p.on, *off);
    EXPECT_EQ(f.size(), 2U);
    EXPECT_TRUE(verifyCover(r.pla, f).ok);
}
