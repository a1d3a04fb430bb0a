// The Linux printer-port backend without hardware: addresses map to /dev/parport0..2 and their
// registers, and the driver check says why no port can be used.

#include "vantrel/port/ppdev_port.h"
#include "vantrel_test_util.h"

#include <gtest/gtest.h>

namespace vantrel {
namespace {

using namespace testing;

TEST(PpdevPort, AddressesMapToPortsAndRegisters) {
    struct Case {
        int address, port, reg;
    };
    for (const Case& k :
         {Case{888, 0, 0}, Case{889, 0, 1}, Case{890, 0, 2}, Case{632, 1, 0}, Case{633, 1, 1},
          Case{956, 2, 0}, Case{957, 2, 1}, Case{958, 2, 2}, Case{891, -1, -1}, Case{0, -1, -1}}) {
        EXPECT_EQ(PpdevPort::portOf(k.address), k.port) << k.address;
        EXPECT_EQ(PpdevPort::registerOf(k.address), k.reg) << k.address;
    }
}

TEST(PpdevPort, DriverCheckWithoutPorts) {
    TempDir none;
    PpdevPort absent(none.file(""));
    EXPECT_FALSE(absent.ready());
    EXPECT_EQ(absent.check(), noParportMessage());
    EXPECT_EQ(absent.readByte(889), 0xFF);  // an absent port reads as a floating bus
    absent.writeByte(888, 1);
    absent.release();
    EXPECT_EQ(absent.check(), noParportMessage());

    // A device node that cannot be claimed (here a plain file) is there but not usable.
    TempDir fake;
    fake.write("parport0", "");
    PpdevPort denied(fake.file(""));
    EXPECT_FALSE(denied.ready());
    EXPECT_EQ(denied.check(), parportDeniedMessage());
    EXPECT_EQ(denied.devicePath(2), fake.file("") + "/parport2");
}

TEST(SimulatedPort, RecordsWritesAndReturnsSetBytes) {
    SimulatedPort port;
    EXPECT_EQ(port.check(), "");
    EXPECT_EQ(port.readByte(889), 0);
    port.setByte(889, 0x5A);
    EXPECT_EQ(port.readByte(889), 0x5A);
    clearPortOutput(port, 632);
    EXPECT_EQ(port.writes(), (std::vector<SimulatedPort::Write>{{632, 0}, {634, 0}}));
    SimulatedPort broken(false, "no driver");
    EXPECT_EQ(broken.check(), "no driver");
}

}  // namespace
}  // namespace vantrel
