/*
 * Builds each note from up to eight decaying sine partials plus a short burst of filtered noise
 * for the hammer, and adds it to the output. Per-partial rotation and decay factors are worked out
 * once, so the sample loop needs only multiplications for the partials before the shared envelopes
 * are applied.
 */
#include "tools/audio/Piano.h"

#include <algorithm>
#include <cmath>

#include "tools/audio/Svf.h"

namespace synth {

namespace {
constexpr int kPartials = 8;
constexpr double kStretch = 0.00035;  // string stiffness: upper partials run sharp
constexpr double kRelease = 0.22;     // damper felt
}  // namespace

void Piano::play(const NoteEvent& note, Mono& out, Random& rng) const {
  const double f = midiToHz(note.key);
  const double vel = note.velocity;
  // Higher notes die sooner: 2.4 s at 262 Hz, about 1.5 s an octave up.
  const double tau = std::clamp(2.4 * std::pow(262.0 / f, 0.7), 0.5, 7.0);
  // After six time constants a plain exponential is down to about 0.25 percent, so a longer held
  // note stops there.
  const double seconds = std::min(note.length + kRelease, 6.0 * tau);
  const std::size_t begin = toFrames(note.start);
  const std::size_t frames = toFrames(seconds);

  // Rotating phasors are far cheaper than a sine call per partial per sample.
  double c[kPartials], s[kPartials], rc[kPartials], rs[kPartials];
  float amp[kPartials], fall[kPartials];
  int count = 0;
  for (int k = 1; k <= kPartials; ++k) {
    double fk = f * k * std::sqrt(1.0 + kStretch * k * k);
    // Partials rise with k, so the rest would be too high as well. At 3000 Hz the fourth lands
    // near 12033 Hz and three remain; later loops must stop at count because the other slots stay
    // unset.
    if (fk > 12000.0) break;
    double w = kTwoPi * fk / kSampleRate;
    c[count] = 1.0;
    s[count] = 0.0;
    rc[count] = std::cos(w);
    rs[count] = std::sin(w);
    // Soft touches are darker.
    amp[count] = static_cast<float>(std::pow(k, -1.2 - (1.0 - vel) * 1.0));
    // The eighth partial's time constant is tau / 4.15, so the tone mellows as it rings.
    fall[count] = decayPerSample(tau / (1.0 + 0.45 * (k - 1)));
    ++count;
  }

  Svf thump;
  thump.set(180.0, 0.7);
  const float gain = static_cast<float>(0.5 * vel);
  for (std::size_t i = 0; i < frames; ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    double sum = 0.0;
    for (int p = 0; p < count; ++p) {
      // The new cosine waits in nc because the sine update below still needs the old one.
      double nc = c[p] * rc[p] - s[p] * rs[p];
      s[p] = c[p] * rs[p] + s[p] * rc[p];
      c[p] = nc;
      sum += s[p] * amp[p];
      amp[p] *= fall[p];
    }
    // Two-stage decay: a quick drop after the strike, then the long ring.
    double body = 0.55 + 0.45 * std::exp(-t / (0.18 * tau));
    double attack = t < 0.003 ? t / 0.003 : 1.0;
    double damper = 1.0;
    if (t > note.length) {
      // The squared fade reaches zero kRelease seconds after the note ends, which avoids a click
      // at the cut.
      double r = std::min((t - note.length) / kRelease, 1.0);
      damper = (1.0 - r) * (1.0 - r);
    }
    float hammer = t < 0.02 ? thump.lowpass(rng.bipolar()) * static_cast<float>(std::exp(-t / 0.005)) : 0.0f;
    float v = static_cast<float>(sum * body * attack * damper) * gain + hammer * gain * 0.6f;
    addAt(out, begin + i, v);
  }
}

}  // namespace synth
