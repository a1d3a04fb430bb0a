/*
 * Checks torvex's PLA reader and writer, its heuristic and exact minimisers and the command-line
 * program against hand-built cases and full truth tables. tablePla turns a truth table into PLA
 * text and coverValue evaluates a cover at one row and output, so minimised covers are checked
 * point by point as well as through verifyCover. Reader tests compare the cube counts of each set
 * for each dialect and the line-numbered prefix of each error. Program tests run runTorvex on
 * files in a TempDir, a fresh directory removed when the test ends, and check exit codes, the
 * bytes written and that failures and SIGTERM leave no result file.
 */
#include "common/model/line_file.h"
#include "torvex/cover_algebra.h"
#include "torvex/exact.h"
#include "torvex/heuristic.h"
#include "torvex/pla.h"
#include "torvex/torvex_app.h"
#include "torvex/verify.h"

#include <gtest/gtest.h>

#include <bit>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace torvex;

namespace {

// The value of output j of a cover at input row `row` (input i = bit i of row).
bool coverValue(const Space& s, const Cover& f, unsigned row, int j) {
    // Returns true at the first cube that has output j and whose every input code admits the row's
    // bit, 2 for a 1 and 1 for a 0; an empty cover gives false.
    for (std::size_t t = 0; t < f.size(); ++t) {
        if (!s.hasOutput(f[t], j)) continue;
        bool inside = true;
        for (int i = 0; i < s.inputs() && inside; ++i) {
            unsigned b = Space::inputBits(f[t], i);
            unsigned want = ((row >> i) & 1U) ? 2U : 1U;
            if (!(b & want)) inside = false;
        }
        if (inside) return true;
    }
    return false;
}

// A full truth table as PLA text: one term line per row, outputs from `value(row, j)`.
std::string tablePla(int n, int m, const std::vector<std::vector<char>>& value, const std::string& type) {
    std::ostringstream out;
    // The .type line is always written, so the caller picks how '0' and '-' entries are read.
    out << ".i " << n << "\n.o " << m << "\n.type " << type << "\n";
    for (unsigned r = 0; r < (1U << n); ++r) {
        // Input 0 is written first, so with n = 2, row 2 is written as "01".
        for (int i = 0; i < n; ++i) out << (((r >> i) & 1U) ? '1' : '0');
        out << ' ';
        for (int j = 0; j < m; ++j) out << value[r][static_cast<std::size_t>(j)];
        out << "\n";
    }
    out << ".e\n";
    return out.str();
}

class TempDir {
public:
    TempDir() {
        // The process id keeps concurrent test processes apart, and the shared counter keeps
        // directories within one process apart.
        path_ = fs::temp_directory_path() /
                ("torvex-test-" + std::to_string(getpid()) + "-" + std::to_string(counter_++));
        fs::create_directories(path_);
    }
    ~TempDir() { fs::remove_all(path_); }
    // Copies are deleted because each destructor removes the whole directory.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    std::string file(const std::string& name) const { return (path_ / name).string(); }
    std::string write(const std::string& name, const std::string& text) const {
        // The temporary stream is flushed and closed at the end of this statement, before the path
        // is returned.
        std::ofstream(file(name), std::ios::binary) << text;
        return file(name);
    }
    // Counts only the top-level entries of the directory.
    std::size_t entries() const {
        return static_cast<std::size_t>(
            std::distance(fs::directory_iterator(path_), fs::directory_iterator()));
    }

private:
    static inline int counter_ = 0;
    fs::path path_;
};

Cover minimise(const std::string& text) {
    PlaReadResult r = parsePla(text);
    // A parse failure is reported but does not stop the test, and the heuristic still runs on what
    // was read.
    EXPECT_TRUE(r.ok) << r.error;
    return minimiseHeuristic(makeProblem(r.pla));
}

}  // namespace

// ---- Reading ----

struct ReaderCase {
    const char* name;
    const char* text;
    int inputs;
    int outputs;
    // Expected numbers of ON, don't-care and OFF cubes after parsing.
    std::size_t on;
    std::size_t dc;
    std::size_t off;
};

