/*
 * Renders one bass note sample by sample: three harmonics, the upper two weakening as the pluck
 * fades, are summed, saturated, lowpassed, scaled by the envelope and added to the output.
 */
#include "tools/audio/Bass.h"

#include <cmath>

#include "tools/audio/Envelope.h"
#include "tools/audio/Svf.h"

namespace synth {

void Bass::play(const NoteEvent& note, Mono& out, Random& rng) const {
  (void)rng;
  const double f = midiToHz(note.key);
  const Envelope env(0.006, 0.35, 0.6, 0.08);
  const std::size_t begin = toFrames(note.start);
  const std::size_t frames = toFrames(env.end(note.length));
  Svf tone;
  tone.set(1400.0, 0.7);
  double phase = 0.0;
  for (std::size_t i = 0; i < frames; ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    double pluck = std::exp(-t / 0.08);
    double x = sinTurns(phase) + (0.3 + 0.3 * pluck) * sinTurns(2.0 * phase) + 0.15 * pluck * sinTurns(3.0 * phase);
    // tanh(1.3) is about 0.862, so dividing by 0.86 brings x = 1.0 back to about 1.0, while larger
    // peaks level off below 1.17.
    float shaped = softClip(static_cast<float>(1.3 * x)) / 0.86f;
    float v = tone.lowpass(shaped);
    addAt(out, begin + i, static_cast<float>(v * env.level(t, note.length) * 0.4 * note.velocity));
    phase += f / kSampleRate;
  }
}

}  // namespace synth
