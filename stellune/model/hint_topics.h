#pragma once
// The workspace's hint topics 0..9 (pictures and texts) for the hint window.

#include "common/model/help_navigator.h"

namespace stellune {

corvessa::HintTopicTable stelluneHintTopics();

}  // namespace stellune
