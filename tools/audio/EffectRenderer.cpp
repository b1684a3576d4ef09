/*
 * Renders an effect score into one stereo buffer. Layers and instrument notes are each made in
 * mono, panned and added to the dry mix; then come the room, the optional fold to mono and the
 * mastering steps, in that order. One random generator runs through all layers and then the notes,
 * so adding a layer or a repeat changes the random values of everything after it.
 */
#include "tools/audio/EffectRenderer.h"

#include <cmath>

#include "tools/audio/Master.h"
#include "tools/audio/Reverb.h"
#include "tools/audio/Svf.h"

namespace synth {

namespace {
// Equal-power panning scaled so that the centre has gain 1: pan 0 gives 1 and 1, pan -1 gives
// about 1.41 and 0.
void panInto(const Mono& mono, double pan, Stereo& out) {
  double angle = (pan + 1.0) * kPi / 4.0;
  float gl = static_cast<float>(std::cos(angle) * std::sqrt(2.0));
  float gr = static_cast<float>(std::sin(angle) * std::sqrt(2.0));
  for (std::size_t i = 0; i < mono.size() && i < out.frames(); ++i) {
    out.left[i] += mono[i] * gl;
    out.right[i] += mono[i] * gr;
  }
}
}  // namespace

void EffectRenderer::renderLayer(const EffectLayer& l, double start, double freqScale, double ampScale, Stereo& out,
                                 std::uint64_t seed) {
  const std::size_t begin = toFrames(start);
  const std::size_t frames = toFrames(l.duration);
  Mono mono(out.frames(), 0.0f);
  Oscillator osc(l.wave, seed);
  Oscillator mod(Wave::Sine);
  Svf lp, hp, bp;
  // Dividing by tanh(drive) keeps an input of 1 at 1, so more drive adds distortion without
  // raising full-scale peaks.
  const double driveNorm = l.drive > 0.0 ? std::tanh(l.drive) : 1.0;
  for (std::size_t i = 0; i < frames && begin + i < mono.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    // Progress through the layer, bent by shape: with shape 2 the halfway point reads the curves
    // at 0.25. Pitch, filter, modulation and level curves all use this same value.
    const double u = std::pow(static_cast<double>(i) / frames, l.shape);
    // Filter settings are refreshed every 16 frames, about 0.36 ms, to save work. Frame 0 is
    // included, so the filters are set before their first sample.
    if (i % 16 == 0) {
      if (!l.lowpass.empty()) lp.set(l.lowpass.at(u), 0.707);
      if (!l.highpass.empty()) hp.set(l.highpass.at(u), 0.707);
      if (!l.bandpass.empty()) bp.set(l.bandpass.at(u), l.q);
    }
    double f = l.freq.at(u) * freqScale;
    // The depth is in semitones: a depth of 12 swings the pitch an octave each way.
    if (l.vibDepth > 0.0) f *= std::pow(2.0, l.vibDepth * std::sin(kTwoPi * l.vibRate * t) / 12.0);
    // The modulator follows the pitch after vibrato, so the ratio between the two holds while the
    // pitch moves.
    if (l.fmRatio > 0.0) f *= 1.0 + l.fmIndex.at(u) * l.fmRatio * mod.next(f * l.fmRatio);
    float x = osc.next(f);
    if (!l.bandpass.empty()) x = bp.bandpass(x);
    if (!l.lowpass.empty()) x = lp.lowpass(x);
    if (!l.highpass.empty()) x = hp.highpass(x);
    if (l.drive > 0.0) x = static_cast<float>(std::tanh(l.drive * x) / driveNorm);
    double env = l.amp.at(u) * ampScale;
    if (t < l.attack) env *= 0.5 - 0.5 * std::cos(kPi * t / l.attack);
    if (l.decay > 0.0) env *= std::exp(-t / l.decay);
    // The release lies inside the duration, not after it, and overlaps the attack if the two
    // together are longer than the layer.
    const double left = l.duration - t;
    if (left < l.release) env *= 0.5 - 0.5 * std::cos(kPi * std::max(left, 0.0) / l.release);
    mono[begin + i] = static_cast<float>(x * env);
  }
  panInto(mono, l.pan, out);
}

Stereo EffectRenderer::render(const EffectScore& score, std::uint64_t seed) {
  // A breath of silence before the sound keeps the encoder's pre-echo off the
  // first sample, so the clip still starts from zero after decoding.
  constexpr double kLead = 0.01;
  const std::size_t frames = toFrames(score.length + kLead);
  Stereo dry{Mono(frames, 0.0f), Mono(frames, 0.0f)};
  Random rng(seed);
  for (const EffectLayer& l : score.layers) {
    // Repeats fall on a regular grid, while the scatter loop below places its copies at random
    // within span. A layer may use both.
    for (int r = 0; r < l.repeat; ++r) {
      renderLayer(l, kLead + l.start + r * l.every, 1.0 + l.freqJitter * rng.bipolar(),
                  1.0 - l.ampJitter * rng.uniform(), dry, rng.next());
    }
    for (int s = 0; s < l.scatter; ++s) {
      renderLayer(l, kLead + l.start + l.span * rng.uniform(), 1.0 + l.freqJitter * rng.bipolar(),
                  1.0 - l.ampJitter * rng.uniform(), dry, rng.next());
    }
  }
  for (const EffectNote& n : score.notes) {
    Mono mono(frames, 0.0f);
    NoteEvent note = n.note;
    note.start += kLead;
    Instrument::create(n.instrument)->play(note, mono, rng);
    panInto(mono, n.pan, dry);
  }
  // The room runs for the clip's own frames, so any tail past the score length is cut; the score
  // must leave space for it.
  if (score.wet > 0.0) {
    Reverb room(score.room.size, score.room.damp);
    for (std::size_t i = 0; i < frames; ++i) {
      float wl, wr;
      room.process(dry.left[i], dry.right[i], wl, wr);
      dry.left[i] += static_cast<float>(wl * score.wet);
      dry.right[i] += static_cast<float>(wr * score.wet);
    }
  }
  // Both sides stay filled with the same signal, so the mastering steps work alike for mono and
  // stereo.
  if (score.channels == 1) {
    for (std::size_t i = 0; i < frames; ++i) dry.left[i] = 0.5f * (dry.left[i] + dry.right[i]);
    dry.right = dry.left;
  }
  // Order matters: filtering and DC removal can move the edges away from zero, so the fades follow
  // them, and the peak is set last because each earlier step can change it.
  Master::highpass(dry, 25.0);
  Master::removeDc(dry);
  Master::fadeEdges(dry, 0.002, 0.02);
  Master::normalisePeak(dry, score.peakDb);
  return dry;
}

}  // namespace synth
