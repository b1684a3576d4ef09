#pragma once
#include "tools/audio/Instrument.h"

namespace synth {

// Plucked string (Karplus-Strong) voiced like a moon lute: a bright, nasal
// twang that fades within a second or two.
class Pluck : public Instrument {
 public:
  void play(const NoteEvent& note, Mono& out, Random& rng) const override;
};

}  // namespace synth