TEST(PlaReader, AcceptsTheCommonDialect) {
    const ReaderCase cases[] = {
        {"plain", ".i 2\n.o 1\n.p 2\n01 1\n10 1\n.e\n", 2, 1, 2, 0, 0},
        {"crlf, no .p, .end", ".i 2\r\n.o 1\r\n01 1\r\n.end\r\n", 2, 1, 1, 0, 0},
        {"comments and blank lines", "# title\n\n.i 2\n.o 1\n01 1 # why\n\n# more\n10 1\n", 2, 1, 2, 0, 0},
        {"bar between the parts", ".i 2\n.o 2\n01|10\n1-|01\n", 2, 2, 2, 0, 0},
        {"cube split over two lines", ".i 3\n.o 2\n010\n11\n1-1 01\n", 3, 2, 2, 0, 0},
        {"output part split over two lines", ".i 2\n.o 4\n01 10\n00\n10 1000\n", 2, 4, 2, 0, 0},
        {"bare title line", "test2\n.i 2\n.o 1\n11 1\n", 2, 1, 1, 0, 0},
        {"names", ".i 2\n.o 1\n.ilb a b\n.ob z\n11 1\n", 2, 1, 1, 0, 0},
        {"2 and ~ as input don't cares", ".i 3\n.o 1\n2~1 1\n", 3, 1, 1, 0, 0},
        {"fd: - and 2 are don't cares, 0 and ~ nothing", ".i 2\n.o 4\n00 1-20\n11 ~~4-\n", 2, 4, 2, 2, 0},
        {"f: only the ON-set", ".i 2\n.o 2\n.type f\n00 1-\n11 0-\n", 2, 2, 1, 0, 0},
        {"fr: 0 is the OFF-set", ".i 2\n.o 1\n.type fr\n00 1\n11 0\n", 2, 1, 1, 0, 1},
        {"fdr", ".i 2\n.o 1\n.type fdr\n00|1\n11|1\n01|-\n10|0\n.e\n", 2, 1, 2, 1, 1},
        {"text after .e is ignored", ".i 2\n.o 1\n11 1\n.e\nrubbish\n", 2, 1, 1, 0, 0},
    };
    for (const ReaderCase& c : cases) {
        PlaReadResult r = parsePla(c.text);
        ASSERT_TRUE(r.ok) << c.name << ": " << r.error;
        EXPECT_EQ(r.pla.inputs, c.inputs) << c.name;
        EXPECT_EQ(r.pla.outputs, c.outputs) << c.name;
        EXPECT_EQ(r.pla.on.size(), c.on) << c.name;
        EXPECT_EQ(r.pla.dontCare.size(), c.dc) << c.name;
        EXPECT_EQ(r.pla.off.size(), c.off) << c.name;
    }
    // Names are kept in the order given on .ilb.
    PlaReadResult names = parsePla(".i 2\n.o 1\n.ilb a b\n.ob z\n11 1\n");
    EXPECT_EQ(names.pla.inputNames, (std::vector<std::string>{"a", "b"}));
    // A 3-input, 2-output term is split as "010" then "11": input 1 reads code 2 (a 1) and output
    // 1 is on.
    PlaReadResult split = parsePla(".i 3\n.o 2\n010\n11\n");
    ASSERT_TRUE(split.ok);
    EXPECT_EQ(Space::inputBits(split.pla.on[0], 1), 2U);
    EXPECT_TRUE(split.pla.space.hasOutput(split.pla.on[0], 1));
}

TEST(PlaReader, NamesTheLineOfEachFault) {
    const std::pair<const char*, const char*> cases[] = {
        {".i 2\n.o 1\n0x 1\n", "line 3: 'x' is not an input value"},
        {".i 2\n.o 1\n01 5\n", "line 3: '5' is not an output value"},
        {".i 2\n.o 1\n\n011 1\n", "line 4: the term has 4 characters, expected 2 inputs and 1 outputs"},
        {".i 2\n.o 2\n01 1\n", "line 3: the term is incomplete"},
        {".i 2\n.o 2\n01 1\n10 11\n", "line 3: the term has 3 characters, expected 2 inputs and 2 outputs"},
        {".i 3\n.o 1\n010\n.e\n", "line 3: the term is incomplete"},
        {".i 3\n.o 1\n010\n", "line 3: the term is incomplete"},
        {".i two\n.o 1\n", "line 1: .i needs a number of inputs"},
        {".i 2\n.o 0\n", "line 2: .o needs a number of outputs"},
        {".i 2\n.o 1\n.type fx\n", "line 3: .type must be f, fd, fr or fdr"},
        {"01 1\n.i 2\n.o 1\n", "line 1: a term comes before .i and .o"},
        {".i 2\n01 1\n", "line 2: a term comes before .i and .o"},
        {".o 1\n", "line 1: the file has no .i line"},
        {".i 2\n.o 1\n.mv 3 0 2 2\n", "line 3: the keyword .mv is not supported"},
        {".i 2\n.o 1\n01 1\n.i 3\n", "line 4: .i must come before the terms"},
    };
    for (auto [text, message] : cases) {
        PlaReadResult r = parsePla(text);
        EXPECT_FALSE(r.ok) << text;
        // rfind at position 0 checks that the error starts with the message, so text after it is
        // allowed.
        EXPECT_EQ(r.error.rfind(message, 0), 0U) << "got: " << r.error;
    }
}

