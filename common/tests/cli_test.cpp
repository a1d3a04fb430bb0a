#include "common/model/cli.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace corvessa;

namespace {
ProgramCli sample(bool takesDocument = false) {
    ProgramCli cli{"orbanel",
                   "State Machines",
                   {{"check", "FILE", "check a machine",
                     [](const std::vector<std::string>& args, std::ostream& out, std::ostream&) {
                         out << "args " << args.size() << "\n";
                         return args.size() == 1 ? kExitOk : kExitUsage;
                     }}}};
    cli.takesDocument = takesDocument;
    return cli;
}

struct Case {
    std::vector<std::string> args;
    bool handled;
    int code;
    std::string outHas, errHas;
};

void check(const ProgramCli& cli, const Case& c) {
    std::ostringstream out, err;
    const auto r = dispatchCli(cli, c.args, out, err);
    std::string line;
    for (const auto& a : c.args) line += a + " ";
    EXPECT_EQ(r.handled, c.handled) << line;
    EXPECT_EQ(r.exitCode, c.code) << line;
    EXPECT_NE(out.str().find(c.outHas), std::string::npos) << line << out.str();
    EXPECT_NE(err.str().find(c.errHas), std::string::npos) << line << err.str();
    // A usage error names what was wrong, then shows the usage; nothing goes to standard output.
    if (c.code == kExitUsage && !c.errHas.empty()) {
        EXPECT_NE(err.str().find("Usage:"), std::string::npos) << line;
        EXPECT_EQ(out.str(), "") << line;
    }
}
}  // namespace

TEST(Cli, DispatchesHelpVersionSubcommandsAndTheToolkitsOptions) {
    const Case cases[] = {
        {{}, false, 0, "", ""},
        {{"-platform", "offscreen"}, false, 0, "", ""},
        {{"--platform=offscreen", "-style", "fusion", "-reverse", "-geometry", "400x300+0+0"},
         false,
         0,
         "",
         ""},
        {{"-display",
          ":5",
          "-name",
          "x",
          "-title",
          "t",
          "-qwindowgeometry",
          "1x1",
          "-stylesheet=a.qss",
          "-plugin",
          "p",
          "-platformpluginpath",
          "/p",
          "-platformtheme",
          "gtk3",
          "-session",
          "s",
          "-widgetcount",
          "-nograb",
          "-dograb",
          "-sync",
          "-fontengine",
          "freetype",
          "--qwindowtitle",
          "T"},
         false,
         0,
         "",
         ""},
        {{"--help"}, true, 0, "orbanel check FILE", ""},
        {{"-platform", "offscreen", "--help"}, true, 0, "Usage:", ""},
        {{"--version"}, true, 0, "orbanel ", ""},
        {{"check", "m.FSM"}, true, 0, "args 1", ""},
        {{"check"}, true, 2, "args 0", ""},
        {{"bogus"}, true, 2, "", "orbanel: unknown command \"bogus\""},
        {{"--bogus"}, true, 2, "", "orbanel: unknown option \"--bogus\""},
        {{"-platform", "offscreen", "-x"}, true, 2, "", "orbanel: unknown option \"-x\""},
        {{"-platform"}, true, 2, "", "orbanel: option \"-platform\" needs a value"},
        {{"-reverse=1"}, true, 2, "", "orbanel: option \"-reverse=1\" takes no value"},
        {{"-platform", "offscreen", "m.FSM"}, true, 2, "", "orbanel: unexpected argument \"m.FSM\""},
    };
    for (const auto& c : cases) check(sample(), c);
}

TEST(Cli, WindowsLearnThePlatformAndTheDisplayBeforeTheyOpen) {
    std::ostringstream out, err;
    const auto r = dispatchCli(sample(), {"--platform=xcb", "-display", ":7"}, out, err);
    EXPECT_FALSE(r.handled);
    EXPECT_EQ(r.windows.platform, "xcb");
    EXPECT_EQ(r.windows.display, ":7");
    EXPECT_FALSE(r.windows.document);
}

TEST(Cli, AProgramThatTakesADocumentAcceptsOnePath) {
    const Case cases[] = {
        {{"m.FSM"}, false, 0, "", ""},
        {{"-platform", "offscreen", "m.FSM", "-reverse"}, false, 0, "", ""},
        {{"--", "-odd name.FSM"}, false, 0, "", ""},
        {{"a.FSM", "b.FSM"}, true, 2, "", "orbanel: unexpected argument \"b.FSM\""},
        {{"--help"}, true, 0, "orbanel [FILE]", ""},
    };
    for (const auto& c : cases) check(sample(true), c);
    std::ostringstream out, err;
    EXPECT_EQ(dispatchCli(sample(true), {"-reverse", "m.FSM"}, out, err).windows.document, "m.FSM");
    EXPECT_EQ(dispatchCli(sample(true), {"--", "-odd.FSM"}, out, err).windows.document, "-odd.FSM");
    EXPECT_FALSE(dispatchCli(sample(false), {}, out, err).windows.document);
}

TEST(Cli, BoxLineBreaksBecomeNewLines) {
    EXPECT_EQ(batchMessage("a\rb\r\nc"), "a\nb\nc");
}
