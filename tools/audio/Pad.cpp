/*
 * Renders a note by summing three detuned saws, passing them through one low-pass whose cutoff
 * drifts slowly, and adding the enveloped result to the output. The random generator supplies the
 * saws' start phases and then the drift's phase, so the order of these draws affects the rendered
 * samples.
 */
#include "tools/audio/Pad.h"

#include <cmath>

#include "tools/audio/Envelope.h"
#include "tools/audio/Oscillator.h"
#include "tools/audio/Svf.h"

namespace synth {

Pad::Voice Pad::warm() { return {}; }

Pad::Voice Pad::strings() { return {0.25, 0.6, 2600.0, 9.0, 0.08}; }

void Pad::play(const NoteEvent& note, Mono& out, Random& rng) const {
  const double f = midiToHz(note.key);
  const Envelope env(voice_.attack, 0.8, 0.85, voice_.release);
  const std::size_t begin = toFrames(note.start);
  const std::size_t frames = toFrames(env.end(note.length));
  Oscillator saws[3] = {Oscillator(Wave::Saw, 1, rng.uniform()), Oscillator(Wave::Saw, 1, rng.uniform()),
                        Oscillator(Wave::Saw, 1, rng.uniform())};
  const double spread[3] = {-voice_.detuneCents, 0.0, voice_.detuneCents};
  double ratio[3];
  // There are 1200 cents to an octave: 7 cents gives a ratio of about 1.004.
  for (int k = 0; k < 3; ++k) ratio[k] = std::pow(2.0, spread[k] / 1200.0);
  Svf filter;
  const double lfoPhase = rng.uniform();
  // Softer notes are darker: a 1100 Hz voice at velocity 0.5 starts from 880 Hz.
  const double cutoff = voice_.cutoff * (0.6 + 0.4 * note.velocity);
  for (std::size_t i = 0; i < frames; ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    // Coefficients are refreshed every 32 samples to save a tangent per sample; i = 0 is included,
    // so the filter is set before its first use.
    if (i % 32 == 0) filter.set(cutoff * (1.0 + 0.25 * std::sin(kTwoPi * (0.15 * t + lfoPhase))), 0.8);
    double vib = voice_.vibrato > 0.0 ? std::pow(2.0, voice_.vibrato * std::sin(kTwoPi * 5.0 * t) / 12.0) : 1.0;
    float sum = 0.0f;
    for (int k = 0; k < 3; ++k) sum += saws[k].next(f * ratio[k] * vib);
    float v = filter.lowpass(sum * 0.33f);
    addAt(out, begin + i, static_cast<float>(v * env.level(t, note.length) * 0.35 * note.velocity));
  }
}

}  // namespace synth
