#pragma once
#include <string>

#include "tools/audio/Random.h"

namespace synth {

enum class Wave { Sine, Triangle, Saw, Square, Noise };

// Parses "sine", "tri", "saw", "square" or "noise"; throws on anything else.
Wave parseWave(const std::string& name);

// One band-limited oscillator. Saw and square use polyBLEP corrections so
// high notes do not alias into a fizz.
class Oscillator {
 public:
  explicit Oscillator(Wave wave, std::uint64_t noiseSeed = 1, double startPhase = 0.0);

  // Advances one sample at `hz` and returns the value in [-1, 1].
  float next(double hz);

 private:
  Wave wave_;
  double phase_;
  Random noise_;
};

}  // namespace synth
