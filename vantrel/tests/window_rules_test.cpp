// The windows' rules: the settings keys with their defaults, what a run and the circuit enable,
// the captions.

#include "vantrel/model/sim_document.h"
#include "vantrel/model/sim_window_rules.h"

#include <gtest/gtest.h>

namespace vantrel {
namespace {

// An empty ini must read back as the defaults, and every field must round-trip through write and
// read under its own section and key, stored as "0" or "1".
TEST(VantrelSettings, DefaultsAndKeys) {
    corvessa::IniFile empty;
    EXPECT_EQ(VantrelSettings::read(empty), VantrelSettings{});
    const VantrelSettings d;
    EXPECT_TRUE(d.drawGrid);
    EXPECT_FALSE(d.showGateNumbers);
    EXPECT_FALSE(d.autoName);
    EXPECT_TRUE(d.showOutputNames);
    // Each field is flipped from its default, so a key that was never written would show up as a
    // mismatch in the read-back.
    VantrelSettings s{false, true, true, false};
    corvessa::IniFile ini;
    s.write(ini);
    EXPECT_EQ(ini.readString("Options", "DrawGrid", "?"), "0");
    EXPECT_EQ(ini.readString("Options", "ShowNames", "?"), "1");
    EXPECT_EQ(ini.readString("OutVals", "AutoName", "?"), "1");
    EXPECT_EQ(ini.readString("OutVals", "ShowName", "?"), "0");
    EXPECT_EQ(VantrelSettings::read(ini), s);
}

// With an empty circuit and the third argument false, nothing that needs content is enabled, but
// the menus still are.
TEST(CommandEnabling, FollowsTheCircuitTheSelectionAndTheRun) {
    SimulatedPort port;
    SimDocument doc(port);
    CommandEnabling e = commandEnabling(doc, false, false);
    EXPECT_FALSE(e.save);
    EXPECT_FALSE(e.print);
    EXPECT_FALSE(e.copy);
    EXPECT_FALSE(e.undo);
    EXPECT_FALSE(e.remove);
    EXPECT_TRUE(e.menus);
    // One input makes the circuit non-empty, and with the third argument true every edit command
    // turns on.
    doc.edit([](Circuit& c) { c.inputs.push_back({1, 2, 2, 0}); });
    e = commandEnabling(doc, false, true);
    EXPECT_TRUE(e.save && e.print && e.copy && e.undo && e.remove && e.tools && e.deviceButtons);
    // When the second argument is true, save stays enabled and all the other checked commands turn
    // off.
    e = commandEnabling(doc, true, true);
    EXPECT_TRUE(e.save);
    EXPECT_FALSE(e.undo || e.remove || e.menus || e.tools || e.deviceButtons || e.testCircuit || e.viewLog);
}

TEST(Captions, RunAndTimingWindows) {
    EXPECT_EQ(runCaption(17, true), "Simulation: 17");
    EXPECT_EQ(runCaption(17, false), "Simulation: ");
    EXPECT_EQ(timingCaption("/tmp/a.sim"), "Simulation Timing: /tmp/a.sim");
    EXPECT_STREQ(deviceHint(Device::Encoder), "Encoder 8 or 16 Bit");
    EXPECT_STREQ(deviceMenuCaption(Device::PortOutput), "Port &Output ...");
    // The expected x of 1520 equals 1920 minus 400, and y stays at 20.
    const WindowPlace p = timingWindowPlace(0, 20, 1920, 400);
    EXPECT_EQ(p.x, 1520);
    EXPECT_EQ(p.y, 20);
}

// A box inset by one pixel on every side (1918 by 1038), or the full screen, counts as covering.
// One pixel less in width or height does not, and a last argument of true gives true even for a
// small box.
TEST(ClosingWindow, ShrinksWhenItCoversTheScreen) {
    const WindowBox screen{0, 0, 1920, 1040};
    EXPECT_TRUE(shrinkOnClose({1, 1, 1918, 1038}, screen, false));  // the size it starts at
    EXPECT_TRUE(shrinkOnClose({0, 0, 1920, 1040}, screen, false));
    EXPECT_TRUE(shrinkOnClose({200, 100, 800, 600}, screen, true));
    EXPECT_FALSE(shrinkOnClose({1, 1, 1917, 1038}, screen, false));
    EXPECT_FALSE(shrinkOnClose({1, 1, 1918, 1037}, screen, false));
}

}  // namespace
}  // namespace vantrel
