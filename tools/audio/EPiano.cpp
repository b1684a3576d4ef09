/*
 * Renders one electric piano note by phase modulation and adds it to the track buffer. Velocity
 * raises both level and modulation depth, so harder notes are also brighter.
 */
#include "tools/audio/EPiano.h"

#include <algorithm>
#include <cmath>

namespace synth {

namespace {
constexpr double kTineRelease = 0.3;
}

void EPiano::play(const NoteEvent& note, Mono& out, Random& rng) const {
  const double f = midiToHz(note.key);
  const double vel = note.velocity;
  // High notes die sooner: 1.9 s at 262 Hz, 0.95 s at 1048 Hz.
  const double tau = std::clamp(1.9 * std::pow(262.0 / f, 0.5), 0.6, 4.0);
  // Five time constants leave under 1% of the level, so a long-held note can stop there.
  const double seconds = std::min(note.length + kTineRelease, 5.0 * tau);
  const std::size_t begin = toFrames(note.start);
  const std::size_t frames = toFrames(seconds);
  const double step = f / kSampleRate;
  const double detune = 1.0 + 0.0015 * rng.bipolar();

  double phase = 0.0, phase2 = 0.0, tinePhase = 0.0;
  for (std::size_t i = 0; i < frames; ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    double index = vel * (0.35 + 1.4 * std::exp(-t / 0.25));  // radians
    // Phases count in turns, so the index in radians is divided by two pi.
    double mod = sinTurns(phase) * index / kTwoPi;
    double car = 0.7 * sinTurns(phase + mod) + 0.3 * sinTurns(phase2 + mod);
    double tine = sinTurns(tinePhase) * std::exp(-t / 0.012) * 0.12 * vel;
    double env = std::exp(-t / tau) * (t < 0.002 ? t / 0.002 : 1.0);
    if (t > note.length) {
      double r = std::min((t - note.length) / kTineRelease, 1.0);
      env *= (1.0 - r) * (1.0 - r);
    }
    addAt(out, begin + i, static_cast<float>((car + tine) * env * 0.3 * vel));
    phase += step;
    phase2 += step * detune;
    tinePhase += step * 7.0;
  }
}

}  // namespace synth
