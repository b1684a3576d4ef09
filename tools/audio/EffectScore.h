#pragma once
#include <string>
#include <vector>

#include "tools/audio/Instrument.h"
#include "tools/audio/Mixer.h"
#include "tools/audio/Oscillator.h"
#include "tools/audio/ScoreReader.h"

namespace synth {

// A value that moves over a layer's life: "800>200>400" runs through the
// points evenly; pitches and cutoffs move on a log scale, levels linearly.
struct Curve {
  std::vector<double> points;
  bool logarithmic = false;

  static Curve parse(const std::string& text, bool logarithmic);
  bool empty() const { return points.empty(); }
  double at(double u) const;  // u in 0..1
};

// One synthesised sound of an effect: an oscillator or noise, shaped and
// filtered, optionally repeated or scattered at random.
struct EffectLayer {
  double start = 0.0, duration = 0.2;  // seconds
  Wave wave = Wave::Sine;
  Curve freq, amp, lowpass, highpass, bandpass, fmIndex;
  double q = 1.0;
  double attack = 0.002, decay = 0.0, release = 0.01;  // seconds; decay is a time constant, 0 = none
  double shape = 1.0;                                  // curve time exponent
  double fmRatio = 0.0;
  double vibRate = 0.0, vibDepth = 0.0;  // Hz, semitones
  double pan = 0.0;
  double drive = 0.0;
  int repeat = 1;
  double every = 0.1;
  int scatter = 0;  // random copies spread over `span` seconds
  double span = 0.0;
  double freqJitter = 0.0, ampJitter = 0.0;  // random spread, fractions
};

struct EffectNote {
  std::string instrument;
  NoteEvent note;
  double pan = 0.0;
};

struct EffectScore {
  double length = 0.5;  // seconds
  int channels = 1;
  double peakDb = -3.0;
  double wet = 0.0;  // room level
  RoomSettings room;
  std::vector<EffectLayer> layers;
  std::vector<EffectNote> notes;

  static EffectScore parse(const std::vector<ScoreLine>& lines);
};

}  // namespace synth
