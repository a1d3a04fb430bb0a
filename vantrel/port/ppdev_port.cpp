/*
 * Implements PortAccess over the ppdev driver. The constructor looks for three parport devices in
 * the folder and records whether any exists and whether any could be opened and claimed; check
 * turns those flags into the error texts. readByte and writeByte map an address to a port and
 * register, open the port if it is not held yet, and use the matching ppdev ioctl; release gives
 * back every claimed port. On other systems open always fails, so reads give 0xFF and writes do
 * nothing.
 */
#include "vantrel/port/ppdev_port.h"

#include <filesystem>

#if defined(__linux__)
#include <fcntl.h>
#include <linux/ppdev.h>
#include <sys/ioctl.h>
#include <unistd.h>
#endif

namespace vantrel {

namespace {

// The index of a base is its parport number.
constexpr std::array<int, 3> kBases{0x378, 0x278, 0x3BC};

}  // namespace

std::string noParportMessage() {
    return "Error: Printer port device \"/dev/parport0\" NOT found.\r"
           "Please load the parport_pc and ppdev kernel modules to use the printer port!";
}

std::string parportDeniedMessage() {
    return "Error: Printer port could NOT be opened!\r"
           "Note: The user MUST have read and write access to /dev/parport0 (group lp) to use the printer "
           "port.";
}

// Each base covers three addresses: 0x379 is port 0, register 1; 0x37B belongs to no port.
int PpdevPort::portOf(int address) {
    for (std::size_t i = 0; i < kBases.size(); ++i)
        if (address >= kBases[i] && address <= kBases[i] + 2) return static_cast<int>(i);
    return -1;
}

int PpdevPort::registerOf(int address) {
    const int port = portOf(address);
    return port < 0 ? -1 : address - kBases[static_cast<std::size_t>(port)];
}

std::string PpdevPort::devicePath(int port) const {
    return folder_ + "/parport" + std::to_string(port);
}

// ready_ is set when at least one port opens; the ports that open stay claimed until release.
PpdevPort::PpdevPort(std::string deviceFolder) : folder_(std::move(deviceFolder)) {
    for (int p = 0; p < 3; ++p) {
        std::error_code ec;
        if (std::filesystem::exists(devicePath(p), ec)) anyDevice_ = true;
        if (open(p)) ready_ = true;
    }
}

PpdevPort::~PpdevPort() {
    release();
}

std::string PpdevPort::check() const {
    // A missing driver is reported before denied access.
    if (!anyDevice_) return noParportMessage();
    if (!ready_) return parportDeniedMessage();
    return {};
}

bool PpdevPort::open(int port) {
#if defined(__linux__)
    int& fd = fds_[static_cast<std::size_t>(port)];
    // A port already held is reused. A failed claim closes the file and leaves the slot at -1, so
    // a later use tries again.
    if (fd >= 0) return true;
    const int f = ::open(devicePath(port).c_str(), O_RDWR);
    if (f < 0) return false;
    if (::ioctl(f, PPCLAIM) != 0) {
        ::close(f);
        return false;
    }
    fd = f;
    return true;
#else
    (void)port;
    return false;
#endif
}

std::uint8_t PpdevPort::readByte(int address) {
    const int port = portOf(address);
    // An absent port reads as a floating bus.
    if (port < 0 || !open(port)) return 0xFF;
#if defined(__linux__)
    const int fd = fds_[static_cast<std::size_t>(port)];
    unsigned char value = 0xFF;
    // Register 2 is read through the default case. ioctl results are not checked, so a failed read
    // returns 0xFF.
    switch (registerOf(address)) {
        case 0:
            ::ioctl(fd, PPRDATA, &value);
            break;
        case 1:
            ::ioctl(fd, PPRSTATUS, &value);
            break;
        default:
            ::ioctl(fd, PPRCONTROL, &value);
            break;
    }
    return value;
#else
    return 0xFF;
#endif
}

void PpdevPort::writeByte(int address, std::uint8_t value) {
    const int port = portOf(address);
    if (port < 0 || !open(port)) return;
#if defined(__linux__)
    const int fd = fds_[static_cast<std::size_t>(port)];
    unsigned char v = value;
    // Writes to register 1 fall to the default and do nothing.
    switch (registerOf(address)) {
        case 0:
            ::ioctl(fd, PPWDATA, &v);
            break;
        case 2:
            ::ioctl(fd, PPWCONTROL, &v);
            break;
        default:
            break;  // the status register cannot be written
    }
#else
    (void)value;
#endif
}

// Each claim is released before its file is closed, and the slot is reset to -1 so a later read or
// write opens the port again; the destructor calls this too.
void PpdevPort::release() {
#if defined(__linux__)
    for (int& fd : fds_) {
        if (fd < 0) continue;
        ::ioctl(fd, PPRELEASE);
        ::close(fd);
        fd = -1;
    }
#endif
}

}  // namespace vantrel
