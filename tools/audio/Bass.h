#pragma once
#include "tools/audio/Instrument.h"

namespace synth {

// Round finger bass: a sine body, a short bright pluck and gentle saturation.
class Bass : public Instrument {
 public:
  void play(const NoteEvent& note, Mono& out, Random& rng) const override;
};

}  // namespace synth
