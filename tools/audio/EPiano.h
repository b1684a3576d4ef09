#pragma once
#include "tools/audio/Instrument.h"

namespace synth {

// Electric piano from two-operator FM: a bright bark at the strike that mellows
// into an almost pure tone, plus a faint metallic tine.
class EPiano : public Instrument {
 public:
  void play(const NoteEvent& note, Mono& out, Random& rng) const override;
};

}  // namespace synth
