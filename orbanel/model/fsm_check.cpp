#include "orbanel/model/fsm_check.h"

namespace orbanel {

CheckResult checkMachine(const Machine& m) {
    CheckResult r;
    for (int s = 0; s < m.stateCount(); ++s) {
        const auto& links = m.states[static_cast<std::size_t>(s)].links;
        for (std::size_t i = 0; i < links.size(); ++i) {
            for (std::size_t j = 0; j < links.size(); ++j) {
                if (i != j && links[i].input == links[j].input) {
                    r.clashes.push_back({s, static_cast<int>(i)});
                    break;
                }
            }
        }
    }
    bool failed = !r.clashes.empty();
    if (failed) r.messages.push_back({Message::Kind::Warning, kNotUnique});
    int starts = 0;
    for (const auto& s : m.states)
        if (s.kind == kStartState) ++starts;
    if (starts == 0) r.messages.push_back({Message::Kind::Error, kNoStartStates});
    if (starts > 1) r.messages.push_back({Message::Kind::Error, kManyStartStates});
    failed = failed || starts != 1;
    r.ok = !failed;
    return r;
}

int startStateIndex(const Machine& m) {
    for (int i = 0; i < m.stateCount(); ++i)
        if (m.states[static_cast<std::size_t>(i)].kind == kStartState) return i;
    return -1;
}

}  // namespace orbanel
