/*
 * Builds a complete WAVE file in a string: little-endian header fields from put16 and put32, then
 * one unsigned 8-bit sample per step of a sine at the given frequency.
 */
#include "vantrel/model/wave_tone.h"

#include <cmath>
#include <cstdint>
#include <numbers>

namespace vantrel {

namespace {

// The low byte goes first, as RIFF fields are little-endian.
void put16(std::string& s, unsigned v) {
    s += static_cast<char>(v & 0xFF);
    s += static_cast<char>((v >> 8) & 0xFF);
}

void put32(std::string& s, std::uint32_t v) {
    put16(s, v & 0xFFFF);
    put16(s, v >> 16);
}

}  // namespace

// The product is formed in long long so a long duration cannot overflow int; 500 ms gives 5512
// samples, the half sample truncated.
int toneSamples(int durationMs) {
    const long long n = static_cast<long long>(durationMs) * kToneRate / 1000;
    return n < 0 ? 0 : static_cast<int>(n);
}

std::string makeTone(int frequency, int durationMs) {
    const int n = toneSamples(durationMs);
    std::string s;
    s.reserve(static_cast<std::size_t>(n) + 46);
    s += "RIFF";
    // "WAVE" (4) plus the format chunk (8 + 18) plus the data chunk's header (8) plus n samples: n
    // + 38, in a file of n + 46 bytes.
    put32(s, static_cast<std::uint32_t>(n) + 38);
    s += "WAVEfmt ";
    put32(s, 18);
    put16(s, 1);          // PCM
    put16(s, 1);          // one channel
    put32(s, kToneRate);  // samples per second
    put32(s, kToneRate);  // bytes per second
    put16(s, 1);          // block align
    put16(s, 8);          // bits per sample
    put16(s, 0);          // no extra format bytes
    s += "data";
    put32(s, static_cast<std::uint32_t>(n));
    for (int k = 0; k < n; ++k) {
        const double x = 2.0 * std::numbers::pi * frequency * k / kToneRate;
        // Samples run from 0 to 254 with 127 at each zero crossing.
        const int sample = static_cast<int>(std::trunc(std::sin(x) * 127.0)) + 127;
        s += static_cast<char>(static_cast<std::uint8_t>(sample));
    }
    return s;
}

}  // namespace vantrel
