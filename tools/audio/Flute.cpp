/*
 * Renders one note from three sine partials plus filtered noise, and adds it to the track buffer
 * under an envelope.
 */
#include "tools/audio/Flute.h"

#include <algorithm>
#include <cmath>

#include "tools/audio/Envelope.h"
#include "tools/audio/Svf.h"

namespace synth {

void Flute::play(const NoteEvent& note, Mono& out, Random& rng) const {
  const double f = midiToHz(note.key);
  const Envelope env(0.06, 0.25, 0.8, 0.14);
  const std::size_t begin = toFrames(note.start);
  const std::size_t frames = toFrames(env.end(note.length));
  Svf breath;
  // Tuned an octave above the note, so the breath colour follows the pitch.
  breath.set(f * 2.0, 1.2);
  Svf chiff;
  chiff.set(3500.0, 0.8);
  const double vibRate = 5.0 + 0.4 * rng.uniform();
  double phase = 0.0;
  for (std::size_t i = 0; i < frames; ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    // Vibrato grows between 0.25 s and 0.65 s, so shorter notes stay plain.
    double bloom = std::clamp((t - 0.25) / 0.4, 0.0, 1.0);
    double semis = 0.16 * bloom * std::sin(kTwoPi * vibRate * t);
    // Adding up phase keeps the wave continuous while the frequency moves; the partials share it
    // and stay locked together.
    phase += f * std::pow(2.0, semis / 12.0) / kSampleRate;
    double tone = sinTurns(phase) + 0.2 * sinTurns(2.0 * phase) + 0.05 * sinTurns(3.0 * phase);
    float noise = rng.bipolar();
    // The chiff fades with a 30 ms time constant, leaving the steady breath.
    double air = 0.1 * breath.bandpass(noise) + 0.25 * chiff.bandpass(noise) * std::exp(-t / 0.03);
    double level = env.level(t, note.length) * (1.0 + 0.04 * bloom * std::sin(kTwoPi * vibRate * t));
    addAt(out, begin + i, static_cast<float>((tone + air) * level * 0.3 * note.velocity));
  }
}

}  // namespace synth
