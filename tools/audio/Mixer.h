#pragma once
#include "tools/audio/Delay.h"
#include "tools/audio/Dsp.h"
#include "tools/audio/Reverb.h"

namespace synth {

struct Stereo {
  Mono left;
  Mono right;
  std::size_t frames() const { return left.size(); }
};

// How one track sits in the mix.
struct TrackMix {
  double volume = 0.5;  // linear gain
  double pan = 0.0;     // -1 left .. +1 right
  double reverb = 0.2;  // send level
  double delay = 0.0;   // send level
};

struct RoomSettings {
  double size = 0.7;   // 0..1
  double damp = 0.5;   // 0..1
  double level = 1.0;  // return level
};

struct EchoSettings {
  double seconds = 0.375;
  double feedback = 0.3;
  double level = 1.0;
};

// Sums panned tracks and feeds the shared room and echo.
class Mixer {
 public:
  Mixer(std::size_t frames, RoomSettings room, EchoSettings echo);
  void add(const Mono& track, const TrackMix& mix);
  Stereo finish();

 private:
  Stereo dry_, roomSend_, echoSend_;
  RoomSettings room_;
  EchoSettings echo_;
};

}  // namespace synth