// ---- Writing ----

TEST(PlaWriter, WritesTheResultSubset) {
    PlaReadResult r = parsePla(".i 3\n.o 2\n0-1 10\n11- 11\n");
    ASSERT_TRUE(r.ok);
    // Output lines end in CRLF and .p gives the cube count; an empty cover still writes the header
    // and .e.
    EXPECT_EQ(formatResult(r.pla.space, r.pla.on), ".i 3\r\n.o 2\r\n.p 2\r\n0-1 10\r\n11- 11\r\n.e\r\n");
    EXPECT_EQ(formatResult(r.pla.space, Cover(r.pla.space.words())), ".i 3\r\n.o 2\r\n.p 0\r\n.e\r\n");
    // Many inputs and outputs spread over several words.
    std::string in(70, '-');
    // Fixed values at the first and last input and at output 65 sit on both sides of position 64
    // in the 70-character parts.
    in[0] = '1';
    in[69] = '0';
    std::string out(70, '0');
    out[65] = '1';
    PlaReadResult wide = parsePla(".i 70\n.o 70\n" + in + " " + out + "\n");
    ASSERT_TRUE(wide.ok) << wide.error;
    EXPECT_NE(formatResult(wide.pla.space, wide.pla.on).find(in + " " + out + "\r\n"), std::string::npos);
}

// ---- Minimising and checking ----

TEST(Minimiser, RandomTablesGiveCorrectCoversCheckedPointByPoint) {
    std::mt19937 rng(12345);
    for (int trial = 0; trial < 60; ++trial) {
        // n runs from 2 to 7 inputs and m from 1 to 3 outputs, and every fourth trial uses type
        // fr.
        int n = 2 + trial % 6;
        int m = 1 + trial % 3;
        std::string type = trial % 4 == 3 ? "fr" : "fd";
        std::vector<std::vector<char>> value(1U << n, std::vector<char>(static_cast<std::size_t>(m)));
        for (auto& row : value)
            for (char& v : row) {
                // Each entry is '0' with chance 0.4, '1' with 0.4 and '-' with 0.2.
                int x = static_cast<int>(rng() % 10);
                v = x < 4 ? '0' : x < 8 ? '1' : '-';
            }
        PlaReadResult r = parsePla(tablePla(n, m, value, type));
        ASSERT_TRUE(r.ok) << r.error;
        Problem p = makeProblem(r.pla);
        Cover f = minimiseHeuristic(p);
        for (unsigned row = 0; row < (1U << n); ++row)
            for (int j = 0; j < m; ++j) {
                char want = value[row][static_cast<std::size_t>(j)];
                // '-' entries may take either value, so only fixed entries are compared.
                if (want == '-') continue;
                ASSERT_EQ(coverValue(p.space, f, row, j), want == '1') << "trial " << trial << " row " << row;
            }
        EXPECT_TRUE(verifyCover(r.pla, f).ok) << "trial " << trial;
        // The exact minimiser runs only up to 5 inputs, and its cover must be no larger than the
        // heuristic one.
        if (n <= 5) {
            ExactResult e = minimiseExact(p);
            EXPECT_TRUE(verifyCover(r.pla, e.cover).ok) << "trial " << trial;
            EXPECT_LE(e.cover.size(), f.size());
        }
    }
}

TEST(Verify, FindsMissingAndWrongPoints) {
    // ON is the cube 11- and 001 is a don't care; the messages give the inputs in text order,
    // input 0 first.
    PlaReadResult r = parsePla(".i 3\n.o 1\n11- 1\n001 -\n");
    ASSERT_TRUE(r.ok);
    auto cover = [&](const std::string& text) { return parsePla(".i 3\n.o 1\n" + text).pla.on; };
    EXPECT_TRUE(verifyCover(r.pla, cover("11- 1\n")).ok);
    EXPECT_TRUE(verifyCover(r.pla, cover("11- 1\n001 1\n")).ok);  // a don't care may be used
    // 111 alone leaves out the ON point 110.
    VerifyResult missing = verifyCover(r.pla, cover("111 1\n"));
    EXPECT_FALSE(missing.ok);
    EXPECT_EQ(missing.error, "ON point not covered: inputs 110, output 1");
    // 1-- reaches 100, which is neither ON nor a don't care.
    VerifyResult wrong = verifyCover(r.pla, cover("1-- 1\n"));
    EXPECT_FALSE(wrong.ok);
    EXPECT_EQ(wrong.error, "OFF point covered: inputs 100, output 1");
}

