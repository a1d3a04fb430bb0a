// The batch commands' window-free part: convert, byte for byte, with its errors and exit codes,
// and the render command's arguments.

#include "lintrove/model/lintrove_cli.h"
#include "lintrove/model/wir_file.h"
#include "lintrove_test_util.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

namespace lintrove {
namespace {

// The exit code together with everything the command wrote to its output and error streams.
struct CommandRun {
    int code = 0;
    std::string out, err;
};

// Runs convertCommand against string streams so that tests can compare the output and error text
// exactly.
CommandRun convert(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    CommandRun r;
    r.code = convertCommand(args, out, err);
    r.out = out.str();
    r.err = err.str();
    return r;
}

// The version-one input uses LF line ends and a header without " 2". The output has the " 2"
// header and CRLF ends, and adds a "1" line before each of the component label "LED", the terminal
// name "Q" and the text "note". All other values are copied unchanged.
TEST(ConvertCommand, AVersionOneFileComesOutAsTheEditorSavesIt) {
    testing::TempDir dir;
    const std::string v1 =
        "WIRING DIAGRAM FILE\n35\n14\n1000\n436590\n4\n8\n1\n555\nENDCHIP\n"
        "100\n200\n20\n-20\n4\n2\nLED\nENDCOMP\n300\n400\n-31185\n-165912\nQ\nENDTERM\n"
        "2\n1\n2\n1\n5\nENDWIRE\n7\n8\nnote\nENDFILE\n";
    const std::string in = dir.write("old.wir", v1);
    const std::string out = dir.file("new.wir");
    const CommandRun r = convert({in, out});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(testing::slurp(out),
              "WIRING DIAGRAM FILE 2\r\n35\r\n14\r\n1000\r\n436590\r\n4\r\n8\r\n1\r\n555\r\nENDCHIP\r\n"
              "100\r\n200\r\n20\r\n-20\r\n4\r\n2\r\n1\r\nLED\r\nENDCOMP\r\n300\r\n400\r\n-31185\r\n-"
              "165912\r\n1\r\nQ\r\n"
              "ENDTERM\r\n2\r\n1\r\n2\r\n1\r\n5\r\nENDWIRE\r\n7\r\n8\r\n1\r\nnote\r\nENDFILE\r\n");
    // A version 2 file written by the editor comes out unchanged, also over itself.
    const std::string same = dir.write("same.wir", writeWirText(testing::sampleCircuit()));
    // The same path is given as both input and output, and the file is expected to still hold the
    // editor's text afterwards.
    EXPECT_EQ(convert({same, same}).code, 0);
    EXPECT_EQ(testing::slurp(same), writeWirText(testing::sampleCircuit()));
}

// A truncated file, a wrong header and a missing file each give exit code 1 and the reader's own
// message. For the truncated and missing cases the output file is checked to be absent. An
// unwritable output path also gives code 1.
TEST(ConvertCommand, AnUnreadableFileGivesTheReadersMessageAndWritesNothing) {
    testing::TempDir dir;
    const std::string out = dir.file("out.wir");
    const std::string cut = dir.write("cut.wir",
                                      "WIRING DIAGRAM FILE 2\r\n35\r\n14\r\nENDCHIP\r\nENDCOMP\r\nENDTERM\r\n"
                                      "ENDWIRE\r\n1\r\n2\r\n");
    CommandRun r = convert({cut, out});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, "Data has incorrect format. (Read Text Values).\n");
    EXPECT_FALSE(std::filesystem::exists(out));
    r = convert({dir.write("h.wir", "WIRING DIAGRAM\r\n1\r\n2\r\n3\r\n"), out});
    EXPECT_EQ(r.err, "Data does not have the correct header.\n");
    r = convert({dir.file("missing.wir"), out});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, "File " + dir.file("missing.wir") + " Could not be Read.\n");
    EXPECT_FALSE(std::filesystem::exists(out));
    const std::string good = dir.write("g.wir", writeWirText(testing::sampleCircuit()));
    r = convert({good, dir.file("no/such/folder/x.wir")});
    EXPECT_EQ(r.code, 1);
    // rfind from position 0 equals 0 only when err starts with this prefix. The reason text after
    // the colon is left unchecked.
    EXPECT_EQ(r.err.rfind("lintrove convert: cannot write " + dir.file("no/such/folder/x.wir") + ": ", 0),
              0u);
}

