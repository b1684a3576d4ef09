/*
 * Produces one waveform sample per call from a phase counted in turns, kept in [0, 1). Each call
 * shapes the current phase into a value first and advances it afterwards, so the first sample sits
 * exactly at the start phase. Noise ignores the phase and draws from the oscillator's own
 * generator.
 */
#include "tools/audio/Oscillator.h"

#include <cmath>
#include <stdexcept>

#include "tools/audio/Dsp.h"

namespace synth {

namespace {
// Residual that rounds off a unit step at phase 0; dt is the phase step.
double polyBlep(double t, double dt) {
  // Just after the step the residual climbs from -1 at t = 0 to 0 at t = dt; the branch below
  // mirrors it, rising from 0 to 1 just before the wrap.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}
}  // namespace

Wave parseWave(const std::string& name) {
  if (name == "sine") return Wave::Sine;
  if (name == "tri") return Wave::Triangle;
  if (name == "saw") return Wave::Saw;
  if (name == "square") return Wave::Square;
  if (name == "noise") return Wave::Noise;
  throw std::runtime_error("unknown wave '" + name + "' (sine, tri, saw, square, noise)");
}

Oscillator::Oscillator(Wave wave, std::uint64_t noiseSeed, double startPhase)
    : wave_(wave), phase_(startPhase - std::floor(startPhase)), noise_(noiseSeed) {}

float Oscillator::next(double hz) {
  // The absolute value keeps the phase moving forwards for a negative frequency.
  const double dt = std::fabs(hz) / kSampleRate;
  float value = 0.0f;
  switch (wave_) {
    case Wave::Sine:
      value = sinTurns(phase_);
      break;
    case Wave::Saw:
      // At the wrap the plain saw jumps from 1 to -1; subtracting the residual brings both sides
      // to 0 there.
      value = static_cast<float>(2.0 * phase_ - 1.0 - polyBlep(phase_, dt));
      break;
    case Wave::Triangle:
      // Harmonics of a triangle fall fast enough that the plain shape is clean.
      value = static_cast<float>(1.0 - 4.0 * std::fabs(phase_ - 0.5));
      break;
    case Wave::Square: {
      double sq = phase_ < 0.5 ? 1.0 : -1.0;
      sq += polyBlep(phase_, dt);
      // Half a turn of shift puts the falling edge at phase 0, where polyBlep expects its step.
      double shifted = phase_ + 0.5;
      sq -= polyBlep(shifted - std::floor(shifted), dt);
      value = static_cast<float>(sq);
      break;
    }
    case Wave::Noise:
      value = noise_.bipolar();
      break;
  }
  phase_ += dt;
  if (phase_ >= 1.0) phase_ -= std::floor(phase_);
  return value;
}

}  // namespace synth