TEST(Verify, ByContainmentBeyondSixteenInputs) {
    std::string a(20, '-'), b(20, '-'), ab(20, '-');
    // a fixes input 0 to 1 and b fixes input 0 to 0 and input 1 to 1, so a + b is x0 + x1.
    a[0] = '1';
    b[0] = '0';
    b[1] = '1';
    ab[1] = '1';
    PlaReadResult r = parsePla(".i 20\n.o 1\n" + a + " 1\n" + b + " 1\n");
    ASSERT_TRUE(r.ok);
    Cover f = minimiseHeuristic(makeProblem(r.pla));
    EXPECT_EQ(f.size(), 2U);  // x0 + x1
    EXPECT_TRUE(verifyCover(r.pla, f).ok);
    // a alone misses the points of b, and the all-"-" cube covers OFF points, so both must fail.
    EXPECT_FALSE(verifyCover(r.pla, parsePla(".i 20\n.o 1\n" + a + " 1\n").pla.on).ok);
    EXPECT_FALSE(verifyCover(r.pla, parsePla(".i 20\n.o 1\n" + std::string(20, '-') + " 1\n").pla.on).ok);
}

TEST(Minimiser, RandomCubeListsBeyondThePointLimitGiveCorrectCovers) {
    // 17 to 19 inputs: too many points to list, so the OFF-set and the cover steps work on cubes;
    // covers of these sizes also go through the extra starts and the covering search over sampled
    // points.
    std::mt19937 rng(99);
    for (int trial = 0; trial < 12; ++trial) {
        // n runs from 17 to 19 and m from 1 to 4, with 40 to 95 terms.
        int n = 17 + trial % 3;
        int m = 1 + trial % 4;
        std::string text = ".i " + std::to_string(n) + "\n.o " + std::to_string(m) + "\n";
        for (int c = 0; c < 40 + 5 * trial; ++c) {
            std::string in(static_cast<std::size_t>(n), '-'), out(static_cast<std::size_t>(m), '0');
            for (char& x : in) {
                // Each input is '0' or '1' with chance 1/5 each and '-' with 3/5; each output is
                // '1' or '-' with 1/4 each and '0' with 1/2.
                unsigned r = rng() % 5;
                x = r == 0 ? '0' : r == 1 ? '1' : '-';
            }
            for (char& y : out) {
                unsigned r = rng() % 4;
                y = r == 0 ? '1' : r == 1 ? '-' : '0';
            }
            text += in + " " + out + "\n";
        }
        PlaReadResult r = parsePla(text);
        ASSERT_TRUE(r.ok) << r.error;
        Cover f = minimiseHeuristic(makeProblem(r.pla));
        VerifyResult v = verifyCover(r.pla, f);
        EXPECT_TRUE(v.ok) << "trial " << trial << ": " << v.error;
    }
}

TEST(Minimiser, CoverWhoseOffSetIsTooLargeToListStaysCorrect) {
    // x_i x_{i+30} for i < 30: the OFF-set needs 2^30 cubes. Past its work limit the problem keeps
    // no OFF-set and the ON cubes that are needed come back (here all of them, each one prime).
    std::string text = ".i 60\n.o 1\n";
    for (int i = 0; i < 30; ++i) {
        std::string in(60, '-');
        in[static_cast<std::size_t>(i)] = '1';
        in[static_cast<std::size_t>(i + 30)] = '1';
        text += in + " 1\n";
    }
    std::string inside(60, '-');
    inside[0] = inside[1] = inside[30] = '1';  // inside the first term
    text += inside + " 1\n";
    PlaReadResult r = parsePla(text);
    ASSERT_TRUE(r.ok) << r.error;
    // 20000 is passed as makeProblem's work limit for listing the OFF-set.
    Problem p = makeProblem(r.pla, 20000);
    EXPECT_FALSE(p.offListed);
    EXPECT_TRUE(p.off.empty());
    Cover f = minimiseHeuristic(p);
    // These are the 30 two-literal terms; the cube inside the first term is not kept.
    EXPECT_EQ(f.size(), 30U);
    EXPECT_TRUE(verifyCover(r.pla, f).ok);
    // With room to list it, a small OFF-set is listed as before.
    Problem q = makeProblem(parsePla(".i 20\n.o 1\n1------------------- 1\n").pla, 20000);
    EXPECT_TRUE(q.offListed);
    EXPECT_EQ(q.off.size(), 1U);
}

