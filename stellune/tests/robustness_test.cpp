// The front end's readers on mutated and truncated files: each reads the file or gives its message,
// and what it keeps is used without fault (run under the sanitizers by ./test --sanitize).

#include "stellune/model/equation_entry.h"
#include "stellune/model/multi_table.h"
#include "stellune/model/read_output.h"

#include <gtest/gtest.h>

#include <random>

using namespace stellune;

namespace {

// One mutation of a file: a byte changed, inserted or removed, a line end moved, or a cut.
std::string mutate(std::string bytes, std::mt19937& rng) {
    // Digits, PLA punctuation, directive letters, equation letters and line ends, so many
    // mutations still look like the files being read.
    static const std::string alphabet = "0123456789-.ioep AbCdLlMz\r\n\t+~";
    // Gives a uniform value from 0 to n inclusive.
    const auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n)(rng); };
    // Each call makes from one to four edits.
    const int edits = 1 + static_cast<int>(pick(3));
    for (int e = 0; e < edits; ++e) {
        // The guard keeps pick(size - 1) from being called with size 0 on an empty string.
        const std::size_t at = bytes.empty() ? 0 : pick(bytes.size() - 1);
        // pick(4) gives 0..4, so the value 4 reaches the default case, which cuts the string at
        // the chosen position.
        switch (pick(4)) {
            case 0:
                if (!bytes.empty()) bytes[at] = alphabet[pick(alphabet.size() - 1)];
                break;
            case 1:
                bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                             alphabet[pick(alphabet.size() - 1)]);
                break;
            case 2:
                if (!bytes.empty()) bytes.erase(at, 1);
                break;
            case 3:
                // Any byte value from 0 to 255, including ones outside the alphabet.
                if (!bytes.empty()) bytes[at] = static_cast<char>(pick(255));
                break;
            default:
                bytes.resize(at);
                break;
        }
    }
    return bytes;
}

}  // namespace

// The four seeds are used in turn across 6000 mutations. A failed read must give the one TQV
// format message with empty terms. A successful read is loaded and evaluated, must report 2 to 12
// inputs and must take further keys. Its text must still start with the header, where rfind(...,
// 0) == 0 tests for a prefix.
TEST(Robustness, TqvReaderOnMutatedFiles) {
    const std::vector<std::string> seeds{
        "Stellune Equation\r\n3\r\nAb\r\n\r\ncL\r\n",
        "Stellune Equation\r\n1\r\nABCDEFGHIJKLabcd\r\n",
        "Stellune Equation\r\n120\r\n",
        "Stellune Equation\r\n0\r\n",
    };
    std::mt19937 rng(1234);
    int read = 0;
    for (int i = 0; i < 6000; ++i) {
        const std::string bytes = mutate(seeds[static_cast<std::size_t>(i) % seeds.size()], rng);
        const TqvReadResult r = readTqv("m.TQV", bytes);
        if (!r.ok()) {
            ASSERT_EQ(r.message, kTqvFormatError);
            ASSERT_EQ(r.document, EquationTerms{});
            continue;
        }
        ++read;
        EquationEntry e;
        e.load(r.document);
        const EquationResult result = e.evaluate();
        ASSERT_GE(result.inputs, 2);
        ASSERT_LE(result.inputs, 12);
        // Typing on over what was read stays within the entry's room.
        for (const corvessa::Key k : {corvessa::Key::Down, corvessa::Key::Backspace, corvessa::Key::Right})
            e.key({k, 0, 0});
        e.key({corvessa::Key::Character, 'A', 0});
        ASSERT_EQ(tqvText(e.terms()).rfind(kTqvHeader, 0), 0u);
    }
    // At least 100 of the mutated files must still read, so the success path gets exercised too.
    EXPECT_GT(read, 100);
}

// Whether or not the PLA read succeeds, the table must have 0 to 12 inputs and 1 << n rows, and
// the writer and hasHigh must run on it. A failed result parse must return no terms.
TEST(Robustness, PlaAndResultReadersOnMutatedFiles) {
    const std::string pla =
        ".i 3\r\n.o 2\r\n.p 8\r\n.type fr\r\n000 01\r\n001 1-\r\n010 00\r\n011 11\r\n100 -0\r\n"
        "101 01\r\n110 10\r\n111 11\r\n.e\r\n";
    const std::string result = ".i 3\r\n.o 2\r\n.p 3\r\n1-0 10\r\n-11 11\r\n0-- 01\r\n.e\r\n";
    std::mt19937 rng(99);
    // One generator serves both readers, so each iteration mutates the two texts differently.
    for (int i = 0; i < 4000; ++i) {
        const MultiReadResult table = openMultiPla(MultiTruthTable{}, "m.PLA", mutate(pla, rng));
        ASSERT_GE(table.document.inputCount, 0);
        ASSERT_LE(table.document.inputCount, 12);
        ASSERT_EQ(table.document.rowCount, 1 << table.document.inputCount);
        (void)multiPlaText(table.document);
        (void)table.document.hasHigh();

        const ReadOutputResult terms = parseOutput("m.OUT", mutate(result, rng), 3, 2);
        if (!terms.ok()) {
            ASSERT_TRUE(terms.document.empty());
            continue;
        }
        (void)toMiniTerms(terms.document, 3, 2);
    }
}
