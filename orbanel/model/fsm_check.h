#pragma once
// Checking a machine's conditions: unique transitions per state and exactly one start state.

#include "orbanel/model/machine.h"

#include <string>
#include <vector>

namespace orbanel {

inline constexpr const char* kNotUnique = "FSM Transitions are NOT unique";
inline constexpr const char* kNoStartStates = "There are NO start states";
inline constexpr const char* kManyStartStates = "There are more than ONE start states";
inline constexpr const char* kCheckOkay = "Initial Check Okay";

// A message box: its kind picks the icon (warning or error); every box has an OK button.
struct Message {
    enum class Kind { Warning, Error };
    Kind kind = Kind::Error;
    std::string text;
    friend bool operator==(const Message&, const Message&) = default;
};

struct CheckResult {
    bool ok = false;
    std::vector<LinkRef> clashes;   // every link whose input equals another of its state's links
    std::vector<Message> messages;  // in the order they are shown
};

// The check; passes when no link clashes and there is exactly one start state.
CheckResult checkMachine(const Machine& machine);

// Index of the one start state, -1 when there is none (the first when there are several).
int startStateIndex(const Machine& machine);

}  // namespace orbanel
