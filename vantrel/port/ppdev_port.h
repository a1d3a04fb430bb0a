#pragma once
// The printer ports of a Linux machine through the ppdev driver: the LPT base addresses 0x378,
// 0x278 and 0x3BC are /dev/parport0, 1 and 2; a register address is its port's base plus 0
// (data), 1 (status) or 2 (control). A port is claimed when it is first used and let go on release.

#include "vantrel/model/port_access.h"

#include <array>
#include <string>

namespace vantrel {

// "Error: ..." texts of the driver check on Linux.
std::string noParportMessage();
std::string parportDeniedMessage();

class PpdevPort final : public PortAccess {
public:
    // Opens the ports that can be opened ("open at program start"). deviceFolder holds the
    // parportN devices ("/dev"; tests give another).
    explicit PpdevPort(std::string deviceFolder = "/dev");
    ~PpdevPort() override;
    PpdevPort(const PpdevPort&) = delete;
    PpdevPort& operator=(const PpdevPort&) = delete;

    std::string check() const override;
    bool ready() const override { return ready_; }
    std::uint8_t readByte(int address) override;
    void writeByte(int address, std::uint8_t value) override;
    void release() override;

    // The parport number (0..2) of a register address and its register (0 data, 1 status, 2
    // control); -1 when the address belongs to none of the three ports.
    static int portOf(int address);
    static int registerOf(int address);
    std::string devicePath(int port) const;

private:
    bool open(int port);
    std::string folder_;
    std::array<int, 3> fds_{-1, -1, -1};
    bool anyDevice_ = false;
    bool ready_ = false;
};

}  // namespace vantrel
