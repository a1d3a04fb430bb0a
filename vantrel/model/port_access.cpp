/*
 * Implements the in-memory port's counted reads and logged writes, and zeroes a port output's data
 * register and the register two addresses above it.
 */
#include "vantrel/model/port_access.h"

namespace vantrel {

std::uint8_t SimulatedPort::readByte(int address) {
    ++reads_;
    const auto it = bytes_.find(address);
    return it == bytes_.end() ? 0 : it->second;
}

void SimulatedPort::writeByte(int address, std::uint8_t value) {
    writes_.push_back({address, value});
}

void clearPortOutput(PortAccess& port, int address) {
    port.writeByte(address, 0);
    port.writeByte(address + 2, 0);
}

}  // namespace vantrel
