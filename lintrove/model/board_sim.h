#pragma once
// The wired board run as it would work: input terminals set, chips driving their nets until the
// levels settle, flip-flops taking their clock edges. A net takes the level of what drives it (a
// rail, an input terminal, chip outputs; two differing drivers give Unknown); a net nothing drives
// takes the level a resistor brings it from a driven net, or stays Off (an open TTL input reads
// it high). A chip whose supply pins are not on the rails drives Unknown. Components other than
// resistors pass nothing; an LED is lit when its anode is high and its cathode low.

#include "lintrove/model/board_chips.h"
#include "lintrove/model/board_nets.h"

#include <memory>
#include <string>
#include <vector>

namespace lintrove {

// The board's terminals by name: inputs are wired only to chip inputs and components, outputs to
// a chip output (or a pin an opaque chip may drive). Terminals on a rail or on nothing else are
// neither. Names are listed once each, in byte order.
struct BoardTerminals {
    std::vector<std::string> inputs;
    std::vector<std::string> outputs;
    std::vector<std::vector<int>> inputTerms;  // per input: every terminal of that name
    std::vector<int> outputTerm;               // per output: its first terminal
};

class BoardSim {
public:
    explicit BoardSim(const Diagram& d);
    BoardSim(const BoardSim&);
    BoardSim& operator=(const BoardSim&) = delete;
    ~BoardSim();

    const Diagram& diagram() const { return d_; }
    const BoardNets& nets() const { return nets_; }
    const std::vector<PinKind>& kinds(int chip) const { return kinds_[static_cast<std::size_t>(chip)]; }
    const BoardTerminals& terminals() const { return io_; }
    int inputIndex(const std::string& name) const;
    // The chips with a state (flip-flops, counters, shift registers), by their labels.
    std::vector<std::string> sequentialChips() const;
    bool powered(int chip) const { return powered_[static_cast<std::size_t>(chip)]; }

    void setInput(int input, bool high);
    bool input(int input) const { return inputs_[static_cast<std::size_t>(input)]; }
    // Lets the levels settle and the flip-flops take their edges, until nothing changes.
    void settle();
    // Forgets the net levels (as at power-on; the chips keep their state).
    void forgetLevels();

    Level output(int output) const;
    Level netLevel(int net) const { return levels_[static_cast<std::size_t>(net)]; }
    Level termLevel(int term) const;
    bool ledLit(int comp) const;

private:
    std::vector<Level> resolve(const std::vector<Level>& levels) const;
    bool iterate(int rounds);
    PinLevels readPins(int chip, const std::vector<Level>& levels) const;

    Diagram d_;
    BoardNets nets_;
    std::vector<std::vector<PinKind>> kinds_;
    std::vector<std::unique_ptr<ChipLogic>> logic_;
    std::vector<bool> powered_;
    BoardTerminals io_;
    std::vector<bool> inputs_;
    std::vector<std::vector<int>> netInputs_;  // per net: the inputs driving it
    std::vector<Level> levels_;
};

}  // namespace lintrove
