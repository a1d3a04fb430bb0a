/*
 * Turns dialog text into numbers with defaults and bounds, and shapes output names.
 */
#include "vantrel/model/sim_dialog_rules.h"

#include "common/model/text_reader.h"

#include <climits>

namespace vantrel {

namespace {

std::optional<int> intOf(const std::string& text) {
    const auto v = corvessa::parseDecimal(text);
    // A value outside int counts as not a number, so a huge typed period falls back to the default
    // instead of wrapping.
    if (!v || *v < INT_MIN || *v > INT_MAX) return std::nullopt;
    return static_cast<int>(*v);
}

}  // namespace

int clockPeriodOf(const std::string& text) {
    return intOf(text).value_or(10);
}

int soundValueOf(const std::string& text) {
    return intOf(text).value_or(1000);
}

std::optional<int> counterStartOf(int type, const std::string& text) {
    const auto v = intOf(text);
    // Type 1 allows 0..9 and any other type 0..15, so "12" is accepted for type 0 but not for type
    // 1.
    if (!v || *v < 0 || *v > (type == 1 ? 9 : 15)) return std::nullopt;
    return v;
}

std::string proposedOutputName(int number) {
    return cutOutputName("Output " + std::to_string(number));
}

std::string cutOutputName(const std::string& name) {
    return name.substr(0, kOutputNameLength);
}

}  // namespace vantrel