TEST(Minimiser, SharesTermsBetweenOutputs) {
    // z = ab + c, y = ab: the term ab serves both.
    Cover f = minimise(".i 3\n.o 2\n11- 11\n--1 10\n");
    EXPECT_EQ(f.size(), 2U);
    // All don't care: nothing is needed.
    EXPECT_EQ(minimise(".i 2\n.o 1\n-- -\n").size(), 0U);
    // All ON: one empty product.
    EXPECT_EQ(minimise(".i 2\n.o 1\n0- 1\n1- 1\n").size(), 1U);
}

TEST(Minimiser, IrredundantChoosesAMinimumAmongPartlyRedundantCubes) {
    // All six primes of the cyclic function m(0,1,2,5,6,7): each is covered by the others, and
    // dropping them in order of size keeps four; three suffice.
    PlaReadResult r = parsePla(".i 3\n.o 1\n11- 1\n1-1 1\n00- 1\n0-0 1\n-10 1\n-01 1\n");
    ASSERT_TRUE(r.ok);
    Problem p = makeProblem(r.pla);
    // irredundant is called directly, with the six primes as the ON cover.
    Cover f = irredundant(p.space, p.on, p.dontCare);
    EXPECT_EQ(f.size(), 3U);
    EXPECT_TRUE(verifyCover(r.pla, f).ok);
}

TEST(Minimiser, LeavesCyclicCoversOfLargeProblems) {
    // Eight copies (the even-parity values of four inputs) of the cyclic function over three
    // more inputs, written with four primes each; with 13 inputs only the heuristic loop runs.
    std::string text = ".i 13\n.o 1\n";
    // Only even-parity values of x pass, giving 8 heads; x = 3 gives the head "1100", bit 0 first.
    for (int x = 0; x < 16; ++x) {
        if (std::popcount(static_cast<unsigned>(x)) % 2) continue;
        std::string head;
        for (int i = 0; i < 4; ++i) head += (x >> i) & 1 ? '1' : '0';
        // Each copy gets the four ring cubes and six trailing "-" inputs, making 4+3+6 = 13
        // inputs.
        for (const char* ring : {"11-", "1-1", "00-", "0-0"}) text += head + ring + "------ 1\n";
    }
    PlaReadResult r = parsePla(text);
    ASSERT_TRUE(r.ok);
    Cover f = minimiseHeuristic(makeProblem(r.pla));
    // 24 is three cubes for each of the eight copies, which are disjoint because their heads
    // differ.
    EXPECT_EQ(f.size(), 24U);
    EXPECT_TRUE(verifyCover(r.pla, f).ok);
}

TEST(Exact, FindsTheMinimumOfCyclicFunctions) {
    struct Case {
        const char* text;
        std::size_t minimum;
    };
    const Case cases[] = {
        // The cyclic function m(0,1,2,5,6,7) of three inputs: two covers of three primes.
        {".i 3\n.o 1\n000 1\n100 1\n010 1\n101 1\n011 1\n111 1\n", 3},
        // Odd parity of four inputs: every minterm its own prime.
        {".i 4\n.o 1\n1000 1\n0100 1\n0010 1\n0001 1\n1110 1\n1101 1\n1011 1\n0111 1\n", 8},
        // Two outputs that share one term at minimum.
        {".i 3\n.o 2\n11- 10\n-11 01\n111 11\n", 2},
    };
    for (const Case& c : cases) {
        PlaReadResult r = parsePla(c.text);
        ASSERT_TRUE(r.ok);
        ExactResult e = minimiseExact(makeProblem(r.pla));
        EXPECT_TRUE(e.proven);
        EXPECT_EQ(e.cover.size(), c.minimum) << c.text;
        EXPECT_TRUE(verifyCover(r.pla, e.cover).ok);
    }
}

