/*
 * Checks parseOutput and readOutput, which read a minimiser result file into PlaTerm terms checked
 * against the table's input and output counts, along with toMiniTerms, which trims terms to those
 * counts, and the fixed noHighResult.
 */
#include "stellune/model/read_output.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace stellune;

TEST(ReadOutput, ReadsLiteralsAndOutputFlagsInFileOrder) {
    // Comment and blank lines are skipped. Literals come in file order with '-' read as 3, and
    // literal position 3 of a three-input term holds 3.
    const auto r = parseOutput("r.OUT", ".i 3\n.o 2\n.p 3\n# cover\n1-0 10\n\n01- 11\n--- 01\n.e\n", 3, 2);
    ASSERT_TRUE(r.ok()) << r.message;
    const std::vector<PlaTerm>& terms = r.document;
    ASSERT_EQ(terms.size(), 3u);
    EXPECT_EQ(terms[0].literals[0], 1);
    EXPECT_EQ(terms[0].literals[1], 3);
    EXPECT_EQ(terms[0].literals[2], 0);
    EXPECT_EQ(terms[0].literals[3], 3);
    EXPECT_EQ(terms[0].outputs[0], 1);
    EXPECT_EQ(terms[0].outputs[1], 0);
    EXPECT_EQ(terms[1].outputs[1], 1);
    EXPECT_EQ(terms[2].literals[0], 3);
    // Each mini term keeps just n literals and m outputs as vectors.
    const auto mini = toMiniTerms(terms, 3, 2);
    EXPECT_EQ(mini[0].literals, (std::vector<int>{1, 3, 0}));
    EXPECT_EQ(mini[2].outputs, (std::vector<int>{0, 1}));
    EXPECT_TRUE(parseOutput("r.OUT", ".i 2\n.o 1\n.p 0\n.e\n", 2, 1).ok());
    // Odd and even parity of 12 inputs share no term: 4096 terms, one per row, all needed.
    std::string parity = ".i 12\n.o 2\n.p 4096\n";
    // Row bits are written most significant first. An odd number of 1 bits sets output 1, and an
    // even number sets output 2. All 4096 terms are accepted, while the case list below rejects
    // 4097.
    for (int row = 0; row < 4096; ++row) {
        for (int bit = 11; bit >= 0; --bit) parity += ((row >> bit) & 1) ? '1' : '0';
        parity += (__builtin_popcount(row) % 2) ? " 10\n" : " 01\n";
    }
    const auto both = parseOutput("p.OUT", parity + ".e\n", 12, 2);
    ASSERT_TRUE(both.ok()) << both.message;
    EXPECT_EQ(both.document.size(), 4096u);
    // Counts beyond what a term holds give the whole term, never a read past it.
    const auto wide = toMiniTerms(terms, 20, 12);
    EXPECT_EQ(wide[0].literals.size(), 12u);
    EXPECT_EQ(wide[0].outputs.size(), 8u);
    EXPECT_TRUE(toMiniTerms(terms, -1, -1)[0].literals.empty());
}

TEST(ReadOutput, ChecksAgainstTheTableAndReportsTheReason) {
    struct Case {
        std::string text;
        int n, m;
        std::string reason;
    };
    // A missing .i is reported as an inputs error. When fewer terms appear than .p promises, the
    // reason names the first missing term (2). An output field shorter than m fails on that term's
    // number (1). Every failure returns no terms, and the path is quoted as given, backslashes
    // included.
    const Case cases[] = {
        {"", 2, 1, "File is Empty."},
        {".i 3\n.o 1\n.p 1\n000 1\n", 2, 1, "Error in read of number of inputs."},
        {".o 1\n.p 1\n00 1\n", 2, 1, "Error in read of number of inputs."},
        {".i 2\n.o 2\n.p 1\n00 1\n", 2, 1, "Error in read of number of outputs."},
        {".i 2\n.o 1\n.p 4097\n", 2, 1, "Error in read of number of terms."},
        {".i 2\n.o 1\n.p 2\n00 1\n", 2, 1, "Error in read of input number: 2"},
        {".i 2\n.o 2\n.p 1\n00 1\n", 2, 2, "Error in read of input number: 1"},
    };
    for (const auto& c : cases) {
        const auto r = parseOutput("C:\\t\\r.OUT", c.text, c.n, c.m);
        EXPECT_FALSE(r.ok()) << c.text;
        EXPECT_TRUE(r.document.empty());
        EXPECT_EQ(r.message, "File C:\\t\\r.OUT has incorrect format.\r" + c.reason);
    }
    const auto missing = readOutput("/nonexistent/x.OUT", 2, 1);
    EXPECT_FALSE(missing.ok());
    // A missing file gets its own message, with the path after a "\r".
    EXPECT_EQ(missing.message, "Unable to locate output file: \r/nonexistent/x.OUT");
    // A path that is there but reads as no file (a folder).
    const std::string folder = std::filesystem::temp_directory_path().string();
    const auto unread = readOutput(folder, 2, 1);
    EXPECT_FALSE(unread.ok());
    EXPECT_TRUE(unread.document.empty());
    EXPECT_EQ(unread.message, "File " + folder + " Could not be Read.");
}

TEST(ReadOutput, NoHighResultIsOneTermOfZeros) {
    const auto t = noHighResult();
    ASSERT_EQ(t.size(), 1u);
    for (auto l : t[0].literals) EXPECT_EQ(l, 0);
    for (auto o : t[0].outputs) EXPECT_EQ(o, 0);
}
