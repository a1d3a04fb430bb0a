#pragma once
// A topic table shaped like the Evaluator's (its section ends, selection page and buttons), with
// short stand-in texts: enough to drive the hint window's paging in tests.

#include "common/model/help_navigator.h"

#include <string>

namespace corvessa::testing {

inline HintTopicTable evaluatorLikeHintTable() {
    HintTopicTable t;
    for (int k = 0; k <= 52; ++k) t.topics[k] = {"", "Topic " + std::to_string(k), std::nullopt};
    t.topics[0] = {"HELPBMP", "Use the NEXT and PREVIOUS buttons to navigate to new help topics.",
                   std::nullopt};
    t.topics[1] = {"INITPIC", "This Boolean Program\rworks with circuits,\requations and tables.",
                   std::nullopt};
    t.topics[20] = {"EQUIN", "\r\r\r\rA Boolean Equation is shown:", Rect{4, 4, 140, 80}};
    t.sectionEnds = {19, 28, 38, 46, 52};
    t.lastTopic = 53;
    t.selectionPage = 99;
    t.sectionButtons = {{"Select Circuit Input Help", 3},
                        {"Select Equation Input Help", 20},
                        {"Select Table Input Help", 29},
                        {"Select MUX Input Help", 39}};
    return t;
}

}  // namespace corvessa::testing
