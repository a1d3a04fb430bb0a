#pragma once
// The finite state machine of the designer: states in creation order, each with its outgoing
// links in creation order. States are addressed by their 0-based index in the list (the file
// numbers them from 1), links by their source state and their index in its list.

#include <string>
#include <vector>

namespace orbanel {

inline constexpr int kNormalState = 0;
inline constexpr int kStartState = 1;
inline constexpr int kFinalState = 2;
inline constexpr std::size_t kMaxTextLength = 5;  // names, outputs and link texts

// Cuts a name, output or link text to what the machine keeps (its first 5 characters).
std::string cutText(const std::string& text);

// A transition: taken when the current input symbol equals `input` exactly.
struct Link {
    std::string input;
    std::string output;  // used by Mealy machines only
    bool inputSymbol = false;
    bool outputSymbol = false;
    int startOffset = 0;  // twelfths of a grid unit right of the source centre
    int startSide = 1;    // +1 lower half of the source outline, -1 upper half
    int endOffset = 0;    // the same at the target; for a self-loop only the sign: <= 0 left, > 0 right
    int endSide = 1;
    int textX = 0;   // left edge of the text, grid columns from the source centre
    int textY = 0;   // top of the text, grid rows from the source centre
    int target = 0;  // index of the target state
    friend bool operator==(const Link&, const Link&) = default;
};

// A state of the machine with its outgoing links.
struct State {
    std::string name;
    std::string output;  // used by Moore machines only (kept in a Mealy machine)
    bool nameSymbol = false;
    bool outputSymbol = false;
    int outputX = 0;   // Moore label column relative to the centre, grid units
    int outputY = -3;  // Moore label row relative to the centre, grid units
    int x = 0;         // centre column, grid units
    int y = 0;         // centre row, grid units
    int kind = kNormalState;
    std::vector<Link> links;
    friend bool operator==(const State&, const State&) = default;
};

// A link by its source state and its place in that state's list; state -1 means none.
struct LinkRef {
    int state = -1;
    int link = -1;
    bool valid() const { return state >= 0 && link >= 0; }
    friend bool operator==(const LinkRef&, const LinkRef&) = default;
};

// The machine: kind and states. Operations keep every link's target a state of the machine.
class Machine {
public:
    bool moore = true;  // false: Mealy machine
    std::vector<State> states;

    bool empty() const { return states.empty(); }
    int stateCount() const { return static_cast<int>(states.size()); }
    bool hasState(int index) const { return index >= 0 && index < stateCount(); }
    bool hasLink(LinkRef ref) const;
    const Link& link(LinkRef ref) const { return states[ref.state].links[ref.link]; }
    Link& link(LinkRef ref) { return states[ref.state].links[ref.link]; }
    bool isSelfLoop(LinkRef ref) const { return link(ref).target == ref.state; }

    // Appends a state at the end of the list; returns its index.
    int appendState(State state);
    // Appends a link at the end of its source state's list; returns its reference.
    LinkRef appendLink(int source, Link link);
    // Removes one link.
    void deleteLink(LinkRef ref);
    // Removes every link that leads to the state, then the state with its own links;
    // targets of the remaining links are renumbered.
    void deleteState(int index);
    // Frees everything (the machine kind stays).
    void clear() { states.clear(); }

    // 1-based number of a state in the file, and the index of a 1-based number (-1 when none).
    static int stateNumber(int index) { return index + 1; }
    int stateAtNumber(int number) const { return number >= 1 && number <= stateCount() ? number - 1 : -1; }

    friend bool operator==(const Machine&, const Machine&) = default;
};

}  // namespace orbanel
