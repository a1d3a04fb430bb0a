#pragma once
// How the simulator's small dialogs read what was typed: the clock period, the sound device's
// numbers, the counter's starting value, and an output name.

#include <optional>
#include <string>

namespace vantrel {

inline constexpr const char* kClockQueryCaption = "Set Clock Delay Value";
inline constexpr const char* kClockQueryPrompt = "Period of Clock =";
inline constexpr const char* kOutputQueryCaption = "Enter Output Name";
inline constexpr const char* kOutputQueryPrompt = "Name =";
inline constexpr const char* kCounterStartError =
    "Error: Starting Value is NOT valid!\r(Should be 0 to 9, or 0 to 15).";

inline constexpr std::size_t kOutputNameLength = 10;
inline constexpr std::size_t kTextLength = 100;

// A clock period typed: text that is not a number gives 10.
int clockPeriodOf(const std::string& text);
// A sound frequency or duration typed: text that is not a number gives 1000.
int soundValueOf(const std::string& text);
// The counter's starting value: 0..15 for HEX (type 0), 0..9 for DEC (type 1); nothing when the
// text is not such a number.
std::optional<int> counterStartOf(int type, const std::string& text);
// "Output " and the number.
std::string proposedOutputName(int number);
// A name cut to its first 10 characters.
std::string cutOutputName(const std::string& name);

}  // namespace vantrel
