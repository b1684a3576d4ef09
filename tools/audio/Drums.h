#pragma once
#include "tools/audio/Instrument.h"

namespace synth {

// Light percussion kit. The note's key picks the sound, General MIDI style
// (36 kick, 38 snare, 42 closed hat...); see DrumKit::lane for score names.
class Drums : public Instrument {
 public:
  // Score lane name ("kick", "shaker"...) to key; -1 when unknown.
  static int lane(const std::string& name);
  void play(const NoteEvent& note, Mono& out, Random& rng) const override;
};

}  // namespace synth
