#pragma once
// Small shared helpers for the offline synthesiser: units and a cheap sine.

#include <cmath>
#include <cstddef>
#include <vector>

namespace synth {

inline constexpr int kSampleRate = 44100;
inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kTwoPi = 2.0 * kPi;

using Mono = std::vector<float>;

inline double midiToHz(double key) { return 440.0 * std::pow(2.0, (key - 69.0) / 12.0); }
inline double dbToGain(double db) { return std::pow(10.0, db / 20.0); }
inline double gainToDb(double g) { return g > 1e-12 ? 20.0 * std::log10(g) : -240.0; }
inline std::size_t toFrames(double seconds) {
  return seconds <= 0.0 ? 0 : static_cast<std::size_t>(seconds * kSampleRate + 0.5);
}

// Sine of a phase given in turns (0..1 is one cycle). A table keeps the many
// partials of piano and bell notes affordable.
float sinTurns(double turns);

// Time constant (in samples) to multiplier: exp(-1/(tau*rate)).
inline float decayPerSample(double tauSeconds) {
  return tauSeconds <= 0.0 ? 0.0f : static_cast<float>(std::exp(-1.0 / (tauSeconds * kSampleRate)));
}

// Soft saturation that stays linear for small signals.
inline float softClip(float x) { return std::tanh(x); }

// Adds `value` at `index` if the index lies inside the buffer.
inline void addAt(Mono& out, std::size_t index, float value) {
  if (index < out.size()) out[index] += value;
}

}  // namespace synth
