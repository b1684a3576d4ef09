#pragma once
#include <memory>
#include <string>

#include "tools/audio/Dsp.h"
#include "tools/audio/Random.h"

namespace synth {

// One note as the score asks for it. Times in seconds from the clip start.
struct NoteEvent {
  double start = 0.0;
  double length = 0.5;  // key held this long
  double key = 60.0;    // MIDI key number; drums read it as the drum sound
  float velocity = 0.8f;
};

// A sound source. Notes are rendered one at a time into a mono track buffer,
// which keeps every instrument a plain function of its note.
class Instrument {
 public:
  virtual ~Instrument() = default;
  virtual void play(const NoteEvent& note, Mono& out, Random& rng) const = 0;

  // Names as the scores write them: piano, epiano, pluck, flute, pad, bass,
  // bell, glock, celesta, marimba, erhu, drums. Throws on an unknown name.
  static std::unique_ptr<Instrument> create(const std::string& name);
};

}  // namespace synth
