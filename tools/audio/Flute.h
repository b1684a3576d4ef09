#pragma once
#include "tools/audio/Instrument.h"

namespace synth {

// Breathy bamboo-style flute: near-sine tone, a puff of air at the onset and a
// vibrato that only blooms on held notes.
class Flute : public Instrument {
 public:
  void play(const NoteEvent& note, Mono& out, Random& rng) const override;
};

}  // namespace synth
