#pragma once
#include "tools/audio/Instrument.h"

namespace synth {

// Detuned saws through a slowly breathing low-pass: the soft bed under chords.
class Pad : public Instrument {
 public:
  struct Voice {
    double attack = 0.7;       // seconds
    double release = 1.4;      // seconds
    double cutoff = 1100.0;    // Hz at full velocity
    double detuneCents = 7.0;  // spread of the three saws
    double vibrato = 0.0;      // semitones
  };
  static Voice warm();
  static Voice strings();

  explicit Pad(Voice voice) : voice_(voice) {}
  void play(const NoteEvent& note, Mono& out, Random& rng) const override;

 private:
  Voice voice_;
};

}  // namespace synth
