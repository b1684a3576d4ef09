/*
 * Builds a struck sound by adding sine partials from a voice table, a short burst of filtered
 * noise and a closing fade. The factory functions hold the tables. Before its loop, play turns one
 * into phase steps and decay factors, so no partial needs an exponential per sample.
 */
#include "tools/audio/Bell.h"

#include <algorithm>
#include <cmath>

#include "tools/audio/Svf.h"

namespace synth {

Bell::Voice Bell::church() {
  return {{{1.0, 1.0, 1.0}, {0.5, 0.25, 1.4}, {2.0, 0.4, 0.6}, {2.76, 0.3, 0.4}, {5.4, 0.12, 0.25}}, 2.8, 0.0};
}
Bell::Voice Bell::glockenspiel() {
  return {{{1.0, 1.0, 1.0}, {2.76, 0.35, 0.5}, {5.4, 0.18, 0.3}, {8.93, 0.06, 0.2}}, 1.3, 0.05};
}
Bell::Voice Bell::celesta() {
  return {{{1.0, 1.0, 1.0}, {2.0, 0.22, 0.5}, {3.0, 0.07, 0.35}, {4.0, 0.08, 0.2}}, 1.0, 0.02};
}
Bell::Voice Bell::marimba() { return {{{1.0, 1.0, 1.0}, {3.93, 0.22, 0.25}, {9.9, 0.05, 0.1}}, 0.45, 0.12}; }

void Bell::play(const NoteEvent& note, Mono& out, Random& rng) const {
  const double f = midiToHz(note.key);
  // Higher notes ring shorter: at 1046 Hz the factor is about 0.5^0.4 = 0.76, and the clamp keeps
  // it between 0.5 and 2.
  const double tau = voice_.decay * std::clamp(std::pow(523.0 / f, 0.4), 0.5, 2.0);
  const double release = 0.15;
  // Five time constants leave under 1% of a partial whose life is 1, so a long held note stops
  // there.
  const double seconds = std::min(5.0 * tau, note.length + tau * 3.0) + release;
  const std::size_t begin = toFrames(note.start);
  const std::size_t frames = toFrames(seconds);
  const double cut = seconds - release;

  std::vector<double> step, amp;
  std::vector<float> fall;
  for (const Partial& p : voice_.partials) {
    // Partials above 15 kHz are dropped, well before the 22.05 kHz limit where they would fold
    // back as false tones.
    if (f * p.ratio > 15000.0) continue;
    step.push_back(f * p.ratio / kSampleRate);
    amp.push_back(p.amplitude);
    fall.push_back(decayPerSample(tau * p.life));
  }
  std::vector<double> phase(step.size(), 0.0);
  Svf click;
  click.set(std::min(f * 4.0, 9000.0), 1.0);
  for (std::size_t i = 0; i < frames; ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    double sum = 0.0;
    for (std::size_t p = 0; p < step.size(); ++p) {
      sum += sinTurns(phase[p]) * amp[p];
      phase[p] += step[p];
      amp[p] *= fall[p];
    }
    if (t < 0.02) sum += voice_.malletNoise * click.bandpass(rng.bipolar()) * std::exp(-t / 0.004);
    double env = t < 0.0015 ? t / 0.0015 : 1.0;
    if (t > cut) {
      double r = std::min((t - cut) / release, 1.0);
      env *= (1.0 - r) * (1.0 - r);
    }
    addAt(out, begin + i, static_cast<float>(sum * env * 0.4 * note.velocity));
  }
}

}  // namespace synth