TEST(Exact, PrimesOfASmallFunction) {
    // ab + a'c has the primes ab, a'c and bc.
    PlaReadResult r = parsePla(".i 3\n.o 1\n11- 1\n0-1 1\n");
    ASSERT_TRUE(r.ok);
    // allPrimes gets the ON cover exactly as read, without makeProblem.
    EXPECT_EQ(allPrimes(r.pla.space, r.pla.on).size(), 3U);
}

TEST(Benchmark, SmallBenchmarkFilesMinimiseCorrectly) {
    for (const char* name : {"examples/dc1", "tlex/mytest.pla", "examples/tms"}) {
        // CORVESSA_SOURCE_DIR must be defined at build time to locate the test data.
        std::string path = std::string(CORVESSA_SOURCE_DIR) + "/torvex/tests/data/" + name;
        PlaReadResult r = readPlaFile(path);
        ASSERT_TRUE(r.ok) << name << ": " << r.error;
        Cover f = minimiseHeuristic(makeProblem(r.pla));
        EXPECT_TRUE(verifyCover(r.pla, f).ok) << name;
    }
}

// ---- The program ----

TEST(Program, WritesAResultFileAndVerifiesIt) {
    TempDir dir;
    // Type fr: 00 and 01 are ON and 10 and 11 are OFF, so the function is input 0 = 0, written
    // "0-".
    std::string in = dir.write("t.pla", ".i 2\n.o 1\n.type fr\n00 1\n01 1\n10 0\n11 0\n.e\n");
    std::string out = dir.file("t.OUT");
    // o and e gather text across every run below, so later searches look through all of it.
    std::ostringstream o, e;
    ASSERT_EQ(runTorvex({in, out}, o, e), 0) << e.str();
    corvessa::FileBytes text = corvessa::readFileBytes(out);
    EXPECT_EQ(text.bytes, ".i 2\r\n.o 1\r\n.p 1\r\n0- 1\r\n.e\r\n");
    // --verify returns 0 for a matching result and 1 for one that covers OFF points.
    EXPECT_EQ(runTorvex({"--verify", in, out}, o, e), 0) << e.str();
    std::string wrong = dir.write("w.OUT", ".i 2\n.o 1\n.p 1\n-- 1\n.e\n");
    EXPECT_EQ(runTorvex({"--verify", in, wrong}, o, e), 1);
    EXPECT_EQ(runTorvex({"--exact", "--stats", in, out}, o, e), 0);
    // --stats writes its counts to the error stream.
    EXPECT_NE(e.str().find("terms 1 literals 1"), std::string::npos) << e.str();
}

TEST(Program, MalformedInputLeavesNoResult) {
    TempDir dir;
    std::string in = dir.write("bad.pla", ".i 2\n.o 1\n01 1\n0q 1\n");
    std::string out = dir.file("bad.OUT");
    std::ostringstream o, e;
    // A parse fault returns 1 with the line's message, and no output file appears.
    EXPECT_EQ(runTorvex({in, out}, o, e), 1);
    EXPECT_NE(e.str().find("line 4: 'q' is not an input value"), std::string::npos) << e.str();
    EXPECT_FALSE(fs::exists(out));
    EXPECT_EQ(runTorvex({dir.file("missing.pla"), out}, o, e), 1);
    EXPECT_FALSE(fs::exists(out));
    // Exit code 2 is expected both for a single path and for --fast.
    EXPECT_EQ(runTorvex({in}, o, e), 2);
    EXPECT_EQ(runTorvex({"--fast", in, out}, o, e), 2);
}

TEST(Program, StopSignalLeavesNoResult) {
    TempDir dir;
    // The child blocks reading a pipe that nobody writes, so the signal always finds it at work.
    std::string in = dir.file("in.pla");
    // The pipe has no writer, so the child blocks once it starts reading the input.
    ASSERT_EQ(mkfifo(in.c_str(), 0600), 0);
    std::string out = dir.file("in.OUT");
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        installStopHandlers();
        std::ostringstream o, e;
        // _exit skips stack unwinding and exit handlers, so the child never runs the TempDir
        // destructor that would delete the parent's directory.
        _exit(runTorvex({in, out}, o, e));
    }
    // 100 ms lets the child install its handlers and block before the signal arrives.
    usleep(100000);
    kill(child, SIGTERM);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    // The stop handler is expected to end the run with status 128 + SIGTERM.
    EXPECT_EQ(WEXITSTATUS(status), 128 + SIGTERM);
    EXPECT_FALSE(fs::exists(out));
    // Only the pipe remains, so no partial or temporary file was left behind.
    EXPECT_EQ(dir.entries(), 1U);  // only the pipe
}
