/*
 * Synthesises percussion from a table of settings, one row per key. Score names go through lane to
 * a key, and play uses that key to find the row, then mixes a gliding tone and a filtered noise
 * burst from it frame by frame. Velocity changes both loudness and the brightness of the noise.
 * The note's own length is not used: the row decides how long the sound lasts.
 */
#include "tools/audio/Drums.h"

#include <cmath>
#include <map>

#include "tools/audio/Svf.h"

namespace synth {

namespace {
enum class NoiseShape { None, Low, Band, High };

// Every kit piece is a pitched thump plus a filtered noise burst.
struct Hit {
  // The pitch glides from toneStart to toneEnd in Hz, with toneSweep and toneDecay as time
  // constants in seconds. A level of 0 skips the tone altogether.
  double toneStart = 0, toneEnd = 0, toneSweep = 0.02, toneDecay = 0.1, toneLevel = 0;
  NoiseShape shape = NoiseShape::None;
  // The attack is a linear rise in seconds, the decay a time constant that applies to the last
  // burst.
  double noiseHz = 1000, noiseQ = 0.7, noiseAttack = 0.0005, noiseDecay = 0.05, noiseLevel = 0;
  int bursts = 1;       // hand claps and jingles smear a few onsets
  bool metal = false;   // add inharmonic partials (gong, cymbal)
  double length = 0.5;  // seconds rendered
};

// Rows are filled by position, so a field added to or moved within Hit shifts the meaning of every
// number after it.
const std::map<int, Hit>& kit() {
  using N = NoiseShape;
  static const std::map<int, Hit> pieces = {
      {35, {110, 62, 0.04, 0.45, 1.0, N::Low, 600, 0.7, 0.001, 0.08, 0.35, 1, false, 1.4}},
      {36, {130, 52, 0.025, 0.22, 1.0, N::Low, 2000, 0.7, 0.0005, 0.006, 0.15, 1, false, 0.7}},
      {37, {1700, 1700, 0.02, 0.012, 0.45, N::Band, 3000, 2.0, 0.0005, 0.008, 0.5, 1, false, 0.12}},
      {38, {200, 175, 0.02, 0.05, 0.45, N::Band, 2800, 0.6, 0.0005, 0.13, 0.7, 1, false, 0.5}},
      {39, {0, 0, 0.02, 0.1, 0, N::Band, 1400, 1.0, 0.0008, 0.08, 0.9, 3, false, 0.4}},
      {40, {0, 0, 0.02, 0.1, 0, N::Band, 4500, 0.6, 0.012, 0.12, 0.5, 1, false, 0.4}},
      {42, {0, 0, 0.02, 0.1, 0, N::High, 7500, 0.7, 0.0005, 0.025, 0.4, 1, false, 0.15}},
      {45, {150, 105, 0.05, 0.3, 0.9, N::Low, 1200, 0.7, 0.0005, 0.02, 0.2, 1, false, 1.0}},
      {46, {0, 0, 0.02, 0.1, 0, N::High, 7000, 0.7, 0.001, 0.22, 0.35, 1, false, 0.9}},
      {48, {230, 170, 0.05, 0.25, 0.9, N::Low, 1500, 0.7, 0.0005, 0.02, 0.2, 1, false, 0.9}},
      {49, {0, 0, 0.02, 0.1, 0, N::High, 4500, 0.7, 0.001, 0.9, 0.4, 1, false, 3.2}},
      {52, {240, 226, 0.3, 1.6, 0.7, N::Band, 900, 1.0, 0.002, 0.1, 0.1, 1, true, 5.0}},
      {54, {0, 0, 0.02, 0.1, 0, N::High, 9000, 0.7, 0.0005, 0.05, 0.45, 2, false, 0.3}},
      {57, {620, 600, 0.1, 0.4, 0.25, N::Band, 5200, 0.8, 0.001, 0.35, 0.6, 1, true, 1.6}},
      {70, {0, 0, 0.02, 0.1, 0, N::Band, 6500, 1.0, 0.018, 0.04, 0.45, 1, false, 0.2}},
      {76, {1250, 1250, 0.02, 0.035, 0.7, N::Band, 2500, 3.0, 0.0005, 0.005, 0.3, 1, false, 0.25}},
      {77, {850, 850, 0.02, 0.045, 0.7, N::Band, 1800, 3.0, 0.0005, 0.005, 0.3, 1, false, 0.3}},
  };
  return pieces;
}

// The first ratio is the plain tone itself, which is why the loop in play starts at index 1.
constexpr double kMetalRatios[] = {1.0, 1.47, 2.09, 2.56, 3.14, 4.03};

// Restarts the envelope every 11 ms until the last burst, which then rings out. With 3 bursts, t =
// 0.015 falls in burst 1 at local time 0.004 with the short 4 ms decay; from 0.022 on, noiseDecay
// takes over.
double burstEnvelope(const Hit& h, double t) {
  constexpr double kGap = 0.011;
  int burst = static_cast<int>(t / kGap);
  double local = burst < h.bursts - 1 ? t - burst * kGap : t - (h.bursts - 1) * kGap;
  if (local < 0.0) return 0.0;
  double rise = local < h.noiseAttack ? local / h.noiseAttack : 1.0;
  double decay = burst < h.bursts - 1 ? 0.004 : h.noiseDecay;
  return rise * std::exp(-local / decay);
}
}  // namespace

int Drums::lane(const std::string& name) {
  static const std::map<std::string, int> lanes = {
      {"drum", 35}, {"kick", 36},   {"rim", 37},    {"snare", 38}, {"clap", 39},   {"brush", 40},
      {"hat", 42},  {"tomlo", 45},  {"ohat", 46},   {"tomhi", 48}, {"crash", 49},  {"gong", 52},
      {"tamb", 54}, {"cymbal", 57}, {"shaker", 70}, {"block", 76}, {"blocklo", 77}};
  auto it = lanes.find(name);
  return it == lanes.end() ? -1 : it->second;
}

void Drums::play(const NoteEvent& note, Mono& out, Random& rng) const {
  // Rounds to the nearest key. A key without a row, including the -1 that lane returns for unknown
  // names, plays nothing.
  auto it = kit().find(static_cast<int>(std::lround(note.key)));
  if (it == kit().end()) return;
  const Hit& h = it->second;
  const std::size_t begin = toFrames(note.start);
  const std::size_t frames = toFrames(h.length);
  const double vel = note.velocity;
  Svf filter;
  // Harder hits sound brighter: the cutoff runs from 0.85 of noiseHz at velocity 0 to 1.15 at
  // velocity 1.
  filter.set(h.noiseHz * (0.85 + 0.3 * vel), h.noiseQ);
  double phase = 0.0;
  // The last 15% fades linearly: a 5 s gong starts fading at 4.25 s and is at half gain at 4.625
  // s.
  const double fadeStart = h.length * 0.85;
  for (std::size_t i = 0; i < frames; ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    double sum = 0.0;
    if (h.toneLevel > 0.0) {
      // For the kick, 130 Hz falls towards 52 Hz and is near 81 Hz after 25 ms. Summing the steps
      // into phase keeps the wave continuous while the pitch moves.
      double f = h.toneEnd + (h.toneStart - h.toneEnd) * std::exp(-t / h.toneSweep);
      double tone = sinTurns(phase);
      if (h.metal) {
        // The phase must keep counting past 1: wrapping it would make these partials jump, as
        // their ratios are not whole numbers.
        for (int k = 1; k < 6; ++k) tone += sinTurns(phase * kMetalRatios[k]) * 0.5 / k;
      }
      double rise = t < 0.001 ? t / 0.001 : 1.0;
      sum += tone * rise * std::exp(-t / h.toneDecay) * h.toneLevel;
      phase += f / kSampleRate;
    }
    if (h.shape != NoiseShape::None) {
      auto o = filter.process(rng.bipolar());
      double n = h.shape == NoiseShape::Low ? o.low : h.shape == NoiseShape::Band ? o.band : o.high;
      sum += n * burstEnvelope(h, t) * h.noiseLevel;
    }
    // Long rings are cut with a fade so nothing ends on a step.
    if (t > fadeStart) sum *= 1.0 - (t - fadeStart) / (h.length - fadeStart);
    addAt(out, begin + i, static_cast<float>(sum * 0.5 * vel));
  }
}

}  // namespace synth
