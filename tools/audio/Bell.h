#pragma once
#include <vector>

#include "tools/audio/Instrument.h"

namespace synth {

// Struck metal or wood: a few inharmonic partials, each with its own decay.
class Bell : public Instrument {
 public:
  struct Partial {
    double ratio;      // to the note's pitch
    double amplitude;  // relative
    double life;       // share of the voice's decay time
  };
  struct Voice {
    std::vector<Partial> partials;
    double decay;        // seconds (time constant) at C5
    double malletNoise;  // strength of the click of the strike
  };
  static Voice church();
  static Voice glockenspiel();
  static Voice celesta();
  static Voice marimba();

  explicit Bell(Voice voice) : voice_(std::move(voice)) {}
  void play(const NoteEvent& note, Mono& out, Random& rng) const override;

 private:
  Voice voice_;
};

}  // namespace synth
