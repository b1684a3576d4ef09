#pragma once
#include "tools/audio/Instrument.h"

namespace synth {

// Bowed two-string fiddle: a saw through two body formants, each note scooping
// up into pitch and singing with a slow, wide vibrato.
class Erhu : public Instrument {
 public:
  void play(const NoteEvent& note, Mono& out, Random& rng) const override;
};

}  // namespace synth
