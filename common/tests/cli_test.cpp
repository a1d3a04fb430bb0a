#include "common/model/cli.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace corvessa;

namespace {
ProgramCli sample() {
    return {"orbanel", "State Machines",
            {{"check", "FILE", "check a machine",
              [](const std::vector<std::string>& args, std::ostream& out, std::ostream&) {
                  out << "args " << args.size() << "\n";
                  return args.size() == 1 ? kExitOk : kExitUsage;
              }}}};
}
}  // namespace

TEST(Cli, DispatchesHelpVersionSubcommandsAndLeavesTheRestToTheWindows) {
    struct Case {
        std::vector<std::string> args;
        bool handled;
        int code;
        std::string outHas, errHas;
    };
    const Case cases[] = {
        {{}, false, 0, "", ""},
        {{"-platform", "offscreen"}, false, 0, "", ""},
        {{"--help"}, true, 0, "orbanel check FILE", ""},
        {{"--version"}, true, 0, "orbanel ", ""},
        {{"check", "m.FSM"}, true, 0, "args 1", ""},
        {{"check"}, true, 2, "args 0", ""},
        {{"bogus"}, true, 2, "", "unknown command \"bogus\""},
    };
    for (const auto& c : cases) {
        std::ostringstream out, err;
        const auto r = dispatchCli(sample(), c.args, out, err);
        EXPECT_EQ(r.handled, c.handled);
        EXPECT_EQ(r.exitCode, c.code);
        EXPECT_NE(out.str().find(c.outHas), std::string::npos) << out.str();
        EXPECT_NE(err.str().find(c.errHas), std::string::npos) << err.str();
    }
}

TEST(Cli, BoxLineBreaksBecomeNewLines) { EXPECT_EQ(batchMessage("a\rb\r\nc"), "a\nb\nc"); }
