#pragma once
// What the simulator asks of the printer-port layer: a driver check before a port device is added
// or kept, a byte read from a status register, a byte written to a data or control register, and
// release. The model sees only this interface; the real backend lives outside the model, and the
// simulated one below serves tests and batch runs.

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace vantrel {

// The port address choices of the two port devices (list text, address).
struct PortChoice {
    const char* text;
    int address;
};
inline constexpr PortChoice kPortOutputChoices[] = {
    {"LPT 3:   632 = 278h", 632}, {"LPT 1:   888 = 378h", 888}, {"LPT 2:   956 = 3BCh", 956}};
inline constexpr PortChoice kPortInputChoices[] = {
    {"LPT 3:   633 = 279h", 633}, {"LPT 1:   889 = 379h", 889}, {"LPT 2:   957 = 3BDh", 957}};
inline constexpr int kDefaultPortOutput = 888;
inline constexpr int kDefaultPortInput = 889;

class PortAccess {
public:
    virtual ~PortAccess() = default;
    // The driver check: "" when port devices may be used, else the error box text.
    virtual std::string check() const = 0;
    // Whether port access works (the ready flag; release keeps it).
    virtual bool ready() const = 0;
    virtual std::uint8_t readByte(int address) = 0;
    virtual void writeByte(int address, std::uint8_t value) = 0;
    // Lets go of the ports (the circuit was cleared, the last port device removed, or the program
    // ends); later reads and writes take them again.
    virtual void release() = 0;
};

// A port in memory: tests and batch runs set the bytes its registers return and read back what
// was written.
class SimulatedPort : public PortAccess {
public:
    explicit SimulatedPort(bool ready = true, std::string message = {})
        : ready_(ready), message_(std::move(message)) {}

    std::string check() const override { return ready_ ? std::string() : message_; }
    bool ready() const override { return ready_; }
    std::uint8_t readByte(int address) override;
    void writeByte(int address, std::uint8_t value) override;
    void release() override { ++releases_; }

    // What a read of address returns from now on (0 until set).
    void setByte(int address, std::uint8_t value) { bytes_[address] = value; }
    struct Write {
        int address;
        std::uint8_t value;
        friend bool operator==(const Write&, const Write&) = default;
    };
    const std::vector<Write>& writes() const { return writes_; }
    void clearWrites() { writes_.clear(); }
    int reads() const { return reads_; }
    int releases() const { return releases_; }

private:
    bool ready_;
    std::string message_;
    std::map<int, std::uint8_t> bytes_;
    std::vector<Write> writes_;
    int reads_ = 0;
    int releases_ = 0;
};

// A kept or newly added port output device clears its data and control registers.
void clearPortOutput(PortAccess& port, int address);

}  // namespace vantrel
