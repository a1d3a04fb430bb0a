// The Evaluator's readers on mutated and truncated files: every file either reads or gives its
// message, and what a reader keeps can be used afterwards (saved, evaluated, minimised) without
// fault. Run under the sanitizers by ./test --sanitize.

#include "pelicor/core/equation.h"
#include "pelicor/core/quine_mccluskey.h"
#include "pelicor/core/truth_table.h"

#include <gtest/gtest.h>

#include <random>

namespace pelicor {
namespace {

const std::string kTrt = "BOOLEAN TRUTH TABLE\r\n4\r\n0110100131100101\r\nABCDEFGHIJKLZ\r\n";
const std::string kPla = ".i 4\r\n.o 2\r\n.p 4\r\n0000 10\r\n0-01 01\r\n1-1- 11\r\n---- 00\r\n.e\r\n";
const std::string kEqu =
    "BOOLEAN EQUATION\r\n[A\x95"
    "B]+C@D\r\nABCDZ\r\n";

// Mutations of a file: every truncation, every byte replaced by a few hostile ones, lines doubled or
// dropped, and random multi-byte damage.
std::vector<std::string> mutations(const std::string& base, unsigned seed, int randomCount) {
    std::vector<std::string> out;
    for (std::size_t n = 0; n <= base.size(); ++n) out.push_back(base.substr(0, n));
    const std::string hostile[] = {"",    "\n", "\r", "9", "-", "\xff", std::string(1, '\0'), "99999999999",
                                   ".i 0"};
    for (std::size_t i = 0; i < base.size(); ++i)
        for (const std::string& h : hostile) out.push_back(base.substr(0, i) + h + base.substr(i + 1));
    std::mt19937 rng(seed);
    for (int k = 0; k < randomCount; ++k) {
        std::string s = base;
        const int edits = 1 + static_cast<int>(rng() % 6);
        for (int e = 0; e < edits && !s.empty(); ++e) {
            const std::size_t at = rng() % s.size();
            switch (rng() % 4) {
                case 0:
                    s[at] = static_cast<char>(rng() % 256);
                    break;
                case 1:
                    s.erase(at, 1 + rng() % 4);
                    break;
                case 2:
                    s.insert(at, std::string(1 + rng() % 3, static_cast<char>("01X-.\r\n 9"[rng() % 9])));
                    break;
                case 3:
                    s.insert(at, s.substr(at, rng() % 20));
                    break;
            }
        }
        out.push_back(s);
    }
    return out;
}

// Uses a table the way the window does after reading it.
void exercise(const TTruthTable& t) {
    EXPECT_GE(t.inputCount, kMinTruthInputs);
    EXPECT_LE(t.inputCount, kMaxTruthInputs);
    (void)truthFileBytes(t);
    (void)t.outputString();
    QuineMcCluskey qm;
    if (qm.initPrime(t) == PrimeOutcome::Done) {
        qm.initMini();
        (void)qm.minimalCover();
    }
}

TEST(ReaderRobustness, TruthTableFiles) {
    int read = 0, refused = 0;
    for (const std::string& bytes : mutations(kTrt, 1, 4000)) {
        const auto r = parseTruthFile({}, "/m/t.TRT", bytes);
        if (r.ok()) {
            ++read;
        } else {
            ++refused;
            EXPECT_EQ(r.message, "File /m/t.TRT has incorrect format.");
        }
        exercise(r.document);
    }
    EXPECT_GT(read, 0);
    EXPECT_GT(refused, 0);
}

TEST(ReaderRobustness, PlaImports) {
    int read = 0, refused = 0;
    for (const std::string& bytes : mutations(kPla, 2, 4000)) {
        const auto r = importPla({}, "/m/p.PLA", bytes);
        if (r.ok()) {
            ++read;
        } else {
            ++refused;
            EXPECT_EQ(r.message.rfind("File /m/p.PLA has incorrect format.\r", 0), 0u) << r.message;
        }
        exercise(r.document);
    }
    EXPECT_GT(read, 0);
    EXPECT_GT(refused, 0);
}

TEST(ReaderRobustness, EquationFiles) {
    int read = 0, refused = 0;
    for (const std::string& bytes : mutations(kEqu, 3, 4000)) {
        const auto r = parseEquationFile("/m/e.EQU", bytes);
        if (r.ok()) {
            ++read;
            // A text that reads is checked and, when valid, evaluated, as the window does.
            const auto eval = evaluateEquation(r.document.text, r.document.names);
            if (eval.ok) {
                EXPECT_EQ(eval.outputs.size(), 16u);
            }
            (void)equationFileBytes(r.document);
        } else {
            ++refused;
            EXPECT_EQ(r.message, "File /m/e.EQU has incorrect format.");
        }
    }
    EXPECT_GT(read, 0);
    EXPECT_GT(refused, 0);
}

}  // namespace
}  // namespace pelicor
