// The shared text reader: lines, characters and integers as the formats' writers laid them out.

#include "common/model/text_reader.h"
#include "common/model/document_state.h"
#include "common/model/undo_snapshot.h"

#include <gtest/gtest.h>

using namespace corvessa;

TEST(TextReader, ReadsLinesAcrossEveryLineEndAndCountsThem) {
    TextReader r("one\r\ntwo\nthree\rfour");
    EXPECT_EQ(r.lineNumber(), 1);
    EXPECT_EQ(r.readLine(), "one");
    EXPECT_EQ(r.readLine(), "two");
    EXPECT_EQ(r.lineNumber(), 3);
    EXPECT_EQ(r.readLine(), "three");
    EXPECT_FALSE(r.eof());
    EXPECT_EQ(r.readLine(), "four");
    EXPECT_TRUE(r.eof());
    EXPECT_EQ(r.readLine(), "");  // reading on at the end gives empty lines
}

TEST(TextReader, CharactersStopAtTheLineEndAndTheFileEnd) {
    TextReader r("ab\r\nc");
    EXPECT_EQ(r.readChar(), 'a');
    EXPECT_EQ(r.readChar(), 'b');
    EXPECT_EQ(r.readChar(), '\r');
    EXPECT_EQ(r.readChar(), '\r');  // the cursor stays at the line end
    r.skipLine();
    EXPECT_EQ(r.readChar(), 'c');
    EXPECT_EQ(r.readChar(), '\x1a');
}

struct IntCase {
    const char* text;
    std::optional<int> value;
};

class ReadIntCases : public ::testing::TestWithParam<IntCase> {};

TEST_P(ReadIntCases, TakesOneWholeWord) {
    TextReader r(GetParam().text);
    EXPECT_EQ(r.readInt(), GetParam().value) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Words, ReadIntCases,
                         ::testing::Values(IntCase{"42", 42}, IntCase{"  -7 x", -7}, IntCase{"+5", 5},
                                           IntCase{"\r\n\r\n  12\r\n", 12}, IntCase{"+-5", std::nullopt},
                                           IntCase{"+", std::nullopt}, IntCase{"5x", std::nullopt},
                                           IntCase{"", std::nullopt}, IntCase{"   \r\n", std::nullopt},
                                           IntCase{"99999999999", std::nullopt}));

TEST(TextReader, IntegersRunAcrossLinesAndKeepTheLineCount) {
    TextReader r("    1    2\r\n3\r\nrest");
    EXPECT_EQ(r.readInt(), 1);
    EXPECT_EQ(r.readInt(), 2);
    EXPECT_EQ(r.readInt(), 3);
    EXPECT_EQ(r.lineNumber(), 2);
    r.skipLine();
    EXPECT_EQ(r.lineNumber(), 3);
    EXPECT_EQ(r.readLine(), "rest");
}

TEST(TextReader, LineNumbersAndKeywords) {
    TextReader r("HEADER\r\n 8 extra\r\nx8\r\n");
    EXPECT_TRUE(r.readKeyword("HEADER"));
    EXPECT_EQ(r.readLineNumber(), 8);  // the first word only
    EXPECT_EQ(r.readLineNumber(), std::nullopt);
    EXPECT_TRUE(r.eof());
}

TEST(ParseDecimal, SignsBlanksAndJunk) {
    EXPECT_EQ(parseDecimal(" -12\t"), -12);
    EXPECT_EQ(parseDecimal("+3"), 3);
    EXPECT_EQ(parseDecimal("3 4"), std::nullopt);
    EXPECT_EQ(parseDecimal(""), std::nullopt);
    EXPECT_EQ(parseDecimal("-"), std::nullopt);
    EXPECT_EQ(parseDecimal("99999999999999999999"), std::nullopt);
}

TEST(ReaderMessages, AreMadeInOnePlace) {
    EXPECT_EQ(incorrectFormatMessage("C:\\A.TRT"), "File C:\\A.TRT has incorrect format.");
    EXPECT_EQ(couldNotBeReadMessage("/x/b.cir"), "File /x/b.cir Could not be Read.");
    const auto failed = ReaderResult<int>::failure(7, "no");
    EXPECT_FALSE(failed.ok());
    EXPECT_EQ(failed.document, 7);
    EXPECT_TRUE(ReaderResult<int>::success(1, "note").ok());
}

TEST(DocumentState, NamesCaptionsAndWhenSaveAsksForAName) {
    EXPECT_EQ(DocumentState::untitledName(".TRT", 3), "Noname3.TRT");
    EXPECT_EQ(DocumentState::untitledName(".FSM"), "Noname.FSM");
    EXPECT_TRUE(DocumentState::looksUntitled("noNAME7.trt"));
    EXPECT_FALSE(DocumentState::looksUntitled("/home/noname.trt"));
    EXPECT_FALSE(DocumentState::looksUntitled("Nonam"));

    DocumentState d;
    EXPECT_TRUE(d.needsName());
    EXPECT_EQ(d.caption("Finite State Machines: Moore Machine", " - "),
              "Finite State Machines: Moore Machine");
    d.startUntitled("Noname1.TRT");
    EXPECT_TRUE(d.needsName());
    EXPECT_EQ(d.caption("Truth Table", ": "), "Truth Table: Noname1.TRT");
    d.setModified();
    d.setPath("/tmp/a.TRT");
    EXPECT_FALSE(d.needsName());
    EXPECT_TRUE(d.modified());  // naming it does not save it
    d.clear();
    EXPECT_FALSE(d.modified());
    EXPECT_EQ(d.name(), "");
}

TEST(UndoSnapshot, OneLevelThenDisabled) {
    UndoSnapshot u;
    EXPECT_FALSE(u.canUndo());
    u.take({"a", "b"}, false);
    EXPECT_FALSE(u.canUndo());
    u.setEnabled(true);
    EXPECT_TRUE(u.canUndo());
    EXPECT_EQ(u.takeBack(), (std::vector<std::string>{"a", "b"}));
    EXPECT_FALSE(u.canUndo());
    u.take({});
    EXPECT_FALSE(u.canUndo());  // nothing to go back to
}
