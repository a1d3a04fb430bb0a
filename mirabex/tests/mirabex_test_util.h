#pragma once
// Tables, walks and files shared by the tutor's model tests.

#include "mirabex/model/kmap_tutor.h"
#include "mirabex/model/qm_tutor.h"
#include "mirabex/model/tutor_values.h"

#include <fstream>
#include <initializer_list>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace mirabex::testing {

// Values with 1 at the given rows and fill elsewhere.
inline TutorValues rows(std::initializer_list<int> ones, std::uint8_t fill = kLow) {
    TutorValues v{};
    v.fill(fill);
    for (int r : ones) v[static_cast<std::size_t>(r)] = kHigh;
    return v;
}

inline TutorValues codes(const std::string& sixteen) {
    TutorValues v{};
    valuesFromCodes(sixteen, v);
    return v;
}

// A caption or message with its line breaks shown as "|".
inline std::string oneLine(std::string s) {
    for (char& c : s)
        if (c == '\r') c = '|';
    return s;
}

// Every screen of a demonstration from the first "Next" to the last: the step, the hint text and
// the screen's messages. A hint text the same as the screen before is left out and a set of
// messages shown before is named in one line, so that long runs of comparisons stay readable.
template <class Tutor>
std::string walkText(Tutor& t, int maxPresses = 5000) {
    std::ostringstream out;
    std::string lastCaption;
    std::set<std::vector<std::string>> seenMessages;
    const auto record = [&] {
        const auto& f = t.frame();
        std::ostringstream head;
        head << "step " << f.step;
        if (t.step() != f.step) head << " (then " << t.step() << ")";
        if (f.circuit) head << " circuit " << f.circuitStep;
        if constexpr (requires { f.newLoop; }) {
            if (f.newLoop > 0) head << " loop " << f.newLoop;
        }
        if constexpr (requires { f.comparison; }) {
            if (f.comparison >= 0) {
                const auto& c = t.work().comparisons[static_cast<std::size_t>(f.comparison)];
                const auto& column = t.work().columns[static_cast<std::size_t>(c.column)];
                head << " [" << column[static_cast<std::size_t>(c.first)].term.text() << " with "
                     << column[static_cast<std::size_t>(c.second)].term.text() << "]";
            }
        }
        const std::string caption = oneLine(t.caption());
        const bool sameCaption = caption == lastCaption;
        const bool seen = !f.messages.empty() && seenMessages.count(f.messages) > 0;
        out << head.str();
        if (!sameCaption) out << ": " << caption;
        // A set of messages met before is named by its line that tells the sets apart.
        if (seen)
            out << " (as before: " << f.messages[std::min<std::size_t>(3, f.messages.size() - 1)] << ")";
        out << "\n";
        if (!seen)
            for (const auto& m : f.messages) out << "    " << m << "\n";
        lastCaption = caption;
        seenMessages.insert(f.messages);
    };
    record();
    for (int presses = 0; t.nextEnabled() && presses < maxPresses; ++presses) {
        t.NextScreen();
        record();
    }
    return out.str();
}

inline std::string goldenPath(const std::string& name) {
    return std::string(CORVESSA_SOURCE_DIR) + "/mirabex/tests/golden/" + name;
}

inline std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace mirabex::testing