// Zero, one or three arguments all give code 2 and the same usage line. The dispatcher's help text
// also lists the convert usage.
TEST(ConvertCommand, UsageErrors) {
    for (const auto& args :
         std::vector<std::vector<std::string>>{{}, {"a.wir"}, {"a.wir", "b.wir", "c.wir"}}) {
        const CommandRun r = convert(args);
        EXPECT_EQ(r.code, 2);
        EXPECT_EQ(r.err, "usage: lintrove convert IN.wir OUT.wir\n");
    }
    std::ostringstream out, err;
    const auto o = corvessa::dispatchCli(lintroveCli(), {"--help"}, out, err);
    EXPECT_TRUE(o.handled);
    EXPECT_NE(out.str().find("convert IN.wir OUT.wir"), std::string::npos);
}

// Options and the file may come in any order. "HUGE" maps to scale 11 and ".SVG" is accepted, so
// neither the scale name nor the extension is case-sensitive. Without --scale the scale is 7 and
// internal is off.
TEST(RenderArguments, Arguments) {
    auto parse = [](std::vector<std::string> a) { return parseRenderArgs(a); };
    const auto ok = parse({"d.wir", "--scale", "HUGE", "--internal", "--out", "d.SVG"});
    ASSERT_TRUE(std::holds_alternative<RenderArgs>(ok));
    const RenderArgs& r = std::get<RenderArgs>(ok);
    EXPECT_EQ(r.file, "d.wir");
    EXPECT_EQ(r.out, "d.SVG");
    EXPECT_EQ(r.scale, 11);
    EXPECT_TRUE(r.internal);
    const auto plain = parse({"--out", "x.png", "d.wir"});
    ASSERT_TRUE(std::holds_alternative<RenderArgs>(plain));
    EXPECT_EQ(std::get<RenderArgs>(plain).scale, 7);
    EXPECT_FALSE(std::get<RenderArgs>(plain).internal);

    // Each bad argument list yields exactly this message. A trailing "--out" reports the missing
    // value, not the missing file.
    const std::vector<std::pair<std::vector<std::string>, std::string>> wrong = {
        {{"d.wir"}, "FILE.wir and --out are needed"},
        {{"--out", "x.png"}, "FILE.wir and --out are needed"},
        {{"d.wir", "--out"}, "--out needs a value"},
        {{"d.wir", "--out", "x.bmp"}, "OUT must end in .png, .svg or .pdf"},
        {{"d.wir", "--scale", "medium", "--out", "x.png"},
         "unknown scale \"medium\"; the scales are tiny, small, normal, large, huge"},
        {{"d.wir", "e.wir", "--out", "x.png"}, "one FILE.wir only"},
        {{"d.wir", "--grid", "--out", "x.png"}, "unknown option \"--grid\""},
    };
    for (const auto& [args, why] : wrong) {
        const auto p = parse(args);
        ASSERT_TRUE(std::holds_alternative<std::string>(p)) << why;
        EXPECT_EQ(std::get<std::string>(p), why);
    }
    std::ostringstream err;
    // Prefixes the message with "lintrove render: ", appends the render usage line, and returns 2,
    // the same code convert uses for usage errors.
    EXPECT_EQ(renderUsageError(err, "one FILE.wir only"), 2);
    EXPECT_EQ(err.str(),
              "lintrove render: one FILE.wir only\nusage: lintrove render FILE.wir [--scale "
              "tiny|small|normal|large|huge] "
              "[--internal] --out OUT.png|OUT.svg|OUT.pdf\n");
}

}  // namespace
}  // namespace lintrove
