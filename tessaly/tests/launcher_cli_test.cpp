// The launcher's command line: "--then PROGRAM [DOCUMENT]" takes only the suite's own programs
// and an absolute document; everything else is the shared command line's.

#include "tessaly/model/launcher_cli.h"

#include <gtest/gtest.h>

#include <sstream>

using tessaly::readLauncherCommandLine;

namespace {

struct Read {
    tessaly::LauncherCommandLine line;
    std::string out;
    std::string err;
};

Read read(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    Read r{readLauncherCommandLine(args, out, err), {}, {}};
    r.out = out.str();
    r.err = err.str();
    return r;
}

}  // namespace

TEST(LauncherCli, ThenNamesAProgramOfTheSuiteAndAnAbsoluteDocument) {
    const Read plain = read({"--then", "orbanel"});
    EXPECT_FALSE(plain.line.cli.handled);
    ASSERT_TRUE(plain.line.then);
    EXPECT_EQ(plain.line.then->program, "orbanel");
    EXPECT_EQ(plain.line.then->document, "");

    // Toolkit options before it are the windows' as usual.
    const Read withDocument = read({"-platform", "offscreen", "--then", "pelicor", "/home/u/My Files/a.TRT"});
    EXPECT_FALSE(withDocument.line.cli.handled);
    EXPECT_EQ(withDocument.line.cli.windows.platform, "offscreen");
    ASSERT_TRUE(withDocument.line.then);
    EXPECT_EQ(withDocument.line.then->program, "pelicor");
    EXPECT_EQ(withDocument.line.then->document, "/home/u/My Files/a.TRT");

    // A document that looks like an option after the program is still the document.
    EXPECT_EQ(read({"--then", "orbanel", "/tmp/--help"}).line.then->document, "/tmp/--help");

    const Read none = read({});
    EXPECT_FALSE(none.line.cli.handled);
    EXPECT_FALSE(none.line.then);
}

TEST(LauncherCli, AnythingElseAfterThenIsAUsageError) {
    struct Case {
        std::vector<std::string> args;
        std::string firstLine;
    };
    const Case cases[] = {
        {{"--then"}, "tessaly: option \"--then\" needs a program\n"},
        {{"--then", "torvex"},
         "tessaly: \"torvex\" is not a program of the suite (pelicor, vantrel, mirabex, stellune, lintrove, "
         "orbanel)\n"},
        {{"--then", "tessaly"}, "tessaly: \"tessaly\" is not a program of the suite"},
        {{"--then", "/usr/bin/xterm"}, "tessaly: \"/usr/bin/xterm\" is not a program of the suite"},
        {{"--then", "../bin/orbanel"}, "tessaly: \"../bin/orbanel\" is not a program of the suite"},
        {{"--then", "Orbanel"}, "tessaly: \"Orbanel\" is not a program of the suite"},
        {{"--then", "orbanel", "a.FSM"}, "tessaly: the document \"a.FSM\" is not an absolute path\n"},
        {{"--then", "orbanel", ""}, "tessaly: the document \"\" is not an absolute path\n"},
        {{"--then", "orbanel", "/a.FSM", "/b.FSM"},
         "tessaly: option \"--then\" takes a program and at most one document\n"},
        // Before it, the shared rules hold.
        {{"--bogus", "--then", "orbanel"}, "tessaly: unknown option \"--bogus\"\n"},
    };
    for (const Case& c : cases) {
        const Read r = read(c.args);
        EXPECT_TRUE(r.line.cli.handled) << c.firstLine;
        EXPECT_EQ(r.line.cli.exitCode, corvessa::kExitUsage) << c.firstLine;
        EXPECT_FALSE(r.line.then) << c.firstLine;
        EXPECT_EQ(r.err.rfind(c.firstLine, 0), 0u) << r.err;
        EXPECT_NE(r.err.find("Usage:\n"), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
    }
}

TEST(LauncherCli, HelpListsThen) {
    const Read r = read({"--help"});
    EXPECT_TRUE(r.line.cli.handled);
    EXPECT_EQ(r.line.cli.exitCode, corvessa::kExitOk);
    EXPECT_NE(r.out.find("  tessaly --then PROGRAM [DOCUMENT]\n      once the window is up, start PROGRAM"),
              std::string::npos)
        << r.out;
}
