#include "tools/audio/Pluck.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/audio/Svf.h"

namespace synth {

namespace {
constexpr double kDamp = 0.12;  // fingertip on the string after the note
}

void Pluck::play(const NoteEvent& note, Mono& out, Random& rng) const {
  const double f = midiToHz(note.key);
  const double t60 = std::clamp(1.6 * std::pow(220.0 / f, 0.5), 0.5, 3.0);
  const double ring = std::min(note.length + 0.15, t60);
  const std::size_t begin = toFrames(note.start);
  const std::size_t frames = toFrames(ring + kDamp);

  // Loop delay = whole samples + half a sample (averaging filter) + allpass fraction.
  const double period = static_cast<double>(kSampleRate) / f;
  const int whole = std::max(2, static_cast<int>(std::floor(period - 0.6)));
  const double frac = period - 0.5 - whole;
  const double ap = (1.0 - frac) / (1.0 + frac);
  const double loss = std::pow(10.0, -3.0 / (t60 * f));

  // The pluck: noise, darker for soft notes, with a comb for the pick position.
  std::vector<double> line(whole, 0.0);
  double lp = 0.0;
  const double bright = 0.2 + 0.4 * note.velocity;
  for (int i = 0; i < whole; ++i) {
    lp += bright * (rng.bipolar() - lp);
    line[i] = lp;
  }
  const int pick = std::max(1, whole / 7);
  for (int i = whole - 1; i >= pick; --i) line[i] -= line[i - pick];
  double mean = 0.0;
  for (double v : line) mean += v;
  mean /= whole;
  for (double& v : line) v -= mean;  // a DC offset would ring forever in the loop

  Svf body;
  body.set(420.0, 1.8);
  double prev = 0.0, apState = 0.0;
  int pos = 0;
  const float gain = static_cast<float>(0.6 * note.velocity);
  for (std::size_t i = 0; i < frames; ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    double x = line[pos];
    double avg = 0.5 * (x + prev);
    prev = x;
    double y = ap * avg + apState;  // first-order allpass tunes the fraction
    apState = avg - ap * y;
    line[pos] = y * loss;
    pos = (pos + 1) % whole;

    double env = t < 0.001 ? t / 0.001 : 1.0;
    if (t > ring) {
      double r = std::min((t - ring) / kDamp, 1.0);
      env *= (1.0 - r) * (1.0 - r);
    }
    float v = static_cast<float>(x);
    v += 0.35f * body.bandpass(v);
    addAt(out, begin + i, v * static_cast<float>(env) * gain);
  }
}

}  // namespace synth
