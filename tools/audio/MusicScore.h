#pragma once
#include <string>
#include <vector>

#include "tools/audio/Instrument.h"
#include "tools/audio/Mixer.h"

namespace synth {

struct MusicTrack {
  std::string name;
  std::string instrument;
  TrackMix mix;
  std::vector<NoteEvent> notes;  // seconds from the loop start
};

// A looping piece, with every pattern already spelled out as notes.
struct MusicScore {
  double tempo = 90.0;      // beats per minute
  int meter = 4;            // beats per bar
  int bars = 16;            // loop length
  double tail = 8.0;        // seconds rendered past the loop end and folded back
  double loudness = -18.0;  // target RMS, dBFS
  RoomSettings room;
  EchoSettings echo;
  std::vector<MusicTrack> tracks;

  double beatSeconds() const { return 60.0 / tempo; }
  double loopSeconds() const { return beatSeconds() * meter * bars; }
};

}  // namespace synth
