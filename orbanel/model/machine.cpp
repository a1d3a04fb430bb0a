#include "orbanel/model/machine.h"

#include <algorithm>

namespace orbanel {

std::string cutText(const std::string& text) {
    return text.substr(0, std::min(text.size(), kMaxTextLength));
}

bool Machine::hasLink(LinkRef ref) const {
    return hasState(ref.state) && ref.link >= 0 &&
           ref.link < static_cast<int>(states[static_cast<std::size_t>(ref.state)].links.size());
}

int Machine::appendState(State state) {
    states.push_back(std::move(state));
    return stateCount() - 1;
}

LinkRef Machine::appendLink(int source, Link link) {
    auto& links = states[static_cast<std::size_t>(source)].links;
    links.push_back(std::move(link));
    return {source, static_cast<int>(links.size()) - 1};
}

void Machine::deleteLink(LinkRef ref) {
    auto& links = states[static_cast<std::size_t>(ref.state)].links;
    links.erase(links.begin() + ref.link);
}

void Machine::deleteState(int index) {
    for (auto& s : states) {
        std::erase_if(s.links, [index](const Link& l) { return l.target == index; });
    }
    states.erase(states.begin() + index);
    for (auto& s : states) {
        for (auto& l : s.links) {
            if (l.target > index) --l.target;
        }
    }
}

}  // namespace orbanel
