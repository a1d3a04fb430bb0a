#pragma once
// The sound device's tone: an in-memory RIFF WAVE sound, 8-bit mono PCM at 11025 samples per
// second, one sine wave of the device's frequency for its duration.

#include <string>

namespace vantrel {

inline constexpr int kToneRate = 11025;

// The sample count of a tone of duration ms (duration * 11025 div 1000; none for a negative one).
int toneSamples(int durationMs);
// The whole wave: the RIFF header with an 18-byte format chunk, then the data chunk.
std::string makeTone(int frequency, int durationMs);

}  // namespace vantrel
