#pragma once
#include <cstdint>

#include "tools/audio/EffectScore.h"
#include "tools/audio/Mixer.h"

namespace synth {

// Renders a one-shot effect: layers and instrument notes, an optional room,
// then clean edges and the requested peak.
class EffectRenderer {
 public:
  static Stereo render(const EffectScore& score, std::uint64_t seed);

 private:
  static void renderLayer(const EffectLayer& layer, double start, double freqScale, double ampScale, Stereo& out,
                          std::uint64_t seed);
};

}  // namespace synth
