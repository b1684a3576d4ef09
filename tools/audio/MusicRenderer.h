#pragma once
#include <cstdint>

#include "tools/audio/Mixer.h"
#include "tools/audio/MusicScore.h"

namespace synth {

// Plays every track of a score, mixes them and returns a seamless loop.
class MusicRenderer {
 public:
  static constexpr double kCeilingDb = -2.0;  // leaves room for the encoder's overshoot
  static Stereo render(const MusicScore& score, std::uint64_t seed);
};

}  // namespace synth
