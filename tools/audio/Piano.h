#pragma once
#include "tools/audio/Instrument.h"

namespace synth {

// Soft upright piano: a handful of slightly stretched partials, the upper ones
// dying first, with a felt-hammer thump at the start.
class Piano : public Instrument {
 public:
  void play(const NoteEvent& note, Mono& out, Random& rng) const override;
};

}  // namespace synth
