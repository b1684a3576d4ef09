/*
 * Renders one note by sending a saw through two band filters and a lowpass, adding a little
 * filtered noise, and summing the result into the track buffer under an envelope.
 */
#include "tools/audio/Erhu.h"

#include <algorithm>
#include <cmath>

#include "tools/audio/Envelope.h"
#include "tools/audio/Oscillator.h"
#include "tools/audio/Svf.h"

namespace synth {

void Erhu::play(const NoteEvent& note, Mono& out, Random& rng) const {
  const double f = midiToHz(note.key);
  const Envelope env(0.08, 0.3, 0.85, 0.16);
  const std::size_t begin = toFrames(note.start);
  // Covers the release too: the note sounds 0.16 s past its held length.
  const std::size_t frames = toFrames(env.end(note.length));
  Oscillator saw(Wave::Saw, 1, rng.uniform());
  Svf low, high, top, bow;
  low.set(850.0, 2.0);
  high.set(2300.0, 3.0);
  top.set(4200.0, 0.7);
  bow.set(3000.0, 1.0);
  for (std::size_t i = 0; i < frames; ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    // Starts 0.45 semitone flat and closes in with a 45 ms time constant.
    double scoop = -0.45 * std::exp(-t / 0.045);
    // Vibrato is absent up to 0.15 s and reaches full depth at 0.5 s.
    double bloom = std::clamp((t - 0.15) / 0.35, 0.0, 1.0);
    double semis = scoop + 0.28 * bloom * std::sin(kTwoPi * 5.6 * t);
    float x = saw.next(f * std::pow(2.0, semis / 12.0));
    float body = low.bandpass(x) + 0.55f * high.bandpass(x) + 0.15f * x;
    float v = top.lowpass(body) + 0.03f * bow.bandpass(rng.bipolar());
    addAt(out, begin + i, static_cast<float>(v * env.level(t, note.length) * 0.35 * note.velocity));
  }
}

}  // namespace synth
