#pragma once
// The Evaluator's hint topics: 0..52 in five sections (circuit, equation, truth table, multiplexer,
// tracer) and the selection page 99 with a button per section.

#include "common/model/help_navigator.h"

namespace pelicor {

corvessa::HintTopicTable pelicorHintTopics();

// The topic each window points the hint window at when it opens (it passes the next one).
inline constexpr int kCircuitHintTopic = 3;
inline constexpr int kEquationHintTopic = 20;
inline constexpr int kTruthTableHintTopic = 29;
inline constexpr int kMultiplexerHintTopic = 39;
inline constexpr int kTracerHintTopic = 47;

// The first topic of each input section shows a wide picture across the top of the window, above
// its text, which starts after four empty lines (four lines of the 16-pixel text are 72 pixels).
inline constexpr corvessa::Rect kHintWidePicturePlace{4, 3, corvessa::kHintWidth - 4, 71};

}  // namespace pelicor
